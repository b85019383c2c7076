#pragma once

#include "platform/Engine.h"

namespace memory {

// "Memory game": a fixed difficulty; "Memory game levels": the extra ladder.
void memoryGameScreen(platform::Element root, platform::Engine& engine);
void memoryGameLevelsScreen(platform::Element root, platform::Engine& engine);

}  // namespace memory
