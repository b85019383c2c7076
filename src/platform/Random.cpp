#include "platform/Random.h"

namespace platform {

int Random::range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  std::uniform_int_distribution<std::uint32_t> pick(0, span - 1);
  return static_cast<int>(min + static_cast<std::int64_t>(pick(engine_)));
}

float Random::range(float min, float max) {
  // Dividing by the largest raw value makes both ends reachable.
  const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace platform
