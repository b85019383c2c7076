/*
 * Finds a digit whose places in one house all fall inside a second house, and removes it from the
 * rest of the second. One finder goes from a box to a line, the other from a line to a box; both
 * reduce the digit's places to a nine-bit mask, test it against fixed segments and leave the step
 * to lockIn. The first pattern that removes something wins, so house order and then digit order
 * decide which is reported.
 */
#include <array>

#include "sudoku/Finders.h"
#include "sudoku/Groups.h"

namespace sudoku {

namespace {

// The places of a box that make up one of its rows or columns; equally, the
// places of a row or column that lie in one box.
constexpr std::array<Mask, 3> kThirds{0x007, 0x038, 0x1C0};
// Place p lies in column p % 3 of its box, so the first column is places 0, 3 and 6: 1 + 8 + 64 =
// 0x049.
constexpr std::array<Mask, 3> kBoxColumns{0x049, 0x092, 0x124};

Mask placesOf(const CandidateGrid& grid, const House& house, Mask digit) {
  Mask places = 0;
  for (int p = 0; p < 9; ++p) {
    if (grid.candidates[house.cells[p]] & digit) places |= static_cast<Mask>(1u << p);
  }
  return places;
}

// An empty mask passes too, so callers first check that there are at least two places.
bool within(Mask places, const std::array<Mask, 3>& segments) {
  for (const Mask segment : segments) {
    if ((places & ~segment) == 0) return true;
  }
  return false;
}

bool sameLine(HouseKind kind, int a, int b) {
  return kind == HouseKind::row ? gridRow(a) == gridRow(b) : gridColumn(a) == gridColumn(b);
}

// The digit's places in `house`, all inside `other`, rule it out of the rest
// of `other`: those are the cells `outside` tells apart from the house's.
template <class Outside>
bool lockIn(const CandidateGrid& grid, Technique technique, const House& house, const House& other, Mask digit,
            Mask places, Outside outside, Step& step) {
  // The caller's step is reused between tries, so what an earlier try left must go first.
  step.reset();
  for (const int cell : other.cells) {
    if (outside(cell) && (grid.candidates[cell] & digit) != 0) step.ruleOut(cell, digit);
  }
  // A pattern that removes nothing is no progress; reporting it would make a solver that applies
  // steps in a loop find it again without end.
  if (step.removalCount == 0) return false;
  step.technique = technique;
  step.houseKind = house.kind;
  step.house = house.index;
  step.digits = digit;
  for (int p = 0; p < 9; ++p) {
    if (places & (1u << p)) step.addToPattern(house.cells[p]);
  }
  return true;
}

}  // namespace

bool findPointing(const CandidateGrid& grid, Step& step) {
  for (int box = 0; box < 9; ++box) {
    const House& house = houses()[box];
    for (int d = 1; d <= 9; ++d) {
      const Mask digit = digitBit(d);
      const Mask places = placesOf(grid, house, digit);
      if (sizeOf(places) < 2) continue;
      // Any place would do once the segment test holds, since all of them then share the line.
      const int first = house.cells[lowest(places)];
      const auto outsideBox = [box](int cell) { return cell / 9 != box; };
      if (within(places, kThirds) &&
          lockIn(grid, Technique::pointing, house, houses()[9 + gridRow(first)], digit, places, outsideBox, step))
        return true;
      // Two or more places cannot lie within both a row and a column of the box, so at most one of
      // the two tests holds.
      if (within(places, kBoxColumns) &&
          lockIn(grid, Technique::pointing, house, houses()[18 + gridColumn(first)], digit, places, outsideBox, step))
        return true;
    }
  }
  return false;
}

bool findBoxLineReduction(const CandidateGrid& grid, Step& step) {
  // Starts past the nine boxes: 9 to 17 are rows, 18 to 26 columns.
  for (int line = 9; line < kHouses; ++line) {
    const House& house = houses()[line];
    for (int d = 1; d <= 9; ++d) {
      const Mask digit = digitBit(d);
      const Mask places = placesOf(grid, house, digit);
      // Places 3 and 5 give 0x028, which lies inside 0x038, the middle third, so both are in one
      // box.
      if (sizeOf(places) < 2 || !within(places, kThirds)) continue;
      const int first = house.cells[lowest(places)];
      const auto outsideLine = [&](int cell) { return !sameLine(house.kind, cell, first); };
      if (lockIn(grid, Technique::boxLineReduction, house, houses()[first / 9], digit, places, outsideLine, step))
        return true;
    }
  }
  return false;
}

}  // namespace sudoku
