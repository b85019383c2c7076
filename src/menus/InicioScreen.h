#pragma once

#include "platform/Engine.h"

namespace menus {

// The main menu's design.
void inicioScreen(platform::Element root, platform::Engine& engine);

void registerScreens(platform::ScreenRegistry& registry);

}  // namespace menus
