#include <array>

#include "sudoku/Finders.h"

namespace sudoku {

namespace {

// By the number of rows or columns, 2 to 4.
constexpr std::array<Technique, 5> kFish{Technique::xWing, Technique::xWing, Technique::xWing, Technique::swordfish,
                                         Technique::jellyfish};
constexpr int kFirstRow = 9;
constexpr int kFirstColumn = 18;

// `size` lines (rows from kFirstRow, columns from kFirstColumn) whose places
// for the digit all lie in `size` crossing lines: the digit stands once in
// each of those, inside the pattern, so it leaves the rest of them.
bool fishOn(const CandidateGrid& grid, int size, int digit, int firstLine, Step& step) {
  const Mask bit = digitBit(digit);
  std::array<Mask, 9> placesIn{};
  Mask open = 0;  // lines with 2 to `size` places
  for (int line = 0; line < 9; ++line) {
    for (int p = 0; p < 9; ++p) {
      if (grid.candidates[houses()[firstLine + line].cells[p]] & bit) placesIn[line] |= static_cast<Mask>(1u << p);
    }
    const int count = sizeOf(placesIn[line]);
    if (count >= 2 && count <= size) open |= static_cast<Mask>(1u << line);
  }
  return anyLockedSet(open, placesIn, size, [&](Mask lines, Mask crossing) {
    step.reset();
    for (int line = 0; line < 9; ++line) {
      const Mask out = (lines & (1u << line)) ? 0 : placesIn[line] & crossing;
      for (int p = 0; p < 9; ++p) {
        if (out & (1u << p)) step.ruleOut(houses()[firstLine + line].cells[p], bit);
      }
    }
    if (step.removalCount == 0) return false;
    const House& first = houses()[firstLine + lowest(lines)];
    step.technique = kFish[size];
    step.houseKind = first.kind;
    step.house = first.index;
    step.digits = bit;
    for (int line = 0; line < 9; ++line) {
      const Mask in = (lines & (1u << line)) ? placesIn[line] : 0;
      for (int p = 0; p < 9; ++p) {
        if (in & (1u << p)) step.addToPattern(houses()[firstLine + line].cells[p]);
      }
    }
    return true;
  });
}

}  // namespace

bool findFish(const CandidateGrid& grid, int size, Step& step) {
  for (int digit = 1; digit <= 9; ++digit) {
    if (fishOn(grid, size, digit, kFirstRow, step) || fishOn(grid, size, digit, kFirstColumn, step)) return true;
  }
  return false;
}

}  // namespace sudoku
