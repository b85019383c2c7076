#pragma once

#include <map>

#include "platform/Element.h"
#include "platform/Input.h"

namespace platform {

class ElementTree;

// Turns each frame's presses, moves and releases into events on elements:
// a button clicks on a release over the same button while interactable; a
// drag handler gets begin once the pointer has moved a few units, then every
// move, then the end; a slider follows the pointer along its width.
class PointerDispatch {
 public:
  static constexpr float kDragThreshold = 10;

  void dispatch(const InputFrame& frame, ElementTree& tree);

 private:
  struct Pointer {
    Element target;
    Vec2 pressedAt;
    bool dragging = false;
  };
  static constexpr int kMouse = -1;

  void press(int id, Vec2 position, ElementTree& tree);
  void move(int id, Vec2 position);
  void release(int id, Vec2 position, ElementTree& tree, bool cancelled);

  std::map<int, Pointer> pointers_;
  Vec2 lastMouse_;
};

}  // namespace platform
