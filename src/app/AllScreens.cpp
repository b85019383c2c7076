#include "app/AllScreens.h"

#include "menus/InicioScreen.h"
#include "shell/StartupScreen.h"

namespace app {

platform::ScreenRegistry allScreens() {
  platform::ScreenRegistry registry;
  shell::registerScreens(registry);
  menus::registerScreens(registry);
  return registry;
}

}  // namespace app
