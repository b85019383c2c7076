#pragma once

#include "platform/Behaviour.h"

namespace standin {

inline constexpr const char* kLeaderboard = "StandIn";
inline constexpr int kWinningScore = 42;

// A puzzle of one move: "botonWin" wins it, submitting its score; the back
// key goes home.
class StandInPuzzle : public platform::BehaviourOf<StandInPuzzle> {
 public:
  platform::Element botonWin;
  void start() override;
  void update() override;
};

void standInScreen(platform::Element root, platform::Engine& engine);

}  // namespace standin
