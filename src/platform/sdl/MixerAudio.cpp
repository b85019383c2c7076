#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>
#include <map>
#include <string>

namespace platform::sdl {

namespace {

// A device left open wakes its thread every few milliseconds, sound or not:
// it opens with the first sound and closes after a few quiet seconds.
constexpr double kQuietSecondsBeforeClosing = 5;

double secondsNow() { return static_cast<double>(SDL_GetTicks64()) / 1000; }

class MixerAudio final : public Audio {
 public:
  MixerAudio(SoundPaths soundPaths, Log& log);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void play(const Sound& sound) override;
  double rest() override;

 private:
  bool ensureOpen();
  void close();

  SoundPaths soundPaths_;
  Log& log_;
  bool systemUp_ = false;
  bool open_ = false;
  bool failed_ = false;  // said once; no device to try again
  double lastHeard_ = 0;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // null: could not load
};

// The sound system is set up at once, before any other thread runs: it may
// start a sound server, and a process forked while threads work can hang.
MixerAudio::MixerAudio(SoundPaths soundPaths, Log& log) : soundPaths_(std::move(soundPaths)), log_(log) {
  systemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (systemUp_) return;
  log_.error(std::string("No sound: ") + SDL_GetError());
  failed_ = true;
}

MixerAudio::~MixerAudio() {
  close();
  if (systemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::ensureOpen() {
  if (open_ || failed_) return open_;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.error(std::string("No sound: ") + SDL_GetError());
    failed_ = true;
    return false;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  return true;
}

// Chunks are made for the device's format, so they go with it.
void MixerAudio::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  Mix_CloseAudio();
  open_ = false;
}

void MixerAudio::play(const Sound& sound) {
  if (!sound.valid() || !ensureOpen()) return;
  auto it = chunks_.find(sound.name);
  if (it == chunks_.end()) {
    Mix_Chunk* chunk = Mix_LoadWAV(soundPaths_(sound.name).c_str());
    if (chunk == nullptr) log_.error("Cannot play sound \"" + sound.name + "\": " + Mix_GetError());
    it = chunks_.emplace(sound.name, chunk).first;
  }
  if (it->second) Mix_PlayChannel(-1, it->second, 0);
  lastHeard_ = secondsNow();
}

double MixerAudio::rest() {
  if (!open_) return std::numeric_limits<double>::infinity();
  const double now = secondsNow();
  if (Mix_Playing(-1) > 0) lastHeard_ = now;
  const double quiet = now - lastHeard_;
  if (quiet < kQuietSecondsBeforeClosing) return kQuietSecondsBeforeClosing - quiet;
  close();
  return std::numeric_limits<double>::infinity();
}

}  // namespace

std::unique_ptr<Audio> makeMixerAudio(SoundPaths soundPaths, Log& log) {
  return std::make_unique<MixerAudio>(std::move(soundPaths), log);
}

}  // namespace platform::sdl
