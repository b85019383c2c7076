#pragma once

#include <vector>

#include "sudoku/CellSet.h"
#include "sudoku/SolvedGrid.h"

namespace sudoku {

// The other valid boards met so far beside one solved grid, each kept as the
// cells where it differs from the grid. Clues that keep none of those cells
// complete to that board too, so every puzzle of the grid keeps at least one
// cell of each set: a clue is needed when it alone keeps one.
class KnownCompletions {
 public:
  // Starts with the boards that swap the digits of two rows of a band, or two
  // columns of a stack, over the columns (rows) whose digits move among
  // themselves: boards every grid has, found with no search.
  explicit KnownCompletions(const SolvedGrid& grid);

  void add(CellSet differing) { sets_.push_back(differing); }

  // Whether some known board agrees with the grid at every clue.
  bool completesOtherwise(CellSet clues) const;
  // Whether some known board agrees with the grid at every clue but the one
  // at index, which the clues hold.
  bool needs(CellSet clues, int index) const;

  const std::vector<CellSet>& sets() const { return sets_; }

 private:
  std::vector<CellSet> sets_;
};

}  // namespace sudoku
