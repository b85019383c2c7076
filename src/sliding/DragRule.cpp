/*
 * Works out where a dragged tile stands from the drag's starting points and the pointer, keeping
 * no state between calls. The sign and size of the step choose the axis and the side on which the
 * pointer may be.
 */
#include "sliding/DragRule.h"

#include <cmath>

namespace sliding {

namespace {

bool within(float value, float low, float high) { return low <= value && value <= high; }

}  // namespace

std::optional<Point> heldPosition(const Drag& drag, Point pointer) {
  const Point& start = drag.pointerStart;
  const float dx = std::abs(pointer.x - start.x);
  const float dy = std::abs(pointer.y - start.y);
  const bool alongRow = drag.step == 1 || drag.step == -1;
  if (alongRow) {
    // Equal distances count for neither axis, so a pointer still on its starting point gives
    // nothing.
    if (!(dx > dy)) return std::nullopt;
    // With a start at x 100 and a reach of 110, step 1 accepts 100 to 210.
    const bool allowed = drag.step == 1 ? within(pointer.x, start.x, start.x + drag.reachX)
                                        : within(pointer.x, start.x - drag.reachX, start.x);
    if (!allowed) return std::nullopt;
    return Point{drag.tileStart.x + (pointer.x - start.x), drag.tileStart.y};
  }
  if (!(dx < dy)) return std::nullopt;
  // Slots are counted from the top while y grows upward: down is a smaller y.
  const bool allowed = drag.step > 0 ? within(pointer.y, start.y - drag.reachY, start.y)
                                     : within(pointer.y, start.y, start.y + drag.reachY);
  if (!allowed) return std::nullopt;
  return Point{drag.tileStart.x, drag.tileStart.y + (pointer.y - start.y)};
}

}  // namespace sliding
