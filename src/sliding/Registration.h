#pragma once

#include "platform/GameCatalogue.h"

namespace sliding {

// The sliding puzzle's screen.
void registerGame(platform::GameCatalogue& catalogue);

}  // namespace sliding
