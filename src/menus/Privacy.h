#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace shell {
class GameManager;
}

namespace menus {

// "Privacy": asks whether the player's data may tailor adverts, and keeps the
// answer. The first answer ever given leads to the main menu, later ones back
// to the settings. The back key does nothing here: an answer is needed.
class Privacy : public platform::BehaviourOf<Privacy> {
 public:
  platform::Element botonAceptar;
  platform::Element botonRechazar;
  platform::Element botonTerms;
  platform::Element botonPrivacy;
  platform::Element titulo;
  platform::Element textoPrivacy1;
  platform::Element textoPrivacy2;
  platform::Element textoPrivacy3;

  void start() override;
  void setPrivacyConsent(std::string_view consent);

 private:
  shell::GameManager* gameManager = nullptr;
  std::string escena;
};

}  // namespace menus
