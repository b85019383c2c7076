#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace shell {
class GameManager;
}

namespace menus {

// "Records": the best time of each difficulty and the best ladder result,
// as the memory game stored them.
class Records : public platform::BehaviourOf<Records> {
 public:
  platform::Element botonBack;
  platform::Element TimeEasy;
  platform::Element TimeMedium;
  platform::Element TimeHard;
  platform::Element TimeVeryHard;
  platform::Element TimeExtra;
  platform::Element tituloScores;
  platform::Element imagenEasy;
  platform::Element imagenMedium;
  platform::Element imagenHard;
  platform::Element imagenVeryHard;
  platform::Element imagenExtra;

  void start() override;
  void update() override;

 private:
  shell::GameManager* gameManager = nullptr;
  std::string txtRecord1;  // the score caption, a line break first
  std::string txtRecord2;  // the level caption
};

}  // namespace menus
