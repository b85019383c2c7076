#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace menus {

// A shortcut to another screen through the GameManager; it hides itself
// while the game has no screen of that name.
class OpenScreenButton : public platform::BehaviourOf<OpenScreenButton> {
 public:
  explicit OpenScreenButton(std::string screen) : screen_(std::move(screen)) {}
  void start() override;

 private:
  std::string screen_;
};

}  // namespace menus
