#pragma once

#include <map>

#include "platform/Element.h"
#include "platform/Input.h"

namespace platform {

class ElementTree;

// Turns each frame's presses, moves and releases into events on elements:
// a button clicks on a release over the same button while interactable; a
// drag handler gets begin once the pointer has moved a few units, then every
// move, then the end; a slider's handle follows the pointer along the track,
// from where it was taken: a press on the handle leaves the value, a press
// beside it brings the handle's centre there.
class PointerDispatch {
 public:
  static constexpr float kDragThreshold = 10;

  void dispatch(const InputFrame& frame, ElementTree& tree);
  // Takes every pointer away, as the system does with a cancelled touch: a
  // drag gets its cancel, a pressed button lets go without a click, and a
  // pointer still held does nothing more until it is pressed again.
  void cancelAll(ElementTree& tree);

 private:
  struct Pointer {
    Element target;
    Vec2 pressedAt;
    Vec2 at;  // where it was last seen
    bool dragging = false;
    float grab = 0;  // on a slider: the pointer's x less the handle's centre
  };
  static constexpr int kMouse = -1;

  void press(int id, Vec2 position, ElementTree& tree);
  void move(int id, Vec2 position);
  void release(int id, Vec2 position, ElementTree& tree, bool cancelled);

  std::map<int, Pointer> pointers_;
  Vec2 lastMouse_;
};

}  // namespace platform
