#pragma once

#include <vector>

#include "sudoku/cell.h"

namespace sudoku {

// How many ways the clues complete to a valid board, counting no further
// than `limit`. Only the clues count: every other cell is taken as empty,
// whatever its label shows, so each count starts from a clean board.
int countSolutions(const std::vector<cell>& cells, int limit = 2);

}  // namespace sudoku
