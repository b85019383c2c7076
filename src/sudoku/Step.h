#pragma once

#include <array>
#include <cstdint>

#include "sudoku/Houses.h"
#include "sudoku/Masks.h"
#include "sudoku/Technique.h"
#include "sudoku/cell.h"

namespace sudoku {

// Candidates a step takes out of one cell.
struct Removal {
  std::uint8_t cell;
  Mask digits;
};

// One application of a technique: a digit placed in a cell, or candidates
// ruled out. It keeps what a person would point at: the house the pattern
// stands in, its digits and its cells. Fixed arrays, so that looking for a
// step allocates nothing.
struct Step {
  Technique technique = Technique::nakedSingle;
  HouseKind houseKind = HouseKind::cell;
  int house = 0;    // the row, column or box, 0 to 8; the cell itself for HouseKind::cell
  Mask digits = 0;  // the pattern's digits
  int cell = -1;    // the placement; -1 when the step only rules out
  int digit = 0;
  std::array<std::uint8_t, kCells> pattern{};
  int patternSize = 0;
  std::array<Removal, kCells> removals{};
  int removalCount = 0;

  bool places() const { return cell >= 0; }
  // Empty again; the arrays stay as they are, since the counts say how much of them holds.
  void reset() {
    houseKind = HouseKind::cell;
    house = 0;
    digits = 0;
    cell = -1;
    digit = 0;
    patternSize = 0;
    removalCount = 0;
  }
  void addToPattern(int at) { pattern[patternSize++] = static_cast<std::uint8_t>(at); }
  // Each cell at most once per step, so the removals always fit.
  void ruleOut(int at, Mask out) { removals[removalCount++] = {static_cast<std::uint8_t>(at), out}; }
};

}  // namespace sudoku
