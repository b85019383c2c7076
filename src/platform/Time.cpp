#include "platform/Time.h"

#include <algorithm>

namespace platform {

void Time::beginFrame(double realSeconds) {
  const double real = std::clamp(realSeconds, 0.0, kMaxFrameSeconds);
  realTime_ += std::max(realSeconds, 0.0);
  frameTime_ = real * timeScale_;
  gameTime_ += frameTime_;
  ++frameCount_;
}

}  // namespace platform
