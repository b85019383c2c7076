#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace platform::sdl {

using SoundPaths = std::function<std::filesystem::path(std::string_view name)>;

// One-shot WAV sounds through SDL's own audio device, mixed by the game:
// three short effects need no codec library loaded at start-up. Without an
// audio device the game stays silent, with one error line.
std::unique_ptr<Audio> makeDeviceAudio(SoundPaths soundPaths, Log& log);

}  // namespace platform::sdl
