#include "platform/sdl/DeviceAudio.h"

#include <SDL.h>

#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "platform/sdl/SoundMixer.h"

namespace platform::sdl {

namespace {

// A device left open wakes its thread every few milliseconds, sound or not:
// it opens with the first sound and closes after a few quiet seconds.
constexpr double kQuietSecondsBeforeClosing = 5;
constexpr int kRate = 44100;
constexpr Uint16 kFrames = 1024;

double secondsNow() { return static_cast<double>(SDL_GetTicks64()) / 1000; }

class DeviceAudio final : public Audio {
 public:
  DeviceAudio(SoundPaths soundPaths, Log& log);
  ~DeviceAudio() override;
  DeviceAudio(const DeviceAudio&) = delete;
  DeviceAudio& operator=(const DeviceAudio&) = delete;

  void play(const Sound& sound) override;
  double rest() override;

 private:
  static void fill(void* self, Uint8* stream, int bytes);
  bool ensureOpen();
  void close();
  std::shared_ptr<const Samples> load(const std::string& name);

  SoundPaths soundPaths_;
  Log& log_;
  bool systemUp_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  bool failed_ = false;  // said once; no device to try again
  double lastHeard_ = 0;
  SoundMixer mixer_;  // shared with the device's thread, under its lock
  std::map<std::string, std::shared_ptr<const Samples>, std::less<>> sounds_;  // null: could not load
};

// The sound system is set up at once, before any other thread runs: it may
// start a sound server, and a process forked while threads work can hang.
DeviceAudio::DeviceAudio(SoundPaths soundPaths, Log& log) : soundPaths_(std::move(soundPaths)), log_(log) {
  systemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (systemUp_) return;
  log_.error(std::string("No sound: ") + SDL_GetError());
  failed_ = true;
}

DeviceAudio::~DeviceAudio() {
  close();
  if (systemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceAudio::fill(void* self, Uint8* stream, int bytes) {
  auto& mixer = static_cast<DeviceAudio*>(self)->mixer_;
  mixer.mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

bool DeviceAudio::ensureOpen() {
  if (device_ != 0 || failed_) return device_ != 0;
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kFrames;
  wanted.callback = &DeviceAudio::fill;
  wanted.userdata = this;
  // The device converts from this format itself, whatever it runs at.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
  if (device_ == 0) {
    log_.error(std::string("No sound: ") + SDL_GetError());
    failed_ = true;
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void DeviceAudio::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  mixer_.stopAll();
}

// The file's samples as the device takes them: 16-bit stereo at its rate.
std::shared_ptr<const Samples> DeviceAudio::load(const std::string& name) {
  SDL_AudioSpec file{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(soundPaths_(name).c_str(), &file, &data, &length) == nullptr) {
    log_.error("Cannot play sound \"" + name + "\": " + SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, file.format, file.channels, file.freq, spec_.format, spec_.channels, spec_.freq) <
      0) {
    log_.error("Cannot play sound \"" + name + "\": " + SDL_GetError());
    SDL_FreeWAV(data);
    return nullptr;
  }
  std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
  std::memcpy(bytes.data(), data, length);
  SDL_FreeWAV(data);
  convert.buf = bytes.data();
  convert.len = static_cast<int>(length);
  if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
    log_.error("Cannot play sound \"" + name + "\": " + SDL_GetError());
    return nullptr;
  }
  const std::size_t converted = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
  auto samples = std::make_shared<Samples>(converted / sizeof(std::int16_t));
  std::memcpy(samples->data(), bytes.data(), samples->size() * sizeof(std::int16_t));
  return samples;
}

void DeviceAudio::play(const Sound& sound) {
  if (!sound.valid() || !ensureOpen()) return;
  auto it = sounds_.find(sound.name);
  if (it == sounds_.end()) it = sounds_.emplace(sound.name, load(sound.name)).first;
  if (it->second) {
    SDL_LockAudioDevice(device_);
    mixer_.start(it->second);
    SDL_UnlockAudioDevice(device_);
  }
  lastHeard_ = secondsNow();
}

double DeviceAudio::rest() {
  if (device_ == 0) return std::numeric_limits<double>::infinity();
  const double now = secondsNow();
  SDL_LockAudioDevice(device_);
  const bool playing = mixer_.playing();
  SDL_UnlockAudioDevice(device_);
  if (playing) lastHeard_ = now;
  const double quiet = now - lastHeard_;
  if (quiet < kQuietSecondsBeforeClosing) return kQuietSecondsBeforeClosing - quiet;
  close();
  return std::numeric_limits<double>::infinity();
}

}  // namespace

std::unique_ptr<Audio> makeDeviceAudio(SoundPaths soundPaths, Log& log) {
  return std::make_unique<DeviceAudio>(std::move(soundPaths), log);
}

}  // namespace platform::sdl
