#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace platform::sdl {

// One-shot sounds through SDL_mixer. Without an audio device the game stays
// silent, with one error line.
class MixerAudio final : public Audio {
 public:
  using SoundPaths = std::function<std::filesystem::path(std::string_view name)>;
  MixerAudio(SoundPaths soundPaths, Log& log);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void play(const Sound& sound) override;

 private:
  SoundPaths soundPaths_;
  Log& log_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // null: could not load
};

}  // namespace platform::sdl
