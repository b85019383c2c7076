#pragma once

#include <vector>

#include "platform/DrawList.h"

namespace platform {

// The boxes where the pixels of two frames' drawings may differ: the bounds,
// old and new, of every command that changed, came or went. Outside them
// both lists draw the same commands in the same order. Boxes that overlap or
// lie close are joined; many are joined into one.
std::vector<PixelBox> damageBetween(const DrawList& before, const DrawList& after);

// Keeps the last frame's drawing, so that the next one draws only what changed.
class DamageTracker {
 public:
  // Takes the frame's list and gives the boxes to draw again: all of the
  // output for the first list and after forget().
  std::vector<PixelBox> update(DrawList next);
  // What is on the output now.
  const DrawList& current() const { return current_; }
  // The output lost its pixels (a new window surface, an expose).
  void forget() { known_ = false; }

 private:
  DrawList current_;
  bool known_ = false;
};

}  // namespace platform
