/*
 * Supplies the fixed content of the word search: a table of categories, a list of level sizes, and
 * functions that derive resource names from a category key. The key ties these together, since
 * both the word-list name and the icon name are built from it.
 */
#include "wordsearch/Categories.h"

namespace wordsearch::content {

using platform::Color;

// The six names of a row are in the same language order as kCodes below; a name put in another
// position would show under the wrong language.
const std::array<ShippedCategory, 8> kCategories{{
    {"animals", {{"Animales", "Animaux", "Tiere", "Animali", "Animais", "Animals"}}, Color::rgb255(255, 214, 153)},
    {"fruit", {{"Frutas", "Fruits", "Obst", "Frutta", "Frutas", "Fruit"}}, Color::rgb255(255, 184, 184)},
    {"colours", {{"Colores", "Couleurs", "Farben", "Colori", "Cores", "Colours"}}, Color::rgb255(222, 196, 255)},
    {"countries", {{"Países", "Pays", "Länder", "Paesi", "Países", "Countries"}}, Color::rgb255(176, 214, 255)},
    {"sports", {{"Deportes", "Sports", "Sport", "Sport", "Esportes", "Sports"}}, Color::rgb255(186, 240, 196)},
    {"jobs", {{"Profesiones", "Métiers", "Berufe", "Mestieri", "Profissões", "Jobs"}}, Color::rgb255(255, 236, 160)},
    {"nature", {{"Naturaleza", "Nature", "Natur", "Natura", "Natureza", "Nature"}}, Color::rgb255(196, 236, 226)},
    {"home", {{"Casa", "Maison", "Zuhause", "Casa", "Casa", "Home"}}, Color::rgb255(246, 206, 232)},
}};

std::vector<wordPuzzle> levels() {
  return {{6, {}, 4}, {7, {}, 5}, {8, {}, 7}, {9, {}, 8}, {10, {}, 10}};
}

std::string wordListName(std::string_view key, std::string_view languageCode) {
  // In the order of shell::Language.
  constexpr std::array<std::string_view, 6> kCodes{"es", "fr", "de", "it", "pt", "en"};
  // The enum value is used directly as an index without a bounds check, so languageOf must give 0
  // to 5. French gives 1 and so "fr".
  const auto code = kCodes[static_cast<std::size_t>(shell::languageOf(languageCode))];
  return "wordsearch_" + std::string(key) + "_" + std::string(code) + ".txt";
}

std::string iconName(std::string_view key) { return "wordsearch_icon_" + std::string(key); }

}  // namespace wordsearch::content
