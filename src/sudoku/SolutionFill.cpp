#include "sudoku/SolutionFill.h"

#include <array>
#include <bit>
#include <cstdint>

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

using Digits = std::uint16_t;  // bits 1 to 9
constexpr Digits kAllDigits = 0x3FE;

// The first digit of `free` at or after r, else the first from 1: the
// wrap-around draw of getNumber.
int firstFreeFrom(Digits free, int r) {
  const Digits fromR = free & static_cast<Digits>(~0u << r);
  if (fromR != 0) return std::countr_zero(fromR);
  if (free != 0) return std::countr_zero(free);
  return kNoDigit;
}

Digits freeDigits(const std::vector<cell>& cells, int i) {
  Digits free = 0;
  for (int v = 1; v <= 9; ++v) {
    if (horizontal(cells, v, i, false) && vertical(cells, v, i, false) && box(cells, v, i, false)) {
      free |= static_cast<Digits>(1u << v);
    }
  }
  return free;
}

// The digits one pass has placed in each row, column and box. Within a pass
// that starts from no digits this answers what the three tests would, with
// three lookups in place of twenty-four comparisons a candidate.
class TakenDigits {
 public:
  Digits freeAt(int i) const {
    return kAllDigits & static_cast<Digits>(~(rows_[gridRow(i)] | columns_[gridColumn(i)] | boxes_[i / 9]));
  }
  void add(int i, int v) {
    const Digits bit = static_cast<Digits>(1u << v);
    rows_[gridRow(i)] |= bit;
    columns_[gridColumn(i)] |= bit;
    boxes_[i / 9] |= bit;
  }

 private:
  std::array<Digits, 9> rows_{}, columns_{}, boxes_{};
};

void clearSolutions(std::vector<cell>& cells) {
  for (cell& c : cells) c.solution = 0;
}

}  // namespace

int getNumber(const std::vector<cell>& cells, int i, const IntDraw& draw) {
  const int r = draw(1, 10);
  return firstFreeFrom(freeDigits(cells, i), r);
}

bool regenerate(std::vector<cell>& cells, const IntDraw& draw) {
  TakenDigits taken;
  for (int b = 0; b < 9; ++b) {
    for (int index = 9 * b; index < 9 * b + 9; ++index) {
      cell& c = cells[index];
      c.gridIndex = b;
      c.clue = true;
      const int v = firstFreeFrom(taken.freeAt(index), draw(1, 10));
      if (v == kNoDigit) return true;
      c.solution = v;
      taken.add(index, v);
    }
  }
  return false;
}

void generate(std::vector<cell>& cells, const IntDraw& draw) {
  do {
    cells.assign(kCells, cell{});
  } while (regenerate(cells, draw));
}

void drawNewSolution(std::vector<cell>& cells, const IntDraw& draw) {
  do {
    clearSolutions(cells);
  } while (regenerate(cells, draw));
}

}  // namespace sudoku
