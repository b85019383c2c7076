#include "platform/headless/HeadlessFrontEnd.h"

#include <cmath>

namespace platform::headless {

void HeadlessFrontEnd::frame() {
  InputFrame input = next_;
  for (const auto& [id, touch] : touches_) input.touches.push_back(touch);
  engine_.frame(step_, input);

  // What happened this frame is over; a held button and lifted fingers stay as they are.
  next_.mouse.down = false;
  next_.mouse.up = false;
  next_.back = false;
  next_.undo = false;
  next_.redo = false;
  std::erase_if(touches_, [](const auto& entry) {
    return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Cancelled;
  });
  for (auto& [id, touch] : touches_) touch.phase = TouchPhase::Stationary;
}

void HeadlessFrontEnd::run(double seconds) {
  // Rounds to the nearest whole frame: at 60 frames a second, 0.5 seconds is 30 frames, and 0
  // still gives one.
  const auto frames = std::max<long>(1, std::lround(seconds / step_));
  for (long i = 0; i < frames && running(); ++i) frame();
}

void HeadlessFrontEnd::mouseDown(Vec2 position) {
  next_.mouse.position = position;
  next_.mouse.down = true;
  next_.mouse.held = true;
}

void HeadlessFrontEnd::mouseMove(Vec2 position) { next_.mouse.position = position; }

// A press and release queued before the same frame reach the engine together, with down and up
// both set and held false.
void HeadlessFrontEnd::mouseUp(Vec2 position) {
  next_.mouse.position = position;
  next_.mouse.up = true;
  next_.mouse.held = false;
}

void HeadlessFrontEnd::touchEvent(int id, Vec2 position, TouchPhase phase) {
  Touch& touch = touches_[id];
  touch.id = id;
  touch.position = position;
  // A finger that began this frame stays "began" even if it also moved.
  if (!(touch.phase == TouchPhase::Began && phase == TouchPhase::Moved)) touch.phase = phase;
}

void HeadlessFrontEnd::touchBegin(int id, Vec2 position) {
  // Drops what is left under this id, so that the new finger starts from a fresh Touch.
  touches_.erase(id);
  touchEvent(id, position, TouchPhase::Began);
}
void HeadlessFrontEnd::touchMove(int id, Vec2 position) {
  // touchEvent would create an entry for an unknown id, so a move, end or cancel of a finger that
  // is not down has to be dropped before it.
  if (touches_.count(id)) touchEvent(id, position, TouchPhase::Moved);
}
void HeadlessFrontEnd::touchEnd(int id, Vec2 position) {
  if (touches_.count(id)) touchEvent(id, position, TouchPhase::Ended);
}
void HeadlessFrontEnd::touchCancel(int id, Vec2 position) {
  if (touches_.count(id)) touchEvent(id, position, TouchPhase::Cancelled);
}

}  // namespace platform::headless
