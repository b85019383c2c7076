/*
 * Answers whether a puzzle has one completion by the cheapest test first: the cell's neighbours,
 * then boards already found, then a search, whose finds serve later questions.
 */
#include "sudoku/ClueChecks.h"

#include "sudoku/SolutionCounter.h"
#include "sudoku/UnitSets.h"

namespace sudoku {

namespace {

// The clues around the cell leave it no other digit than the grid's.
bool forcedByNeighbours(const SolvedGrid& grid, CellSet clues, int index) {
  const CellSet around = clues & kPeers[index];
  for (int d = 0; d < 9; ++d) {
    if (d + 1 != grid.digits[index] && (around & grid.cellsOf[d]).empty()) return false;
  }
  return true;
}

}  // namespace

bool ClueChecks::canRemove(CellSet clues, int index) {
  if (forcedByNeighbours(grid_, clues, index)) return true;
  if (known_.needs(clues, index)) return false;
  // Another completion must differ from the grid at index, or it would complete the clues with
  // index too.
  return completesOnlyToGrid(clues - CellSet::of(index), CellSet::of(index));
}

bool ClueChecks::completesOnlyToGrid(CellSet clues, CellSet changed) {
  if (known_.completesOtherwise(clues)) return false;
  const auto other = otherCompletion(grid_, clues, changed, steps_);
  if (!other) return true;
  known_.add(*other);
  return false;
}

}  // namespace sudoku
