#pragma once

#include <vector>

#include "sudoku/cell.h"

// What the player has filled, judged against the rules alone.
namespace sudoku {

// For each cell, whether its shown digit also shows elsewhere in its row,
// column or box.
std::vector<bool> conflicts(const std::vector<cell>& cells);
// Every cell shows a digit and none conflicts.
bool solved(const std::vector<cell>& cells);

}  // namespace sudoku
