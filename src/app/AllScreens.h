#pragma once

#include "platform/Screens.h"

namespace app {

// Every screen of the game, by name.
platform::ScreenRegistry allScreens();

}  // namespace app
