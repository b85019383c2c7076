#pragma once

#include "platform/GameCatalogue.h"

namespace app {

// The whole program's screens and facts: the start-up screen and the menus,
// then every game declared in the build.
platform::GameCatalogue allGames();

// The games declared in the build with zelquor_game(); the build writes it.
void registerDeclaredGames(platform::GameCatalogue& catalogue);

}  // namespace app
