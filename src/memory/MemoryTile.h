#pragma once

#include "platform/Behaviour.h"

namespace memory {

class MemoryGame;

// One card: a tap turns it face up; once its turn has played it reports
// itself to the game, which decides about pairs.
class MemoryTile : public platform::BehaviourOf<MemoryTile> {
 public:
  int pairIndex = 0;

  void start() override;
  // The card's tap. Ignored while the card turns, and while it lies face up:
  // a card already reported is never reported twice.
  void flip();
  bool canFlip() const { return canFlip_; }

 private:
  platform::Sequence flipTile();
  MemoryGame* game();

  MemoryGame* memoryGame = nullptr;
  bool canFlip_ = true;
};

}  // namespace memory
