#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/Input.h"

namespace platform {

// The fingers down on a screen, as a front end's events report them, turned
// into each frame's touches: small ids from 0, a finger that began this
// frame stays "began" even if it also moved, and an end wins over all. A
// tap whose press and lift both come before one frame is seen as a press
// in that frame and a lift in the next, as a game reading touches needs.
class FingerTracker {
 public:
  // device: the platform's own id for the finger.
  void event(std::int64_t device, TouchPhase phase, Vec2 position);
  // Adds every finger still down to the frame, moved or not, and forgets
  // those that lifted.
  void report(InputFrame& input);
  // Whether the next frame has a lift to report, held back from this one.
  bool liftDue() const;

 private:
  int freeId() const;

  struct Finger {
    Touch touch;
    std::optional<TouchPhase> endNext;  // the lift of a finger that began this frame
  };
  std::map<std::int64_t, Finger> fingers_;
};

}  // namespace platform
