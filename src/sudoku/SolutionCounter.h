#pragma once

#include <vector>

#include "sudoku/cell.h"

namespace sudoku {

// How many ways the clues complete to a valid board, counting no further
// than `limit`. Only the clues count: every other cell is taken as empty,
// whatever its label shows, so each count starts from a clean board.
int countSolutions(const std::vector<cell>& cells, int limit = 2);

// Whether the clues also complete with another digit than its solution in
// the cell at `index`, which is not a clue. When the clues with that cell
// complete only to the solution, this is whether they have a second
// completion without it.
bool hasOtherCompletion(const std::vector<cell>& cells, int index);

}  // namespace sudoku
