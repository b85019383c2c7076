#include "puzzle/PlayTime.h"

#include <cmath>

namespace puzzle {

std::string playTimeText(double seconds) {
  // Also refuses NaN, which compares false with everything.
  const long long whole = seconds >= 0 && seconds < 1e12 ? static_cast<long long>(std::floor(seconds)) : 0;
  const long long rest = whole % 60;
  return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

double untilNextSecond(double seconds) {
  if (!(seconds >= 0)) return 1;
  return std::floor(seconds) + 1 - seconds;
}

}  // namespace puzzle
