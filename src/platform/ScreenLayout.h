#pragma once

#include <functional>
#include <utility>

#include "platform/Behaviour.h"

namespace platform {

// The one function that places a screen's elements from the canvas size.
// The screen's opening calls it, and so does every change of the window's
// size, so a turned phone gets the layout the screen would open with.
class ScreenLayout : public BehaviourOf<ScreenLayout> {
 public:
  using Arrange = std::function<void(Vec2 canvas)>;
  explicit ScreenLayout(Arrange arrange) : arrange_(std::move(arrange)) {}
  void arrange(Vec2 canvas) const { arrange_(canvas); }

 private:
  Arrange arrange_;
};

// Lays the screen out now, from the canvas the tree has, and again at every resize.
void layOutFromCanvas(Element root, Engine& engine, ScreenLayout::Arrange arrange);

}  // namespace platform
