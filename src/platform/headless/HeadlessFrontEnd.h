#pragma once

#include <map>

#include "platform/Engine.h"

namespace platform::headless {

// Runs the engine without a window: a fixed step per frame, with input that a
// test or a script queues for the next frame.
class HeadlessFrontEnd {
 public:
  static constexpr double kDefaultStep = 1.0 / 60;

  explicit HeadlessFrontEnd(Engine& engine, double step = kDefaultStep) : engine_(engine), step_(step) {}

  // One frame with the input queued since the last one.
  void frame();
  // Frames until the given simulated time has passed (at least one frame),
  // or until the game quits: quitting ends the loop after the frame.
  void run(double seconds);
  bool running() const { return !engine_.screens().quitting(); }
  double step() const { return step_; }

  // The mouse's primary button.
  void mouseDown(Vec2 position);
  void mouseMove(Vec2 position);
  void mouseUp(Vec2 position);
  // Fingers, by id.
  void touchBegin(int id, Vec2 position);
  void touchMove(int id, Vec2 position);
  void touchEnd(int id, Vec2 position);
  void touchCancel(int id, Vec2 position);
  void back() { next_.back = true; }
  // Ctrl+Z and Ctrl+Shift+Z.
  void undo() { next_.undo = true; }
  void redo() { next_.redo = true; }

 private:
  void touchEvent(int id, Vec2 position, TouchPhase phase);

  Engine& engine_;
  double step_;
  InputFrame next_;
  std::map<int, Touch> touches_;  // fingers down, with this frame's phase
};

}  // namespace platform::headless
