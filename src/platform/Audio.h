#pragma once

#include "platform/Media.h"

namespace platform {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(const Sound& sound) = 0;  // once, over whatever plays
};

// For runs without a sound device, such as the automation mode.
class SilentAudio final : public Audio {
 public:
  void play(const Sound&) override {}
};

}  // namespace platform
