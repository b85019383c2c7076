#include "platform/sdl/MixerAudio.h"

namespace platform::sdl {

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

}  // namespace platform::sdl
