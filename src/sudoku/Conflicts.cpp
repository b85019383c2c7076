/*
 * Finds clashes by comparing shown digits within each cell's three groups. The stored solution
 * plays no part, so any filling that obeys the rules counts as solved.
 */
#include "sudoku/Conflicts.h"

#include <algorithm>

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

bool repeats(const std::vector<cell>& cells, const Group& group, int index) {
  const int digit = cells[index].label;
  return std::any_of(group.begin(), group.end(), [&](int m) { return m != index && cells[m].label == digit; });
}

}  // namespace

std::vector<bool> conflicts(const std::vector<cell>& cells) {
  std::vector<bool> result(cells.size(), false);
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    // Without this skip, two empty cells in one row would mark each other, both showing 0.
    if (cells[i].label == 0) continue;
    result[i] = repeats(cells, rowGroup(i), i) || repeats(cells, columnGroup(i), i) || repeats(cells, boxGroup(i), i);
  }
  return result;
}

bool solved(const std::vector<cell>& cells) {
  // An empty vector would otherwise pass both tests below and count as solved.
  if (static_cast<int>(cells.size()) != kCells) return false;
  if (std::any_of(cells.begin(), cells.end(), [](const cell& c) { return c.label == 0; })) return false;
  const std::vector<bool> clash = conflicts(cells);
  return std::none_of(clash.begin(), clash.end(), [](bool b) { return b; });
}

}  // namespace sudoku
