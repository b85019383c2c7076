#pragma once

#include "platform/Engine.h"

namespace shell {

// The first screen: it holds the GameManager, which opens the main menu.
void startupScreen(platform::Element root, platform::Engine& engine);

void registerScreens(platform::ScreenRegistry& registry);

}  // namespace shell
