#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

namespace platform::sdl {

namespace {

class MixerAudio final : public Audio {
 public:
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

MixerAudio::MixerAudio(SoundPaths soundPaths, Log& log) : soundPaths_(std::move(soundPaths)), log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.error(std::string("No sound: ") + SDL_GetError());
    return;
  }
  Mix_AllocateChannels(16);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
}

void MixerAudio::play(const Sound& sound) {
  if (!open_ || !sound.valid()) return;
  auto it = chunks_.find(sound.name);
  if (it == chunks_.end()) {
    Mix_Chunk* chunk = Mix_LoadWAV(soundPaths_(sound.name).c_str());
    if (chunk == nullptr) log_.error("Cannot play sound \"" + sound.name + "\": " + Mix_GetError());
    it = chunks_.emplace(sound.name, chunk).first;
  }
  if (it->second) Mix_PlayChannel(-1, it->second, 0);
}

}  // namespace

std::unique_ptr<Audio> makeMixerAudio(SoundPaths soundPaths, Log& log) {
  return std::make_unique<MixerAudio>(std::move(soundPaths), log);
}

}  // namespace platform::sdl
