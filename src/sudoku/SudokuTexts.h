/*
 * Holds the wording of the sudoku screen as compile-time constants, one per text, each with its
 * six translations side by side. The position in the list alone tells the language, so a
 * translation put in the wrong place would show up under another language. Some texts are
 * complete, while others carry names in braces that stand for values; those names must stay
 * spelled the same in all six translations, though the words around them may move.
 */
#pragma once

#include "shell/CommonTexts.h"
#include "shell/Language.h"

// Every text of the sudoku screen, in the order es, fr, de, it, pt, en.
namespace sudoku::texts {

using shell::Localized;

// The same word in each language, still written out six times to fill each position.
inline constexpr Localized kTitle{{"Sudoku", "Sudoku", "Sudoku", "Sudoku", "Sudoku", "Sudoku"}};
inline constexpr Localized kLoading{{"Creando tu sudoku…", "Création de ta grille…", "Dein Sudoku entsteht…",
                                     "Creo il tuo sudoku…", "Criando seu sudoku…", "Making your puzzle…"}};
// German speaks of "Ziffern" here and in the other texts that count clues, so a change of term
// should reach them all.
inline constexpr Localized kClues{{"Pistas máx.", "Indices max.", "Max. Ziffern", "Indizi max.", "Pistas máx.",
                                   "Max clues"}};
inline constexpr Localized kSolution{{"Solución", "Solution", "Lösung", "Soluzione", "Solução", "Solution"}};
inline constexpr Localized kNewPuzzle{{"Nuevo", "Nouveau", "Neu", "Nuovo", "Novo", "New"}};
inline constexpr Localized kSolved{{"¡Resuelto!", "Résolu !", "Gelöst!", "Risolto!", "Resolvido!", "Solved!"}};
// The trailing space is part of the text, so a time can be joined on directly: "Time: " and "3:20"
// give "Time: 3:20".
inline constexpr Localized kTime{{"Tiempo: ", "Temps : ", "Zeit: ", "Tempo: ", "Tempo: ", "Time: "}};
inline constexpr Localized kAnotherPuzzle{{"Otro sudoku", "Une autre grille", "Noch ein Sudoku", "Un altro sudoku",
                                           "Outro sudoku", "Another puzzle"}};
// {clues} is the puzzle's band of clue counts, {time} its best solve time.
inline constexpr Localized kBestTime{
    {"Mejor tiempo con {clues} pistas: {time}", "Meilleur temps à {clues} indices : {time}",
     "Bestzeit bei {clues} Ziffern: {time}", "Miglior tempo con {clues} indizi: {time}",
     "Melhor tempo com {clues} pistas: {time}", "Best time with {clues} clues: {time}"}};
// Carries {clues} but no {time}, as there is no time to show yet.
inline constexpr Localized kNoBestTime{{"Aún sin récord con {clues} pistas", "Pas encore de record à {clues} indices",
                                        "Noch keine Bestzeit bei {clues} Ziffern",
                                        "Ancora nessun record con {clues} indizi",
                                        "Ainda sem recorde com {clues} pistas", "No best time yet with {clues} clues"}};
inline constexpr Localized kNewBest{
    {"¡Nuevo récord!", "Nouveau record !", "Neue Bestzeit!", "Nuovo record!", "Novo recorde!", "New best time!"}};
inline constexpr Localized kNotes{{"Notas", "Notes", "Notizen", "Note", "Notas", "Notes"}};
inline constexpr Localized kAutoNotes{
    {"Notas auto", "Notes auto", "Auto-Notizen", "Note auto", "Notas auto", "Auto notes"}};
// Spanish and French use the singular of their word for clues here, while the other languages have
// a separate word for a hint.
inline constexpr Localized kHint{{"Pista", "Indice", "Tipp", "Aiuto", "Dica", "Hint"}};
// {rating} is the puzzle's difficulty, {clues} the clues it really has.
inline constexpr Localized kRating{{"{rating} · {clues} pistas", "{rating} · {clues} indices",
                                    "{rating} · {clues} Ziffern", "{rating} · {clues} indizi",
                                    "{rating} · {clues} pistas", "{rating} · {clues} clues"}};
// The same when the clue limit could not be reached.
inline constexpr Localized kRatingOverLimit{
    {"{rating} · {clues} pistas, no hubo menos", "{rating} · {clues} indices, pas moins",
     "{rating} · {clues} Ziffern, weniger ging nicht", "{rating} · {clues} indizi, non di meno",
     "{rating} · {clues} pistas, não deu menos", "{rating} · {clues} clues, no fewer found"}};
using shell::texts::kBack;

}  // namespace sudoku::texts
