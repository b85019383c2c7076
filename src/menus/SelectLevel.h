#pragma once

#include "platform/Behaviour.h"

namespace shell {
class GameManager;
}

namespace menus {

// "SelectLevel": a saved extra ladder can be continued at its level, or a
// new one started.
class SelectLevel : public platform::BehaviourOf<SelectLevel> {
 public:
  platform::Element botonBack;
  platform::Element botonNew;
  platform::Element botonContinue;
  platform::Element titulo;

  void start() override;
  void update() override;

 private:
  shell::GameManager* gameManager = nullptr;
};

}  // namespace menus
