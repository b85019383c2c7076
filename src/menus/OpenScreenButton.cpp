/*
 * Looks for its screen in the registry once, at the start, but for the GameManager anew at each
 * tap.
 */
#include "menus/OpenScreenButton.h"

#include "platform/Engine.h"
#include "shell/GameManager.h"

namespace menus {

void OpenScreenButton::start() {
  if (screens().registry().find(screen_) == nullptr) {
    element().setActive(false);
    return;
  }
  element().onClick(guard([this](platform::Element) {
    if (auto* manager = engine().tree().findBehaviour<shell::GameManager>()) manager->cambiarEscena(screen_);
  }));
}

}  // namespace menus
