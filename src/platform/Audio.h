#pragma once

#include <limits>

#include "platform/Media.h"

namespace platform {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(const Sound& sound) = 0;  // once, over whatever plays
  // Asked before the loop sleeps: a device that has been quiet for a while
  // is let go, so that a still screen wakes nothing. The seconds after which
  // to ask again; infinity when nothing is open.
  virtual double rest() { return std::numeric_limits<double>::infinity(); }
};

// For runs without a sound device, such as the automation mode.
class SilentAudio final : public Audio {
 public:
  void play(const Sound&) override {}
};

}  // namespace platform
