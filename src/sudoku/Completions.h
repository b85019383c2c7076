#pragma once

#include "sudoku/SudokuState.h"

namespace sudoku {

// The ways some givens complete to a full board, counted no further than
// `limit`, and the first one found.
struct Completions {
  int count = 0;
  Digits first{};  // by box-major index; all 0 when there is none
};

// A search that fills every single it sees before it tries a digit in the
// cell with the fewest candidates, so it stays quick on hard puzzles. Givens
// that clash complete nowhere.
Completions completions(const Digits& givens, int limit);

}  // namespace sudoku
