#pragma once

#include <optional>

#include "sliding/Point.h"

namespace sliding {

// A drag of a tile toward its free neighbour: the step to it (+1 right, −1
// left, +size down, −size up), where the pointer and the tile were when the
// press began, and how far one slot is from the next (cell plus spacing).
struct Drag {
  int step = 1;
  Point pointerStart;
  Point tileStart;
  float reachX = 0;
  float reachY = 0;
};

// Where the tile stands for this pointer position: it follows the pointer
// along its one axis, between its own slot and the free one. Nothing when
// the pointer is across the other axis, on the wrong side or past the free
// slot: the tile then stays where it was last placed.
std::optional<Point> heldPosition(const Drag& drag, Point pointer);

}  // namespace sliding
