#pragma once

#include "sudoku/CellSet.h"
#include "sudoku/KnownCompletions.h"
#include "sudoku/SolvedGrid.h"

namespace sudoku {

// Whether puzzles of one solved grid complete only to it, asked again and
// again as clues come and go. A known other board answers at once where it
// can; a search answers the rest, and every board it finds is kept.
class ClueChecks {
 public:
  explicit ClueChecks(const SolvedGrid& grid) : grid_(grid), known_(grid) {}

  // Whether the clues without the one at index complete only to the grid,
  // given that the clues do.
  bool canRemove(CellSet clues, int index);
  // Whether the clues complete only to the grid, given that they do with the
  // changed cells as clues too.
  bool completesOnlyToGrid(CellSet clues, CellSet changed);

  const SolvedGrid& grid() const { return grid_; }
  const KnownCompletions& known() const { return known_; }
  // The steps of every search so far.
  long steps() const { return steps_; }

 private:
  SolvedGrid grid_;
  KnownCompletions known_;
  long steps_ = 0;
};

}  // namespace sudoku
