#pragma once

#include <array>
#include <vector>

#include "sudoku/cell.h"

// The three groups a cell belongs to, by box-major index, and the tests that
// a digit may stand in a cell.
namespace sudoku {

using Group = std::array<int, 9>;

const Group& rowGroup(int index);
const Group& columnGroup(int index);
const Group& boxGroup(int index);

constexpr int gridRow(int index) { return 3 * (index / 9 / 3) + (index % 9) / 3; }
constexpr int gridColumn(int index) { return 3 * (index / 9 % 3) + (index % 9) % 3; }
constexpr int indexAt(int row, int column) { return 9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3; }

// Whether `number` may stand in cell n: no other member of the group holds
// it, either as its solution digit or, when checkingClues, as the digit its
// label shows. A 0 blocks nothing; the cell itself never blocks.
bool horizontal(const std::vector<cell>& cells, int number, int n, bool checkingClues);
bool vertical(const std::vector<cell>& cells, int number, int n, bool checkingClues);
bool box(const std::vector<cell>& cells, int number, int n, bool checkingClues);

}  // namespace sudoku
