#include "sudoku/Completions.h"

#include "sudoku/CandidateGrid.h"
#include "sudoku/Techniques.h"

namespace sudoku {

namespace {

// Fills the cells with one candidate left; false when a cell has none.
bool fillNakedSingles(CandidateGrid& grid, bool& changed) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (grid.digits[cell] != 0) continue;
    const Mask candidates = grid.candidates[cell];
    if (candidates == 0) return false;
    if (sizeOf(candidates) != 1) continue;
    place(grid, cell, lowestDigit(candidates));
    changed = true;
  }
  return true;
}

// Fills each digit that has one place left in a house; false when a digit
// has none, or two of them want the same cell.
bool fillHiddenSingles(CandidateGrid& grid, bool& changed) {
  for (const House& house : houses()) {
    Mask once = 0;
    Mask twice = 0;
    Mask placed = 0;
    for (const int cell : house.cells) {
      const Mask candidates = grid.candidates[cell];
      twice |= once & candidates;
      once |= candidates;
      if (grid.digits[cell] != 0) placed |= digitBit(grid.digits[cell]);
    }
    if ((once | placed) != kAllNine) return false;
    for (Mask singles = once & static_cast<Mask>(~twice); singles != 0; singles &= static_cast<Mask>(singles - 1)) {
      const Mask digit = singles & static_cast<Mask>(-singles);
      int at = 0;
      while (at < 9 && (grid.candidates[house.cells[at]] & digit) == 0) ++at;
      if (at == 9) return false;  // its one place took another single of the house
      place(grid, house.cells[at], lowestDigit(digit));
      changed = true;
    }
  }
  return true;
}

bool fillSingles(CandidateGrid& grid) {
  for (bool changed = true; changed;) {
    changed = false;
    if (!fillNakedSingles(grid, changed) || !fillHiddenSingles(grid, changed)) return false;
  }
  return true;
}

void search(CandidateGrid& grid, int limit, Completions& found) {
  if (!fillSingles(grid)) return;
  const int cell = trialCell(grid);
  if (cell < 0) {
    if (found.count++ == 0) found.first = grid.digits;
    return;
  }
  for (Mask left = grid.candidates[cell]; left != 0 && found.count < limit; left &= static_cast<Mask>(left - 1)) {
    CandidateGrid trial = grid;
    place(trial, cell, lowestDigit(left));
    search(trial, limit, found);
  }
}

}  // namespace

Completions completions(const Digits& givens, int limit) {
  CandidateGrid grid = candidateGrid(givens);
  Completions found;
  if (!broken(grid)) search(grid, limit, found);
  return found;
}

}  // namespace sudoku
