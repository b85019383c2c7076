#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sudoku/SudokuState.h"

// A puzzle in play as one line of text, to save it and play it on later:
//   sudoku 1 solution=<81 digits> clues=<81 of digit or .> entries=<81 of digit or .>
//     shown=0|1 seconds=<s> done=<cell,before,after,...> undone=<...>
// the boards in box-major order, the moves oldest first.
namespace sudoku {

std::string toText(const SudokuState& state);
// Nothing for a text this game did not write, or one whose boards or
// history no play can lead to.
std::optional<SudokuState> sudokuStateFromText(std::string_view text);

}  // namespace sudoku
