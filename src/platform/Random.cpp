#include "platform/Random.h"

namespace platform {

// Drawn here rather than by std::uniform_int_distribution, whose draws
// differ from one standard library to another: a seed deals the same game
// on the desktop and in the browser. Raw values below 2^32 mod span are
// drawn again, so that every value of the span is as likely.
int Random::range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  const std::uint32_t tooLow = (0u - span) % span;
  std::uint32_t raw = static_cast<std::uint32_t>(engine_());
  while (raw < tooLow) raw = static_cast<std::uint32_t>(engine_());
  return static_cast<int>(min + static_cast<std::int64_t>(raw % span));
}

float Random::range(float min, float max) {
  // Dividing by the largest raw value makes both ends reachable.
  const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace platform
