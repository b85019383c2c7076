/*
 * Formats times given in seconds as clock text.
 */
#include "memory/ClockText.h"

#include <cmath>
#include <cstdio>

namespace memory {

std::string countdownText(float secondsLeft) {
  // Each part is floored first because "%.0f" rounds: 75.9 shows as 01:15, not 01:16.
  const float minutes = std::floor(secondsLeft / 60);
  const float seconds = std::floor(secondsLeft - minutes * 60);
  char text[32];
  std::snprintf(text, sizeof text, "%02.0f:%02.0f", minutes, seconds);
  return text;
}

std::string elapsedText(float time) {
  const float minutes = std::floor(time / 60);
  const float seconds = std::floor(time - minutes * 60);
  // What is left after whole minutes and seconds, in thousandths: 75.25 gives 01:15.250.
  const float milliseconds = std::floor((time - minutes * 60 - seconds) * 1000);
  char text[40];
  std::snprintf(text, sizeof text, "%02.0f:%02.0f.%03.0f", minutes, seconds, milliseconds);
  return text;
}

}  // namespace memory
