/*
 * Builds the first screen around one element named "GameManager", the name that
 * GameManager::start() looks up to keep it across loads.
 */
#include "shell/StartupScreen.h"

#include "shell/GameManager.h"
#include "shell/ScreenNames.h"

namespace shell {

void startupScreen(platform::Element root, platform::Engine&) {
  root.addChild("GameManager").setTransform(platform::RectTransform::stretched()).addBehaviour<GameManager>();
}

void registerScreens(platform::ScreenRegistry& registry) {
  registry.add(std::string(screens::startup), startupScreen);
}

}  // namespace shell
