/*
 * Judges a board by testing the winning lines in their fixed order, then looking for an empty
 * cell.
 */
#include "tictactoe/Lines.h"

#include <algorithm>

namespace tictactoe {

namespace {

bool complete(const CellStates& cells, const Line& line) {
  const int first = cells[static_cast<std::size_t>(line[0])];
  return first != 0 && cells[static_cast<std::size_t>(line[1])] == first &&
         cells[static_cast<std::size_t>(line[2])] == first;
}

}  // namespace

Outcome checkCells(const CellStates& cells) {
  for (const Line& line : kLines) {
    if (complete(cells, line)) return {Result::Won, cells[static_cast<std::size_t>(line[0])], line};
  }
  // No line is complete here, so an empty cell means play goes on, which is the default Outcome.
  if (std::find(cells.begin(), cells.end(), 0) != cells.end()) return {};
  return {Result::Draw, 0, {}};
}

}  // namespace tictactoe
