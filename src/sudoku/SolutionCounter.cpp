#include "sudoku/SolutionCounter.h"

#include <array>
#include <cstdint>
#include <utility>

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

constexpr std::uint16_t kAllDigits = 0x3FE;  // bits 1 to 9

// std::popcount is a library call on targets without the instruction.
constexpr std::array<std::uint8_t, 1024> kBitCount = [] {
  std::array<std::uint8_t, 1024> table{};
  for (int m = 1; m < 1024; ++m) table[m] = static_cast<std::uint8_t>(table[m >> 1] + (m & 1));
  return table;
}();

// A depth-first search over candidate bitmasks that fills forced cells
// first, so a wrong branch dies early.
class Counter {
  // The candidates of the cells still empty, at one depth of the search.
  using Options = std::array<std::uint16_t, kCells>;

 public:
  Counter(const std::vector<cell>& cells, int limit) : limit_(limit) {
    for (int i = 0; i < kCells; ++i) {
      row_[i] = static_cast<std::uint8_t>(gridRow(i));
      column_[i] = static_cast<std::uint8_t>(gridColumn(i));
      if (!cells[i].clue) {
        empty_[emptyCount_++] = i;
        continue;
      }
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << cells[i].solution);
      if ((rows_[row_[i]] | columns_[column_[i]] | boxes_[i / 9]) & bit) consistent_ = false;
      place(i, bit);
    }
  }

  int count() {
    if (consistent_) search(0);
    return found_;
  }

  // The completions in which the empty cell holds another digit than the
  // given one: the search starts there, without that digit.
  int countOtherThan(int index, int digit) {
    if (!consistent_) return 0;
    int at = 0;
    while (empty_[at] != index) ++at;
    std::swap(empty_[0], empty_[at]);
    const std::uint16_t others = candidates(index) & static_cast<std::uint16_t>(~(1u << digit));
    for (std::uint16_t left = others; left != 0 && found_ < limit_; left &= left - 1) {
      const std::uint16_t bit = left & static_cast<std::uint16_t>(-left);
      place(index, bit);
      search(1);
      place(index, bit);
    }
    return found_;
  }

 private:
  void place(int i, std::uint16_t bit) {
    rows_[row_[i]] ^= bit;
    columns_[column_[i]] ^= bit;
    boxes_[i / 9] ^= bit;
  }

  std::uint16_t candidates(int i) const {
    return kAllDigits & static_cast<std::uint16_t>(~(rows_[row_[i]] | columns_[column_[i]] | boxes_[i / 9]));
  }

  std::uint16_t placedIn(int unit) const {
    if (unit < 9) return rows_[unit];
    if (unit < 18) return columns_[unit - 9];
    return boxes_[unit - 18];
  }

  // empty_[0, filled) are placed; the rest wait. The next cell is one with
  // a single candidate, else one where a unit has a single place left for a
  // digit, else the one with the fewest candidates.
  void search(int filled) {
    if (filled == emptyCount_) {
      ++found_;
      return;
    }
    Options& options = options_[filled];
    int best = filled;
    int bestCount = 10;
    for (int k = filled; k < emptyCount_; ++k) {
      options[k] = candidates(empty_[k]);
      const int count = kBitCount[options[k]];
      if (count >= bestCount) continue;
      best = k;
      bestCount = count;
      if (count <= 1) break;
    }
    std::uint16_t tried = options[best];
    if (bestCount > 1 && !narrowByUnits(filled, options, best, tried)) return;
    std::swap(empty_[filled], empty_[best]);
    const int i = empty_[filled];
    for (std::uint16_t left = tried; left != 0 && found_ < limit_; left &= left - 1) {
      const std::uint16_t bit = left & static_cast<std::uint16_t>(-left);
      place(i, bit);
      search(filled + 1);
      place(i, bit);
    }
    std::swap(empty_[filled], empty_[best]);
  }

  // Looks at the rows, columns and boxes: false when a digit has no place
  // left in one; else, where a digit has one place left, makes that the
  // cell and the digit to try.
  bool narrowByUnits(int filled, const Options& options, int& best, std::uint16_t& tried) const {
    std::array<std::uint16_t, 27> once{}, twice{};
    for (int k = filled; k < emptyCount_; ++k) {
      const int i = empty_[k];
      for (const int unit : {int{row_[i]}, 9 + column_[i], 18 + i / 9}) {
        twice[unit] |= once[unit] & options[k];
        once[unit] |= options[k];
      }
    }
    for (int unit = 0; unit < 27; ++unit) {
      if ((once[unit] | placedIn(unit)) != kAllDigits) return false;
      const std::uint16_t single = once[unit] & static_cast<std::uint16_t>(~twice[unit]);
      if (single == 0) continue;
      const std::uint16_t bit = single & static_cast<std::uint16_t>(-single);
      for (int k = filled; k < emptyCount_; ++k) {
        const int i = empty_[k];
        const bool inUnit = unit < 9 ? row_[i] == unit : unit < 18 ? column_[i] == unit - 9 : i / 9 == unit - 18;
        if (!inUnit || (options[k] & bit) == 0) continue;
        best = k;
        tried = bit;
        return true;
      }
    }
    return true;
  }

  std::array<Options, kCells> options_;
  int limit_;
  int found_ = 0;
  bool consistent_ = true;
  std::array<std::uint16_t, 9> rows_{}, columns_{}, boxes_{};
  std::array<std::uint8_t, kCells> row_{}, column_{};
  std::array<int, kCells> empty_{};
  int emptyCount_ = 0;
};

}  // namespace

int countSolutions(const std::vector<cell>& cells, int limit) { return Counter(cells, limit).count(); }

bool hasOtherCompletion(const std::vector<cell>& cells, int index) {
  // Most removals leave a cell that its row, column and box force: no search.
  std::uint16_t blocked = 0;
  for (const Group* group : {&rowGroup(index), &columnGroup(index), &boxGroup(index)}) {
    for (const int m : *group) {
      if (m != index && cells[m].clue) blocked |= static_cast<std::uint16_t>(1u << cells[m].solution);
    }
  }
  const std::uint16_t others = kAllDigits & static_cast<std::uint16_t>(~(blocked | (1u << cells[index].solution)));
  if (others == 0) return false;
  return Counter(cells, 1).countOtherThan(index, cells[index].solution) > 0;
}

}  // namespace sudoku
