#pragma once

#include <bit>
#include <cstdint>

#include "sudoku/cell.h"

namespace sudoku {

// A set of the 81 cells by index, in two words: cells 0 to 63, then 64 to 80.
// The searches test, join and split whole sets of cells at once with it.
class CellSet {
 public:
  constexpr CellSet() = default;

  static constexpr CellSet of(int index) {
    return index < 64 ? CellSet(std::uint64_t{1} << index, 0) : CellSet(0, std::uint64_t{1} << (index - 64));
  }
  static constexpr CellSet all() { return CellSet(~std::uint64_t{0}, kHighCells); }

  constexpr bool has(int index) const { return index < 64 ? (low_ >> index) & 1 : (high_ >> (index - 64)) & 1; }
  constexpr bool empty() const { return (low_ | high_) == 0; }
  constexpr bool hasOne() const { return low_ == 0 ? isOneBit(high_) : high_ == 0 && isOneBit(low_); }
  // The smallest index in the set; the set is not empty.
  constexpr int first() const { return low_ != 0 ? std::countr_zero(low_) : 64 + std::countr_zero(high_); }
  int size() const { return std::popcount(low_) + std::popcount(high_); }

  constexpr void add(int index) { *this |= of(index); }
  constexpr void remove(int index) { *this -= of(index); }

  constexpr CellSet operator&(CellSet other) const { return CellSet(low_ & other.low_, high_ & other.high_); }
  constexpr CellSet operator|(CellSet other) const { return CellSet(low_ | other.low_, high_ | other.high_); }
  constexpr CellSet operator-(CellSet other) const { return CellSet(low_ & ~other.low_, high_ & ~other.high_); }
  constexpr CellSet& operator&=(CellSet other) { return *this = *this & other; }
  constexpr CellSet& operator|=(CellSet other) { return *this = *this | other; }
  constexpr CellSet& operator-=(CellSet other) { return *this = *this - other; }
  friend constexpr bool operator==(CellSet, CellSet) = default;

  // Walks the indexes from the smallest up.
  class Iterator {
   public:
    constexpr Iterator(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}
    constexpr int operator*() const { return low_ != 0 ? std::countr_zero(low_) : 64 + std::countr_zero(high_); }
    constexpr Iterator& operator++() {
      if (low_ != 0) {
        low_ &= low_ - 1;
      } else {
        high_ &= high_ - 1;
      }
      return *this;
    }
    friend constexpr bool operator==(const Iterator&, const Iterator&) = default;

   private:
    std::uint64_t low_;
    std::uint64_t high_;
  };
  constexpr Iterator begin() const { return Iterator(low_, high_); }
  constexpr Iterator end() const { return Iterator(0, 0); }

 private:
  static constexpr std::uint64_t kHighCells = (std::uint64_t{1} << (kCells - 64)) - 1;

  // std::has_single_bit may become a library call on targets without a count instruction.
  static constexpr bool isOneBit(std::uint64_t word) { return word != 0 && (word & (word - 1)) == 0; }
  constexpr CellSet(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}

  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

}  // namespace sudoku
