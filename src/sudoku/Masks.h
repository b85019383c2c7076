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

// The pattern of subsets and fish: `size` members of `of` (2 to 4) whose
// values, values[m] for member m, together hold exactly `size` elements.
// Calls visit(members, together) for each such set, in increasing order of
// the members, until it returns true; returns whether one did. A partial
// choice that already holds too many is not taken further.
template <class Visit>
bool anyLockedSet(Mask of, const std::array<Mask, 9>& values, int size, Visit&& visit) {
  std::array<int, 9> members{};
  int count = 0;
  for (int m = 0; m < 9; ++m) {
    if (of & (1u << m)) members[count++] = m;
  }
  const auto pick = [&](const auto& self, int from, int still, Mask chosen, Mask together) -> bool {
    if (still == 0) return sizeOf(together) == size && visit(chosen, together);
    for (int k = from; k <= count - still; ++k) {
      const int m = members[k];
      const auto more = static_cast<Mask>(together | values[m]);
      if (sizeOf(more) > size) continue;
      if (self(self, k + 1, still - 1, static_cast<Mask>(chosen | (1u << m)), more)) return true;
    }
    return false;
  };
  return pick(pick, 0, size, 0, 0);
}

}  // namespace sudoku
