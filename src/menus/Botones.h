#pragma once

#include "platform/Behaviour.h"

namespace shell {
class GameManager;
}

namespace menus {

// The main menu, "Inicio": starts the memory games and the extra ladder,
// opens the records and settings, signs in to game services and shows their
// views; the back key quits.
class Botones : public platform::BehaviourOf<Botones> {
 public:
  platform::Element botonEasy;
  platform::Element botonMedium;
  platform::Element botonHard;
  platform::Element botonVeryHard;
  platform::Element botonExtra;
  platform::Element botonRecords;
  platform::Element botonSettings;
  platform::Element botonGameServices;
  platform::Element botonMarcadores;
  platform::Element botonLogros;
  platform::Element titulo;

  void start() override;
  void update() override;

  void LoginGameServices();
  void LoginResultButton(bool success);
  void MostrarMarcadores();
  void MostrarLogros();

 private:
  shell::GameManager* gameManager = nullptr;
};

}  // namespace menus
