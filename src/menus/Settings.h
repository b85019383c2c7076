#pragma once

#include <string_view>

#include "platform/Behaviour.h"

namespace shell {
class GameManager;
}

namespace menus {

// "Settings": sound, card animations, language and the way to the privacy
// screen. Every change goes through the GameManager, which stores it and
// loads this screen again, so the screen always shows what is stored.
class Settings : public platform::BehaviourOf<Settings> {
 public:
  platform::Element botonBack;
  platform::Element botonSound;
  platform::Element botonPrivacy;
  platform::Element botonEN;
  platform::Element botonES;
  platform::Element botonFR;
  platform::Element botonDE;
  platform::Element botonIT;
  platform::Element botonPT;
  platform::Element botonAnimaciones;
  platform::Element tituloSettings;
  // How the button of the language the screen shows stands out: its picture,
  // its label's colour, and its child of this name shown.
  platform::Picture chosenPicture;
  platform::Color chosenInk{1, 1, 1, 1};
  static constexpr std::string_view kChosenMark = "chosenMark";

  void start() override;
  void update() override;

 private:
  shell::GameManager* gameManager = nullptr;
};

// The privacy button's label: nine codes have their own, others "Data Privacy".
std::string_view privacyButtonLabel(std::string_view code);

}  // namespace menus
