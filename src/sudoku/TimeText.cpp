/*
 * Turns seconds into m:ss text, cutting fractions, with 0:00 for negative or non-finite input:
 * 125.9 becomes 2:05.
 */
#include "sudoku/TimeText.h"

#include <cmath>
#include <cstdio>

namespace sudoku {

std::string timeText(double seconds) {
  const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}

}  // namespace sudoku
