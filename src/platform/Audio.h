#pragma once

#include "platform/Media.h"

namespace platform {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(const Sound& sound) = 0;  // once, over whatever plays
};

}  // namespace platform
