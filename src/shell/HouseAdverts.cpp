/*
 * Holds the words of the house adverts in six languages and hands them out as wordings. The tables
 * are compile-time constants; houseAdverts and advertTexts pass each Localized to wording, which
 * keeps all six texts and picks one when it is given a language code. No language is chosen here.
 */
#include "shell/HouseAdverts.h"

#include <array>
#include <string_view>

#include "shell/Language.h"

namespace shell {

namespace {

// Every text in the order es, fr, de, it, pt, en. The memory game is named
// as under the main menu's title.
struct Advert {
  // The same in every language, unlike the two texts after it.
  std::string_view name;
  Localized title;
  Localized tagline;
};

// Each row holds the name, six titles and six taglines. A text is found by its position alone, so
// one in the wrong place appears in the wrong language, and a missing last one compiles as an
// empty text.
constexpr std::array<Advert, 5> kAdverts{{
    {"memory",
     {{"Juego de Memoria", "Jeu de Mémoire", "Memory-Spiel", "Gioco di Memoria", "Jogo da Memória", "Memory Puzzle"}},
     {{"¡Encuentra todas las parejas!", "Trouve toutes les paires !", "Finde alle Paare!", "Trova tutte le coppie!",
       "Encontre todos os pares!", "Find every pair!"}}},
    {"sliding",
     {{"Puzle deslizante", "Taquin", "Schiebepuzzle", "Puzzle scorrevole", "Puzzle deslizante", "Sliding Puzzle"}},
     {{"Desliza las piezas a su sitio", "Glisse les pièces à leur place", "Schieb die Teile an ihren Platz",
       "Riordina le tessere", "Deslize as peças até o lugar", "Slide the tiles into place"}}},
    {"sudoku",
     {{"Sudoku", "Sudoku", "Sudoku", "Sudoku", "Sudoku", "Sudoku"}},
     {{"Un sudoku nuevo cada vez", "Une nouvelle grille à chaque fois", "Jedes Mal ein neues Rätsel",
       "Un sudoku nuovo ogni volta", "Um sudoku novo a cada vez", "Fresh puzzles every time"}}},
    {"tictactoe",
     {{"Tres en raya", "Morpion", "Tic-Tac-Toe", "Tris", "Jogo da velha", "Tic-Tac-Toe"}},
     {{"Reta a un amigo", "Défie un ami", "Fordere einen Freund heraus", "Sfida un amico", "Desafie um amigo",
       "Challenge a friend"}}},
    {"wordsearch",
     {{"Sopa de letras", "Mots mêlés", "Wortsuche", "Cerca parole", "Caça-palavras", "Word Search"}},
     {{"Encuentra las palabras ocultas", "Débusque les mots cachés", "Spüre die versteckten Wörter auf",
       "Scova le parole nascoste", "Encontre as palavras escondidas", "Hunt down the hidden words"}}},
}};

// The tag's words are of one length, so that one tag fits each.
constexpr Localized kTag{{"ANUNCIO", "ANNONCE", "ANZEIGE", "ANNUNCIO", "ANÚNCIO", "ADVERT"}};
// {title} leaves here as written, since nothing in this code fills it in; its spelling must stay
// the same in every language.
constexpr Localized kBannerTitle{{"Zelquor {title}", "Zelquor {title}", "Zelquor {title}", "Zelquor {title}",
                                  "Zelquor {title}", "Zelquor {title}"}};
constexpr Localized kPlay{{"JUGAR", "JOUER", "SPIELEN", "GIOCARE", "JOGAR", "PLAY"}};
constexpr Localized kPlayFree{{"JUEGA GRATIS", "JOUE GRATIS", "GRATIS SPIELEN", "GIOCA GRATIS", "JOGUE GRÁTIS",
                               "PLAY FREE"}};
// {seconds} leaves unfilled too; a translation without it would have no place for the number.
constexpr Localized kRewardIn{{"Recompensa en {seconds}", "Récompense dans {seconds}", "Belohnung in {seconds}",
                               "Ricompensa tra {seconds}", "Recompensa em {seconds}", "Reward in {seconds}"}};
constexpr Localized kRewardEarned{{"¡Recompensa ganada!", "Récompense obtenue !", "Belohnung verdient!",
                                   "Ricompensa ottenuta!", "Recompensa ganha!", "Reward earned!"}};
constexpr Localized kCollect{{"Continuar", "Continuer", "Weiter", "Continua", "Continuar", "Continue"}};

}  // namespace

// Builds a new list on each call, in the order of kAdverts.
std::vector<platform::HouseAdvert> houseAdverts() {
  std::vector<platform::HouseAdvert> adverts;
  for (const Advert& advert : kAdverts) {
    adverts.push_back({std::string(advert.name), wording(advert.title), wording(advert.tagline)});
  }
  return adverts;
}

platform::AdvertTexts advertTexts() {
  // The wordings go in by position, so their order must follow the members of AdvertTexts.
  return {wording(kTag),          wording(kBannerTitle),   wording(kPlay),   wording(kPlayFree),
          wording(kRewardIn),     wording(kRewardEarned),  wording(kCollect)};
}

}  // namespace shell
