/*
 * Tests rectangles against those of later commands, skipping any at or before drawing_.
 */
#include "platform/sdl/Cover.h"

namespace platform::sdl {

bool Cover::hides(const SDL_Rect& rect) const {
  for (const auto& [command, r] : rects_) {
    if (static_cast<std::ptrdiff_t>(command) <= drawing_) continue;
    // One rectangle must cover everything; two halves together do not count.
    if (r.x <= rect.x && r.y <= rect.y && r.x + r.w >= rect.x + rect.w && r.y + r.h >= rect.y + rect.h) return true;
  }
  return false;
}

Cover Cover::within(const SDL_Rect& area) const {
  // The copy's drawing_ stays -1, so every rectangle kept counts.
  Cover local;
  for (const auto& [command, r] : rects_) {
    if (static_cast<std::ptrdiff_t>(command) <= drawing_) continue;
    if (r.x < area.x + area.w && area.x < r.x + r.w && r.y < area.y + area.h && area.y < r.y + r.h) {
      local.rects_.emplace_back(command, r);
    }
  }
  return local;
}

}  // namespace platform::sdl
