/*
 * Holds the screen's wording as compile-time constants, one string per language. A string's
 * position alone decides its language, so two swapped entries still compile but show the wrong
 * one. The back button's text is shared with other screens and only brought into this namespace.
 */
#pragma once

#include "shell/CommonTexts.h"
#include "shell/Language.h"

// Every text of the sliding puzzle's screen, in the order es, fr, de, it, pt, en.
namespace sliding::texts {

using shell::Localized;

inline constexpr Localized kTitle{{"Puzle deslizante", "Taquin", "Schiebepuzzle", "Puzzle scorrevole",
                                   "Puzzle deslizante", "Sliding Puzzle"}};
inline constexpr Localized kDrag{{"Arrastrar", "Glisser", "Ziehen", "Trascina", "Arrastar", "Drag"}};
inline constexpr Localized kTap{{"Tocar", "Toucher", "Tippen", "Tocca", "Tocar", "Tap"}};
inline constexpr Localized kComplete{{"¡Imagen completa!", "Image terminée !", "Bild fertig!", "Immagine completa!",
                                      "Imagem completa!", "Picture complete!"}};
// Ends in a colon and a space in each language, so that a number can follow directly; kBest does
// the same.
inline constexpr Localized kMoves{{"Movimientos: ", "Coups : ", "Züge: ", "Mosse: ", "Jogadas: ", "Moves: "}};
inline constexpr Localized kNextPicture{{"Siguiente imagen", "Image suivante", "Nächstes Bild", "Immagine successiva",
                                         "Próxima imagem", "Next picture"}};
inline constexpr Localized kBest{{"Récord: ", "Record : ", "Bestwert: ", "Record: ", "Recorde: ", "Best: "}};
inline constexpr Localized kNewBest{{"¡Nuevo récord!", "Nouveau record !", "Neuer Bestwert!", "Nuovo record!",
                                     "Novo recorde!", "New best!"}};
using shell::texts::kBack;

}  // namespace sliding::texts
