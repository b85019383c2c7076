#include "sudoku/Completions.h"

#include <array>
#include <cstdint>

#include "sudoku/CandidateGrid.h"
#include "sudoku/Techniques.h"

namespace sudoku {

namespace {

// Cells whose last candidate is still to be written.
struct Pending {
  std::array<std::uint8_t, kCells> cells{};
  int size = 0;
};

// Writes the digit and takes it from the peers, noting each peer left with
// one candidate; false when a peer is left with none.
bool assign(CandidateGrid& grid, int cell, int digit, Pending& pending) {
  grid.digits[cell] = digit;
  grid.candidates[cell] = 0;
  const Mask bit = digitBit(digit);
  for (const int peer : peers(cell)) {
    const Mask before = grid.candidates[peer];
    if ((before & bit) == 0) continue;
    const auto after = static_cast<Mask>(before & ~bit);
    if (after == 0) return false;
    grid.candidates[peer] = after;
    if (sizeOf(after) == 1) pending.cells[pending.size++] = static_cast<std::uint8_t>(peer);
  }
  return true;
}

bool fillPending(CandidateGrid& grid, Pending& pending) {
  while (pending.size > 0) {
    const int cell = pending.cells[--pending.size];
    if (grid.digits[cell] != 0) continue;
    if (!assign(grid, cell, lowestDigit(grid.candidates[cell]), pending)) return false;
  }
  return true;
}

bool holds(const CandidateGrid& grid, const House& house, int digit) {
  for (const int cell : house.cells) {
    if (grid.digits[cell] == digit) return true;
  }
  return false;
}

// Writes each digit that has one place left in a house; false when a digit
// has none, or two of them want the same cell.
bool fillHiddenSingles(CandidateGrid& grid, Pending& pending, bool& changed) {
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
      // Its one place has been written since, with it or with another digit.
      if (at == 9 && !holds(grid, house, lowestDigit(digit))) return false;
      if (at == 9) continue;
      if (!assign(grid, house.cells[at], lowestDigit(digit), pending) || !fillPending(grid, pending)) return false;
      changed = true;
    }
  }
  return true;
}

bool fillSingles(CandidateGrid& grid, Pending& pending) {
  if (!fillPending(grid, pending)) return false;
  for (bool changed = true; changed;) {
    changed = false;
    if (!fillHiddenSingles(grid, pending, changed)) return false;
  }
  return true;
}

void search(CandidateGrid& grid, Pending& pending, int limit, Completions& found) {
  if (!fillSingles(grid, pending)) return;
  const int cell = trialCell(grid);
  if (cell < 0) {
    if (found.count++ == 0) found.first = grid.digits;
    return;
  }
  for (Mask left = grid.candidates[cell]; left != 0 && found.count < limit; left &= static_cast<Mask>(left - 1)) {
    CandidateGrid trial = grid;
    Pending next;
    if (assign(trial, cell, lowestDigit(left), next)) search(trial, next, limit, found);
  }
}

}  // namespace

Completions completions(const Digits& givens, int limit) {
  CandidateGrid grid = candidateGrid(givens);
  Completions found;
  if (broken(grid)) return found;
  Pending pending;
  for (int cell = 0; cell < kCells; ++cell) {
    if (sizeOf(grid.candidates[cell]) == 1) pending.cells[pending.size++] = static_cast<std::uint8_t>(cell);
  }
  search(grid, pending, limit, found);
  return found;
}

}  // namespace sudoku
