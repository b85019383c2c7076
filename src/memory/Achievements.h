#pragma once

#include <vector>

#include "platform/GameCatalogue.h"

namespace memory {

// What the player's profile awards for the memory game's results.
std::vector<platform::AchievementInfo> achievements();

}  // namespace memory
