#pragma once

#include "platform/Behaviour.h"

namespace memory {

// The ladder's end panel offers the next level after a win, and after a
// loss, when the retry with a video is on offer, a new ladder instead.
class LadderEndChoice : public platform::BehaviourOf<LadderEndChoice> {
 public:
  LadderEndChoice(platform::Element retry, platform::Element nextLevel, platform::Element playAgain)
      : retry_(retry), nextLevel_(nextLevel), playAgain_(playAgain) {}
  void update() override {
    const bool lost = retry_.activeSelf();
    nextLevel_.setActive(!lost);
    playAgain_.setActive(lost);
  }

 private:
  platform::Element retry_;
  platform::Element nextLevel_;
  platform::Element playAgain_;
};

}  // namespace memory
