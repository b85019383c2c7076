/*
 * Turns compass directions into cell-index steps for a grid of a given size, filters them by flags
 * and draws a random part of them. The table's order matters, because enabledSteps pairs flag i
 * with step i.
 */
#include "wordsearch/Directions.h"

namespace wordsearch {

// For size 6 the steps are -6, -5, 1, 7, 6, 5, -1 and -7.
std::array<int, kDirections> directionTable(int size) {
  return {-size, 1 - size, 1, size + 1, size, size - 1, -1, -(size + 1)};
}

std::vector<int> enabledSteps(const std::array<int, kDirections>& table, const DirectionFlags& enabled) {
  std::vector<int> steps;
  for (int i = 0; i < kDirections; ++i) {
    if (enabled[i]) steps.push_back(table[i]);
  }
  return steps;
}

std::vector<int> shuffledDirections(std::vector<int>& directions, const IntDraw& draw) {
  std::vector<int> result;
  // i grows while the list shrinks, which ends the loop halfway: five entries give three draws,
  // with 5, 4 and 3 entries left before each.
  for (std::size_t i = 0; i < directions.size(); ++i) {
    // The upper bound must be exclusive, since the result indexes the list.
    const auto r = static_cast<std::size_t>(draw(0, static_cast<int>(directions.size())));
    result.push_back(directions[r]);
    directions.erase(directions.begin() + static_cast<std::ptrdiff_t>(r));
  }
  return result;
}

}  // namespace wordsearch
