#pragma once

#include <optional>
#include <vector>

#include "sudoku/CellSet.h"
#include "sudoku/SolvedGrid.h"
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

// A completion of the grid's digits at `clues` that differs from the grid in
// at least one cell of `changed`, as the cells where it differs; nothing when
// there is none. Adds the search's steps to `steps`. When the clues with the
// changed cells complete only to the grid, nothing means the clues alone do.
std::optional<CellSet> otherCompletion(const SolvedGrid& grid, CellSet clues, CellSet changed, long& steps);

}  // namespace sudoku
