#pragma once

#include <functional>
#include <vector>

#include "sudoku/cell.h"

// The fill: a complete solution drawn by a randomised greedy pass that
// starts again from nothing at its first dead end.
namespace sudoku {

// The integer draw: a value in [min, max), max excluded.
using IntDraw = std::function<int(int min, int max)>;

inline constexpr int kNoDigit = 10;

// The first free digit at or after a drawn start, wrapping from 9 to 1;
// kNoDigit when the row, column and box of cell i block all nine.
int getNumber(const std::vector<cell>& cells, int i, const IntDraw& draw);

// One pass over the 81 cells, box by box, each cell drawn as getNumber
// draws it. Returns true at a dead end, with the cells before it filled.
// Expects every solution at 0.
bool regenerate(std::vector<cell>& cells, const IntDraw& draw);

// Fresh records and passes until one completes: 81 cells holding a solution.
void generate(std::vector<cell>& cells, const IntDraw& draw);

// A new solution for the same 81 records: passes from all solutions at 0.
void drawNewSolution(std::vector<cell>& cells, const IntDraw& draw);

}  // namespace sudoku
