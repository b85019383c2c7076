#pragma once

#include <set>

#include "platform/Input.h"
#include "platform/PlayArea.h"

namespace platform {

// Keeps presses outside the play area from the game: a finger or mouse
// press that lands beside it is dropped with everything it does until it
// lifts. A press that began inside is followed anywhere, so a drag may
// leave the play area and still end.
class InputGate {
 public:
  InputFrame pass(const InputFrame& frame, const PlayArea& area);

 private:
  std::set<int> droppedTouches_;
  bool droppingMouse_ = false;
};

}  // namespace platform
