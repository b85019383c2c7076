#include "app/AllScreens.h"

#include "shell/StartupScreen.h"

namespace app {

platform::ScreenRegistry allScreens() {
  platform::ScreenRegistry registry;
  shell::registerScreens(registry);
  return registry;
}

}  // namespace app
