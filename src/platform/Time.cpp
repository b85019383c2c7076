/*
 * Advances the game, real and frame clocks by one frame.
 */
#include "platform/Time.h"

#include <algorithm>

namespace platform {

void Time::beginFrame(double realSeconds, double restedSeconds) {
  const double rested = std::clamp(restedSeconds, 0.0, std::max(realSeconds, 0.0));
  // With 0.5 real seconds, 0.3 of them rested, the other 0.2 is capped to 0.1, so 0.4 counts.
  const double real = std::clamp(realSeconds - rested, 0.0, kMaxFrameSeconds) + rested;
  realTime_ += std::max(realSeconds, 0.0);
  frameTime_ = real * timeScale_;
  gameTime_ += frameTime_;
  ++frameCount_;
}

}  // namespace platform
