#include "tictactoe/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tictactoe {

std::string clockText(double seconds) {
  // Whole seconds first: minutes and seconds then never disagree at a
  // minute's edge, as two roundings of a float can.
  const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::floor(std::min(seconds, 1e12))) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}

}  // namespace tictactoe
