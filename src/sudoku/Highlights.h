#pragma once

#include <array>

#include "sudoku/SudokuState.h"
#include "sudoku/TapChoice.h"

namespace sudoku {

// How a cell stands to the player's choice, strongest first where it is more than one.
enum class Highlight { none, group, sameDigit, chosen };

// The digit the choice points at: the chosen number, else the chosen cell's
// digit; 0 for none.
int highlightedDigit(const SudokuState& state, const TapChoice& choice);
// The chosen cell, the cells of its row, column and box, and every cell
// showing the highlighted digit.
std::array<Highlight, kCells> highlights(const SudokuState& state, const TapChoice& choice);

// How often each digit shows on the board, rightly or not; index 0 unused.
std::array<int, 10> digitCounts(const SudokuState& state);
// A digit that shows nine times has no place left.
constexpr bool usedUp(const std::array<int, 10>& counts, int digit) { return counts[digit] >= 9; }

}  // namespace sudoku
