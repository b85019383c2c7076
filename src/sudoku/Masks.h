#pragma once

#include <array>
#include <bit>
#include <cstdint>

// Sets of up to nine as bit masks: digits (bit d - 1 for digit d), places in
// a house, rows or columns.
namespace sudoku {

using Mask = std::uint16_t;

inline constexpr Mask kAllNine = 0x1FF;

constexpr Mask digitBit(int digit) { return static_cast<Mask>(1u << (digit - 1)); }

namespace masks_detail {

// std::popcount is a library call on targets without the instruction.
inline constexpr std::array<std::uint8_t, 512> kSizes = [] {
  std::array<std::uint8_t, 512> sizes{};
  for (int m = 1; m < 512; ++m) sizes[m] = static_cast<std::uint8_t>(sizes[m >> 1] + (m & 1));
  return sizes;
}();

}  // namespace masks_detail

constexpr int sizeOf(Mask mask) { return masks_detail::kSizes[mask & kAllNine]; }

// The lowest member, 0 to 8; the mask must not be empty.
constexpr int lowest(Mask mask) { return std::countr_zero(static_cast<unsigned>(mask)); }

constexpr int lowestDigit(Mask digits) { return lowest(digits) + 1; }

// Calls visit(subset) for each subset of `of` with `size` members, in
// increasing order of their members, until it returns true; returns whether
// one did. Only the members of `of` are combined, so a set with few of them
// costs little.
template <class Visit>
bool anySubset(Mask of, int size, Visit&& visit) {
  std::array<Mask, 9> members{};
  int count = 0;
  for (Mask left = of & kAllNine; left != 0; left &= static_cast<Mask>(left - 1)) {
    members[count++] = left & static_cast<Mask>(-left);
  }
  const auto pick = [&](const auto& self, int from, int still, Mask chosen) -> bool {
    if (still == 0) return visit(chosen);
    for (int k = from; k <= count - still; ++k) {
      if (self(self, k + 1, still - 1, static_cast<Mask>(chosen | members[k]))) return true;
    }
    return false;
  };
  return pick(pick, 0, size, 0);
}

}  // namespace sudoku
