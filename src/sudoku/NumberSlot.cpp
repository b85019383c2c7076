#include "sudoku/NumberSlot.h"

#include "sudoku/DragNumber.h"

namespace sudoku {

platform::DragHandler* NumberSlot::handler() const { return carrying ? number.behaviour<DragNumber>() : nullptr; }

void NumberSlot::beginDrag(platform::Vec2 position) {
  // A number still hidden by the panel's reveal is not there to take.
  carrying = number.visible();
  if (auto* target = handler()) target->beginDrag(position);
}

void NumberSlot::drag(platform::Vec2 position) {
  if (auto* target = handler()) target->drag(position);
}

void NumberSlot::endDrag(platform::Vec2 position) {
  if (auto* target = handler()) target->endDrag(position);
  carrying = false;
}

void NumberSlot::cancelDrag(platform::Vec2 position) {
  if (auto* target = handler()) target->cancelDrag(position);
  carrying = false;
}

}  // namespace sudoku
