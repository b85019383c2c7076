/*
 * Constant wording for the word-search screen, six translations to an entry, with nothing worked
 * out at run time. Only a string's place in its list ties it to a language here, so a new entry
 * must keep the same order; two strings swapped would still compile and show the wrong language.
 * The Back label comes from the shared shell texts instead of being translated again.
 */
#pragma once

#include "shell/CommonTexts.h"
#include "shell/Language.h"

// Every text of the word-search screen, in the order es, fr, de, it, pt, en.
namespace wordsearch::texts {

using shell::Localized;

inline constexpr Localized kTitle{{"Sopa de letras", "Mots mêlés", "Wortsuche", "Cerca parole", "Caça-palavras",
                                   "Word Search"}};
inline constexpr Localized kChoose{{"Elige una categoría", "Choisis une catégorie", "Wähle eine Kategorie",
                                    "Scegli una categoria", "Escolha uma categoria", "Choose a category"}};
inline constexpr Localized kLevelDone{{"¡Bien hecho!", "Bravo !", "Gut gemacht!", "Ben fatto!", "Muito bem!",
                                       "Well done!"}};
inline constexpr Localized kCategoryDone{{"¡Categoría completa!", "Catégorie terminée !", "Kategorie geschafft!",
                                          "Categoria completata!", "Categoria completa!", "Category complete!"}};
inline constexpr Localized kNextLevel{{"Siguiente nivel", "Niveau suivant", "Nächstes Level", "Livello successivo",
                                       "Próximo nível", "Next level"}};
inline constexpr Localized kCategories{{"Categorías", "Catégories", "Kategorien", "Categorie", "Categorias",
                                        "Categories"}};
// Ends in a space in all six languages, so that a value can follow directly, and the same holds
// for kBest.
inline constexpr Localized kTime{{"Tiempo: ", "Temps : ", "Zeit: ", "Tempo: ", "Tempo: ", "Time: "}};
// The category's best time, before it.
inline constexpr Localized kBest{{"Récord: ", "Record : ", "Bestzeit: ", "Record: ", "Recorde: ", "Best: "}};
inline constexpr Localized kNewBest{
    {"¡Nuevo récord!", "Nouveau record !", "Neue Bestzeit!", "Nuovo record!", "Novo recorde!", "New best time!"}};
using shell::texts::kBack;

}  // namespace wordsearch::texts
