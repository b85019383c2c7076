#pragma once

#include "platform/Behaviour.h"

namespace sudoku {

// The place a number lives in the panel. While the number is away (showing
// its drop, or gliding back) a drag that starts on its place takes it up,
// so a quick player never presses an empty slot for nothing.
class NumberSlot : public platform::BehaviourOf<NumberSlot>, public platform::DragHandler {
 public:
  platform::Element number;  // the number element it holds

  void beginDrag(platform::Vec2 position) override;
  void drag(platform::Vec2 position) override;
  void endDrag(platform::Vec2 position) override;
  void cancelDrag(platform::Vec2 position) override;

 private:
  platform::DragHandler* handler() const;
  bool carrying = false;
};

}  // namespace sudoku
