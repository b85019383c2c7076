#pragma once

#include "platform/Media.h"

namespace platform {
class Engine;
}

namespace shell {

// Plays a sound effect unless the player switched sound off in the settings.
void playEffect(platform::Engine& engine, const platform::Sound& sound);

}  // namespace shell
