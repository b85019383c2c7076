/*
 * Filters each frame's input before the game reads it, remembering between frames which touch ids,
 * and whether the mouse press, began outside the area.
 */
#include "platform/InputGate.h"

namespace platform {

namespace {

bool lifts(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

}  // namespace

InputFrame InputGate::pass(const InputFrame& frame, const PlayArea& area) {
  InputFrame passed;
  passed.back = frame.back;
  passed.undo = frame.undo;
  passed.redo = frame.redo;
  for (const Touch& touch : frame.touches) {
    if (touch.phase == TouchPhase::Began && !area.contains(touch.position)) droppedTouches_.insert(touch.id);
    // Read before the erase, so a dropped finger's lift is dropped too, yet its id is free for a
    // later press.
    const bool dropped = droppedTouches_.contains(touch.id);
    if (dropped && lifts(touch.phase)) droppedTouches_.erase(touch.id);
    if (!dropped) passed.touches.push_back(touch);
  }

  passed.mouse = frame.mouse;
  if (frame.mouse.down && !area.contains(frame.mouse.position)) droppingMouse_ = true;
  if (!droppingMouse_) return passed;
  // Only the buttons are cleared, on the releasing frame too; the position still passes.
  passed.mouse.down = passed.mouse.held = passed.mouse.up = false;
  // Released, or the press ended unseen (the window lost the button).
  if (frame.mouse.up || !frame.mouse.held) droppingMouse_ = false;
  return passed;
}

}  // namespace platform
