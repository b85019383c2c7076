#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one shared generator. Seeded from the clock, or from --seed so that a
// run can be reproduced.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // A value in [min, max): max is never drawn. An empty range gives min.
  int range(int min, int max);
  // A value in [min, max]: both ends can be drawn.
  float range(float min, float max);

  void reseed(std::uint32_t seed) { engine_.seed(seed); }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
