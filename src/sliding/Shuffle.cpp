/*
 * Draws starting arrangements and tests them. shuffle repeats drawStartSlots until solvable and
 * alreadySolved both agree; solvable turns the slot list into reading order and counts the
 * inversions there.
 */
#include "sliding/Shuffle.h"

#include <algorithm>
#include <numeric>

namespace sliding {

StartSlots drawStartSlots(int slots, const IntDraw& draw) {
  std::vector<int> left(static_cast<std::size_t>(std::max(slots - 1, 0)));
  std::iota(left.begin(), left.end(), 0);
  StartSlots start;
  start.reserve(left.size());
  while (!left.empty()) {
    // The draw's upper bound has to be exclusive: at() throws for an index equal to the size.
    const auto k = static_cast<std::size_t>(draw(0, static_cast<int>(left.size())));
    start.push_back(left.at(k));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return start;
}

std::vector<int> readingOrder(const StartSlots& start) {
  std::vector<int> numberAt(start.size() + 1, 0);
  // Turns "slot of each tile" into "tile on each slot": {2, 0, 1} puts tile 1 on slot 2 and reads
  // 2, 3, 1. That has two inversions, so it can be solved.
  for (std::size_t c = 0; c < start.size(); ++c) numberAt.at(static_cast<std::size_t>(start[c])) = static_cast<int>(c) + 1;
  std::vector<int> numbers;
  numbers.reserve(start.size());
  for (const int number : numberAt) {
    if (number != 0) numbers.push_back(number);
  }
  return numbers;
}

long long inversions(const std::vector<int>& numbers) {
  long long count = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
      if (numbers[j] < numbers[i]) ++count;
    }
  }
  return count;
}

bool solvable(const StartSlots& start) { return inversions(readingOrder(start)) % 2 == 0; }

bool alreadySolved(const StartSlots& start) {
  for (std::size_t c = 0; c < start.size(); ++c) {
    if (start[c] != static_cast<int>(c)) return false;
  }
  return true;
}

StartSlots shuffle(int size, const IntDraw& draw) {
  for (;;) {
    StartSlots start = drawStartSlots(size * size, draw);
    // Half of all orders have an even count, so a few draws are usually enough.
    if (solvable(start) && !alreadySolved(start)) return start;
  }
}

}  // namespace sliding
