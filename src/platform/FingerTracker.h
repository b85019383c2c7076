#pragma once

#include <cstdint>
#include <map>

#include "platform/Input.h"

namespace platform {

// The fingers down on a screen, as a front end's events report them, turned
// into each frame's touches: small ids from 0, a finger that began this
// frame stays "began" even if it also moved, and an end wins over all.
class FingerTracker {
 public:
  // device: the platform's own id for the finger.
  void event(std::int64_t device, TouchPhase phase, Vec2 position);
  // Adds every finger still down to the frame, moved or not, and forgets
  // those that lifted.
  void report(InputFrame& input);

 private:
  int freeId() const;

  std::map<std::int64_t, Touch> fingers_;
};

}  // namespace platform
