/*
 * Finds a cell whose digit follows from the candidates: the last one left in a cell, or a digit
 * with one place left in a house. Both searches fill the caller's step when they succeed and leave
 * it untouched when they return false.
 */
#include "sudoku/Finders.h"
#include "sudoku/Groups.h"

namespace sudoku {

bool findNakedSingle(const CandidateGrid& grid, Step& step) {
  for (const int cell : readingOrder()) {
    const Mask candidates = grid.candidates[cell];
    // This also passes over a cell with no candidates, which has no digit to place.
    if (sizeOf(candidates) != 1) continue;
    step.reset();
    step.technique = Technique::nakedSingle;
    step.houseKind = HouseKind::cell;
    step.house = cell;
    step.digits = candidates;
    step.cell = cell;
    step.digit = lowestDigit(candidates);
    step.addToPattern(cell);
    return true;
  }
  return false;
}

// Among the houses of one kind, the single whose cell comes first in reading
// order, so that a hint does not jump about the board.
bool findHiddenSingle(const CandidateGrid& grid, Step& step) {
  int bestCell = -1;
  int bestPosition = kCells;
  int bestDigit = 0;
  const House* bestHouse = nullptr;
  for (const House& house : houses()) {
    // Stops at the next kind of house once a single is found, which relies on houses() listing
    // each kind together.
    if (bestHouse != nullptr && house.kind != bestHouse->kind) break;
    Mask once = 0;
    Mask twice = 0;
    for (const int cell : house.cells) {
      // Must come before the update of once, or every candidate would count as seen twice. Cells
      // with {1,2} and {2,3} give once {1,2,3} and twice {2}, which leaves 1 and 3 as singles.
      twice |= once & grid.candidates[cell];
      once |= grid.candidates[cell];
    }
    const Mask singles = once & static_cast<Mask>(~twice);
    if (singles == 0) continue;
    for (const int cell : house.cells) {
      const Mask single = grid.candidates[cell] & singles;
      const int position = readingPosition(gridRow(cell), gridColumn(cell));
      if (single == 0 || position >= bestPosition) continue;
      bestCell = cell;
      bestPosition = position;
      bestDigit = lowestDigit(single);
      bestHouse = &house;
    }
  }
  if (bestHouse == nullptr) return false;
  step.reset();
  step.technique = Technique::hiddenSingle;
  step.houseKind = bestHouse->kind;
  step.house = bestHouse->index;
  step.digits = digitBit(bestDigit);
  step.cell = bestCell;
  step.digit = bestDigit;
  step.addToPattern(bestCell);
  return true;
}

}  // namespace sudoku
