/*
 * Keeps digits and candidates in step: place is the one function here that writes a digit, and
 * candidateGrid and apply both go through it. Nothing refuses a clash on the way; broken finds it
 * afterwards.
 */
#include "sudoku/CandidateGrid.h"

namespace sudoku {

CandidateGrid candidateGrid(const Digits& shown) {
  CandidateGrid grid;
  grid.candidates.fill(kAllNine);
  for (int i = 0; i < kCells; ++i) {
    if (shown[i] != 0) place(grid, i, shown[i]);
  }
  return grid;
}

void place(CandidateGrid& grid, int cell, int digit) {
  grid.digits[cell] = digit;
  grid.candidates[cell] = 0;
  const Mask out = static_cast<Mask>(~digitBit(digit));
  for (const int peer : peers(cell)) grid.candidates[peer] &= out;
}

void apply(CandidateGrid& grid, const Step& step) {
  // The digit goes in first; the removals then thin out the candidates that are left.
  if (step.places()) place(grid, step.cell, step.digit);
  for (int k = 0; k < step.removalCount; ++k) {
    const Removal& removal = step.removals[k];
    grid.candidates[removal.cell] &= static_cast<Mask>(~removal.digits);
  }
}

bool broken(const CandidateGrid& grid) {
  for (const House& house : houses()) {
    Mask placed = 0;
    Mask possible = 0;
    for (const int cell : house.cells) {
      const int digit = grid.digits[cell];
      if (digit == 0 && grid.candidates[cell] == 0) return true;
      if (digit != 0 && (placed & digitBit(digit)) != 0) return true;
      if (digit != 0) placed |= digitBit(digit);
      possible |= grid.candidates[cell];
    }
    // A 7 neither written in the house nor possible in one of its cells leaves the union short of
    // kAllNine.
    if ((placed | possible) != kAllNine) return true;
  }
  return false;
}

bool filled(const CandidateGrid& grid) {
  for (const int digit : grid.digits) {
    if (digit == 0) return false;
  }
  return true;
}

}  // namespace sudoku
