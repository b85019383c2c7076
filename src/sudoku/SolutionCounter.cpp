#include "sudoku/SolutionCounter.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

constexpr std::uint16_t kAllDigits = 0x3FE;  // bits 1 to 9

// A depth-first search over candidate bitmasks that always fills the empty
// cell with the fewest candidates next, so a wrong branch dies early.
class Counter {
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

 private:
  void place(int i, std::uint16_t bit) {
    rows_[row_[i]] ^= bit;
    columns_[column_[i]] ^= bit;
    boxes_[i / 9] ^= bit;
  }

  std::uint16_t candidates(int i) const {
    return kAllDigits & static_cast<std::uint16_t>(~(rows_[row_[i]] | columns_[column_[i]] | boxes_[i / 9]));
  }

  // empty_[0, filled) are placed; the rest wait.
  void search(int filled) {
    if (filled == emptyCount_) {
      ++found_;
      return;
    }
    int best = filled;
    std::uint16_t bestCandidates = candidates(empty_[filled]);
    for (int k = filled + 1; k < emptyCount_ && std::popcount(bestCandidates) > 1; ++k) {
      const std::uint16_t c = candidates(empty_[k]);
      if (std::popcount(c) < std::popcount(bestCandidates)) {
        best = k;
        bestCandidates = c;
      }
    }
    std::swap(empty_[filled], empty_[best]);
    const int i = empty_[filled];
    for (std::uint16_t left = bestCandidates; left != 0 && found_ < limit_; left &= left - 1) {
      const std::uint16_t bit = left & static_cast<std::uint16_t>(-left);
      place(i, bit);
      search(filled + 1);
      place(i, bit);
    }
    std::swap(empty_[filled], empty_[best]);
  }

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

}  // namespace sudoku
