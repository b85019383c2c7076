#pragma once

#include "shell/CommonTexts.h"
#include "shell/Language.h"

// Every text of the sudoku screen, in the order es, fr, de, it, pt, en.
namespace sudoku::texts {

using shell::Localized;

inline constexpr Localized kTitle{{"Sudoku", "Sudoku", "Sudoku", "Sudoku", "Sudoku", "Sudoku"}};
inline constexpr Localized kLoading{{"Creando tu sudoku…", "Création de ta grille…", "Dein Sudoku entsteht…",
                                     "Creo il tuo sudoku…", "Criando seu sudoku…", "Making your puzzle…"}};
inline constexpr Localized kClues{{"Pistas máx.", "Indices max.", "Max. Ziffern", "Indizi max.", "Pistas máx.",
                                   "Max clues"}};
inline constexpr Localized kSolution{{"Solución", "Solution", "Lösung", "Soluzione", "Solução", "Solution"}};
inline constexpr Localized kNewPuzzle{{"Nuevo", "Nouveau", "Neu", "Nuovo", "Novo", "New"}};
inline constexpr Localized kSolved{{"¡Resuelto!", "Résolu !", "Gelöst!", "Risolto!", "Resolvido!", "Solved!"}};
inline constexpr Localized kTime{{"Tiempo: ", "Temps : ", "Zeit: ", "Tempo: ", "Tempo: ", "Time: "}};
inline constexpr Localized kAnotherPuzzle{{"Otro sudoku", "Une autre grille", "Noch ein Sudoku", "Un altro sudoku",
                                           "Outro sudoku", "Another puzzle"}};
// {clues} is the puzzle's band of clue counts, {time} its best solve time.
inline constexpr Localized kBestTime{
    {"Mejor tiempo con {clues} pistas: {time}", "Meilleur temps à {clues} indices : {time}",
     "Bestzeit bei {clues} Ziffern: {time}", "Miglior tempo con {clues} indizi: {time}",
     "Melhor tempo com {clues} pistas: {time}", "Best time with {clues} clues: {time}"}};
inline constexpr Localized kNoBestTime{{"Aún sin récord con {clues} pistas", "Pas encore de record à {clues} indices",
                                        "Noch keine Bestzeit bei {clues} Ziffern",
                                        "Ancora nessun record con {clues} indizi",
                                        "Ainda sem recorde com {clues} pistas", "No best time yet with {clues} clues"}};
inline constexpr Localized kNewBest{
    {"¡Nuevo récord!", "Nouveau record !", "Neue Bestzeit!", "Nuovo record!", "Novo recorde!", "New best time!"}};
using shell::texts::kBack;

}  // namespace sudoku::texts
