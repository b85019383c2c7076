/*
 * Declares the builders of the five menu screens, which fill the root element they are given, and
 * the function that enters them in a registry.
 */
#pragma once

#include "platform/Engine.h"

namespace menus {

// The designs of the menu screens.
void inicioScreen(platform::Element root, platform::Engine& engine);
void selectLevelScreen(platform::Element root, platform::Engine& engine);
void recordsScreen(platform::Element root, platform::Engine& engine);
void settingsScreen(platform::Element root, platform::Engine& engine);
void privacyScreen(platform::Element root, platform::Engine& engine);

void registerScreens(platform::ScreenRegistry& registry);

}  // namespace menus
