#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sudoku/SudokuState.h"

namespace sudoku {

// A puzzle written as one line: 81 characters in reading order, row by row,
// '.' or '0' for an empty cell and 1 to 9 for a given.
struct PuzzleLine {
  std::optional<Digits> givens;  // by box-major index; none when the line is no puzzle
  std::string problem;           // why not, for the person who wrote it: "has 80 characters, not 81"
};

// Refuses a line of another length, with another character, or with a
// given that its row, column or box already holds.
PuzzleLine readPuzzleLine(std::string_view text);

}  // namespace sudoku
