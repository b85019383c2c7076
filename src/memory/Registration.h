#pragma once

#include "platform/GameCatalogue.h"

namespace memory {

// The memory game's two screens, its leaderboards and its achievements.
void registerGame(platform::GameCatalogue& catalogue);

}  // namespace memory
