#include <array>
#include <cstddef>

#include "sudoku/Finders.h"

namespace sudoku {

namespace {

// Takes `digit` out of every cell that sees all of `seen`: both wings, and
// the pivot too for an XYZ-wing. No cell sees itself.
template <std::size_t N>
bool ruleOutSeeingAll(const CandidateGrid& grid, const std::array<int, N>& seen, Mask digit, Step& step) {
  step.reset();
  for (const int cell : peers(seen[0])) {
    if ((grid.candidates[cell] & digit) == 0) continue;
    bool all = true;
    for (std::size_t k = 1; k < N; ++k) all = all && sees(cell, seen[k]);
    if (all) step.ruleOut(cell, digit);
  }
  return step.removalCount > 0;
}

void finishWing(Technique technique, int pivot, int a, int b, Mask digit, Step& step) {
  step.technique = technique;
  step.houseKind = HouseKind::cell;
  step.house = pivot;
  step.digits = digit;
  step.addToPattern(pivot);
  step.addToPattern(a);
  step.addToPattern(b);
}

}  // namespace

// A pivot holding x or y sees one wing holding x or z and another holding
// y or z: whichever the pivot takes, one wing is z, so no cell that sees
// both wings is.
bool findXyWing(const CandidateGrid& grid, Step& step) {
  for (const int pivot : readingOrder()) {
    const Mask xy = grid.candidates[pivot];
    if (sizeOf(xy) != 2) continue;
    for (const int a : peers(pivot)) {
      const Mask xz = grid.candidates[a];
      if (sizeOf(xz) != 2 || sizeOf(xz & xy) != 1) continue;
      const Mask z = xz & static_cast<Mask>(~xy);
      const Mask yz = static_cast<Mask>((xy & ~xz) | z);
      for (const int b : peers(pivot)) {
        if (grid.candidates[b] != yz) continue;
        if (!ruleOutSeeingAll(grid, std::array{a, b}, z, step)) continue;
        finishWing(Technique::xyWing, pivot, a, b, z, step);
        return true;
      }
    }
  }
  return false;
}

// A pivot holding x, y or z sees a wing holding x or z and one holding y or
// z: one of the three is z, so no cell that sees all three is.
bool findXyzWing(const CandidateGrid& grid, Step& step) {
  for (const int pivot : readingOrder()) {
    const Mask xyz = grid.candidates[pivot];
    if (sizeOf(xyz) != 3) continue;
    for (const int a : peers(pivot)) {
      const Mask xz = grid.candidates[a];
      if (sizeOf(xz) != 2 || (xz & ~xyz) != 0) continue;
      for (const int b : peers(pivot)) {
        const Mask yz = grid.candidates[b];
        if (b <= a || sizeOf(yz) != 2 || (yz & ~xyz) != 0 || (xz | yz) != xyz) continue;
        const Mask z = xz & yz;
        if (!ruleOutSeeingAll(grid, std::array{pivot, a, b}, z, step)) continue;
        finishWing(Technique::xyzWing, pivot, a, b, z, step);
        return true;
      }
    }
  }
  return false;
}

}  // namespace sudoku
