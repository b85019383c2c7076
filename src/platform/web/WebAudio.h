#pragma once

#include "platform/Audio.h"

namespace platform::web {

// Sounds through the page's Web Audio, from the same WAV files as the desktop.
class WebAudio final : public Audio {
 public:
  void play(const Sound& sound) override;
};

}  // namespace platform::web
