/*
 * Turns a play time into its m:ss text and tells when that text changes, with all three functions
 * rounding down to whole seconds.
 */
#include "puzzle/PlayTime.h"

#include <cmath>

namespace puzzle {

namespace {

long long wholeSeconds(double seconds) {
  // Also refuses NaN, which compares false with everything.
  return seconds >= 0 && seconds < 1e12 ? static_cast<long long>(std::floor(seconds)) : 0;
}

}  // namespace

std::string playTimeText(double seconds) {
  // 75.9 gives 75 whole seconds: minute 1, rest 15, shown as 1:15.
  const long long whole = wholeSeconds(seconds);
  const long long rest = whole % 60;
  return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

bool showsAnotherSecond(double before, double after) { return wholeSeconds(before) != wholeSeconds(after); }

double untilNextSecond(double seconds) {
  if (!(seconds >= 0)) return 1;
  return std::floor(seconds) + 1 - seconds;
}

}  // namespace puzzle
