#include "sudoku/KnownCompletions.h"

#include <algorithm>
#include <array>

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

using Line = std::array<int, 9>;  // cell indexes along a row or a column

Line rowLine(int row) {
  Line line{};
  for (int k = 0; k < 9; ++k) line[k] = indexAt(row, k);
  return line;
}

Line columnLine(int column) {
  Line line{};
  for (int k = 0; k < 9; ++k) line[k] = indexAt(k, column);
  return line;
}

// Two lines of one band (stack) share their boxes, so swapping their digits
// at some places keeps every box and every crossing line whole; it keeps the
// two lines whole when the digits of those places move among them. Those
// places are the cycles of the map from a place to where the other line holds
// its digit.
void addSwaps(const SolvedGrid& grid, const Line& a, const Line& b, std::vector<CellSet>& sets) {
  std::array<int, 10> placeInB{};
  for (int k = 0; k < 9; ++k) placeInB[grid.digits[b[k]]] = k;
  std::array<bool, 9> seen{};
  for (int start = 0; start < 9; ++start) {
    if (seen[start]) continue;
    CellSet cycle;
    for (int k = start; !seen[k]; k = placeInB[grid.digits[a[k]]]) {
      seen[k] = true;
      cycle.add(a[k]);
      cycle.add(b[k]);
    }
    sets.push_back(cycle);
  }
}

}  // namespace

KnownCompletions::KnownCompletions(const SolvedGrid& grid) {
  for (int band = 0; band < 3; ++band) {
    for (const auto& [first, second] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
      addSwaps(grid, rowLine(3 * band + first), rowLine(3 * band + second), sets_);
      addSwaps(grid, columnLine(3 * band + first), columnLine(3 * band + second), sets_);
    }
  }
}

bool KnownCompletions::completesOtherwise(CellSet clues) const {
  return std::any_of(sets_.begin(), sets_.end(), [clues](CellSet set) { return (set & clues).empty(); });
}

bool KnownCompletions::needs(CellSet clues, int index) const {
  const CellSet only = CellSet::of(index);
  return std::any_of(sets_.begin(), sets_.end(), [clues, only](CellSet set) { return (set & clues) == only; });
}

}  // namespace sudoku
