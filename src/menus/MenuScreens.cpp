/*
 * Pairs the five menu screens' shared names with the functions that build them, so that other code
 * can open a screen by name alone.
 */
#include "menus/MenuScreens.h"

#include "shell/ScreenNames.h"

namespace menus {

void registerScreens(platform::ScreenRegistry& registry) {
  namespace screens = shell::screens;
  registry.add(std::string(screens::inicio), inicioScreen);
  registry.add(std::string(screens::selectLevel), selectLevelScreen);
  registry.add(std::string(screens::records), recordsScreen);
  registry.add(std::string(screens::settings), settingsScreen);
  registry.add(std::string(screens::privacy), privacyScreen);
}

}  // namespace menus
