#pragma once

#include <array>
#include <vector>

#include "wordsearch/IntDraw.h"

namespace wordsearch {

inline constexpr int kDirections = 8;
using DirectionFlags = std::array<bool, kDirections>;

// The eight directions as the step that moves a cell index one cell along
// each: up, up-right, right, down-right, down, down-left, left, up-left.
std::array<int, kDirections> directionTable(int size);

// The steps whose flag is on, in table order.
std::vector<int> enabledSteps(const std::array<int, kDirections>& table, const DirectionFlags& enabled);

// The direction draw: takes entries at random out of `directions` while the
// count taken is below the count left, so ⌈n/2⌉ of n come back, in draw
// order. The drawn entries leave the list passed in.
std::vector<int> shuffledDirections(std::vector<int>& directions, const IntDraw& draw);

}  // namespace wordsearch
