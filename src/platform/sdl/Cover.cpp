#include "platform/sdl/Cover.h"

namespace platform::sdl {

bool Cover::hides(const SDL_Rect& rect) const {
  for (const auto& [command, r] : rects_) {
    if (static_cast<std::ptrdiff_t>(command) <= drawing_) continue;
    if (r.x <= rect.x && r.y <= rect.y && r.x + r.w >= rect.x + rect.w && r.y + r.h >= rect.y + rect.h) return true;
  }
  return false;
}

}  // namespace platform::sdl
