#include "platform/Time.h"

#include <algorithm>

namespace platform {

void Time::setHidden(bool hidden) {
  hidden_ = hidden;
  if (hidden) hiddenSinceLastFrame_ = true;
}

void Time::beginFrame(double realSeconds, double restedSeconds) {
  realTime_ += std::max(realSeconds, 0.0);
  ++frameCount_;
  const bool stoodStill = hiddenSinceLastFrame_;
  hiddenSinceLastFrame_ = hidden_;
  if (stoodStill) {
    frameTime_ = 0;
    return;
  }
  const double rested = std::clamp(restedSeconds, 0.0, std::max(realSeconds, 0.0));
  const double real = std::clamp(realSeconds - rested, 0.0, kMaxFrameSeconds) + rested;
  frameTime_ = real * timeScale_;
  gameTime_ += frameTime_;
}

}  // namespace platform
