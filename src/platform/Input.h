#pragma once

#include <vector>

#include "platform/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

// The primary mouse button this frame. Positions are in canvas units.
struct MouseState {
  Vec2 position;
  bool down = false;  // went down this frame
  bool held = false;
  bool up = false;  // went up this frame
};

// What a front end gathered since the last frame.
struct InputFrame {
  std::vector<Touch> touches;
  MouseState mouse;
  bool back = false;  // the back key went down: Escape, or the Android back key
  bool undo = false;  // Ctrl+Z went down
  bool redo = false;  // Ctrl+Shift+Z (or Ctrl+Y) went down
};

// The input of the current frame as the game reads it. While a modal view is
// open on the overlay the game sees no touches, no mouse buttons and no keys:
// the view takes them.
class Input {
 public:
  void begin(const InputFrame& frame, bool modalOpen);

  int touchCount() const { return static_cast<int>(game_.touches.size()); }
  const Touch& touch(int index) const { return game_.touches.at(static_cast<std::size_t>(index)); }
  bool mouseDown() const { return game_.mouse.down; }
  bool mouseHeld() const { return game_.mouse.held; }
  bool mouseUp() const { return game_.mouse.up; }
  Vec2 mousePosition() const { return game_.mouse.position; }
  bool backPressed() const { return game_.back; }
  bool undoPressed() const { return game_.undo; }
  bool redoPressed() const { return game_.redo; }

  // For the overlay's modal views.
  bool modalBackPressed() const { return modalBack_; }
  const InputFrame& raw() const { return raw_; }

 private:
  InputFrame raw_;
  InputFrame game_;
  bool modalBack_ = false;
};

}  // namespace platform
