#include <array>

#include "sudoku/Finders.h"

namespace sudoku {

namespace {

// By the size of the subset, 2 to 4.
constexpr std::array<Technique, 5> kNaked{Technique::nakedPair, Technique::nakedPair, Technique::nakedPair,
                                          Technique::nakedTriple, Technique::nakedQuad};
constexpr std::array<Technique, 5> kHidden{Technique::hiddenPair, Technique::hiddenPair, Technique::hiddenPair,
                                           Technique::hiddenTriple, Technique::hiddenQuad};

void startStep(Step& step, Technique technique, const House& house, Mask digits) {
  step.technique = technique;
  step.houseKind = house.kind;
  step.house = house.index;
  step.digits = digits;
}

// `size` cells of the house whose candidates together are `size` digits:
// those digits go in those cells, so no other cell of the house holds them.
bool nakedIn(const CandidateGrid& grid, const House& house, int size, Step& step) {
  std::array<Mask, 9> candidates{};  // by place
  Mask open = 0;                     // places with 2 to `size` candidates
  for (int p = 0; p < 9; ++p) {
    candidates[p] = grid.candidates[house.cells[p]];
    const int count = sizeOf(candidates[p]);
    if (count >= 2 && count <= size) open |= static_cast<Mask>(1u << p);
  }
  return anyLockedSet(open, candidates, size, [&](Mask places, Mask digits) {
    step.reset();
    for (int p = 0; p < 9; ++p) {
      const Mask out = candidates[p] & digits;
      if ((places & (1u << p)) == 0 && out != 0) step.ruleOut(house.cells[p], out);
    }
    if (step.removalCount == 0) return false;
    startStep(step, kNaked[size], house, digits);
    for (int p = 0; p < 9; ++p) {
      if (places & (1u << p)) step.addToPattern(house.cells[p]);
    }
    return true;
  });
}

// `size` digits whose only places in the house are `size` cells: those
// cells hold those digits and nothing else.
bool hiddenIn(const CandidateGrid& grid, const House& house, int size, Step& step) {
  std::array<Mask, 9> placesOf{};  // by digit - 1
  for (int p = 0; p < 9; ++p) {
    const Mask candidates = grid.candidates[house.cells[p]];
    for (Mask left = candidates; left != 0; left &= static_cast<Mask>(left - 1)) {
      placesOf[lowest(left)] |= static_cast<Mask>(1u << p);
    }
  }
  Mask open = 0;  // digits with 2 to `size` places
  for (int d = 0; d < 9; ++d) {
    const int count = sizeOf(placesOf[d]);
    if (count >= 2 && count <= size) open |= static_cast<Mask>(1u << d);
  }
  return anyLockedSet(open, placesOf, size, [&](Mask digits, Mask places) {
    step.reset();
    for (int p = 0; p < 9; ++p) {
      const Mask out = grid.candidates[house.cells[p]] & static_cast<Mask>(~digits);
      if ((places & (1u << p)) != 0 && out != 0) step.ruleOut(house.cells[p], out);
    }
    if (step.removalCount == 0) return false;
    startStep(step, kHidden[size], house, digits);
    for (int p = 0; p < 9; ++p) {
      if (places & (1u << p)) step.addToPattern(house.cells[p]);
    }
    return true;
  });
}

}  // namespace

bool findNakedSubset(const CandidateGrid& grid, int size, Step& step) {
  for (const House& house : houses()) {
    if (nakedIn(grid, house, size, step)) return true;
  }
  return false;
}

bool findHiddenSubset(const CandidateGrid& grid, int size, Step& step) {
  for (const House& house : houses()) {
    if (hiddenIn(grid, house, size, step)) return true;
  }
  return false;
}

}  // namespace sudoku
