#pragma once

#include <optional>

#include "sudoku/Houses.h"
#include "sudoku/SudokuState.h"
#include "sudoku/Technique.h"

namespace sudoku {

enum class HintKind { wrongEntry, placement };

struct Hint {
  HintKind kind = HintKind::placement;
  int cell = 0;                                  // box-major index: the wrong entry, or the cell to fill
  int digit = 0;                                 // the digit to write; for a wrong entry, the digit the cell shows
  Technique technique = Technique::nakedSingle;  // for a placement: the hardest technique needed to see it now
  // Where the deduction works: a row, column or box by its index 0 to 8, or
  // the cell itself.
  HouseKind house = HouseKind::cell;
  int houseIndex = 0;
  int patternDigit = 0;  // the one digit a pattern works on (locked candidates, fish, colouring); else 0
};

// From the digits on the board, clues and entries: the first wrong entry in
// reading order, else the cell a person would see first. That is a single
// if there is one now; else the easiest eliminations are made until one
// appears, and the hint names the hardest of them. Nothing once the board
// is solved or its solution shown.
std::optional<Hint> hintFor(const SudokuState& state);

}  // namespace sudoku
