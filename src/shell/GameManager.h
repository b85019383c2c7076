#pragma once

#include <string>
#include <string_view>

#include "platform/Behaviour.h"

namespace shell {

// The one object that lives for the whole run. At start-up it fills the
// first-run defaults and opens the main menu; afterwards the menus call it
// to start games, change screens and flip settings.
class GameManager : public platform::BehaviourOf<GameManager> {
 public:
  void start() override;

  void nivelEasy() { playFixedDifficulty(1); }
  void nivelMedium() { playFixedDifficulty(2); }
  void nivelHard() { playFixedDifficulty(3); }
  void nivelVeryhard() { playFixedDifficulty(4); }
  void selectLevel();
  void nivelExtraNew();
  void nivelExtraContinue();
  void cambiarEscena(std::string_view nombreEscena);
  void cambiarIdioma(std::string_view idioma);
  void cambiarSonido();
  void cambiarAnimaciones();
  void LoginResult(bool success);

 private:
  void playFixedDifficulty(int nivel);
  // Stores "off" when the switch reads "on", otherwise "on"; returns the new value.
  std::string toggle(std::string_view key);
  // Stores the value when the key is absent; says whether it did.
  bool fillDefault(std::string_view key, std::string_view value);
};

}  // namespace shell
