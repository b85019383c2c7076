/*
 * Fills one registry by passing it in turn to the shell, the menus and the memory game.
 */
#include "app/AllScreens.h"

#include "memory/MemoryScreens.h"
#include "menus/MenuScreens.h"
#include "shell/StartupScreen.h"

namespace app {

platform::ScreenRegistry allScreens() {
  platform::ScreenRegistry registry;
  shell::registerScreens(registry);
  menus::registerScreens(registry);
  memory::registerScreens(registry);
  return registry;
}

}  // namespace app
