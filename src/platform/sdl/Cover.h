#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform::sdl {

// The opaque rectangles of a frame's commands: what a command drawn before
// them would put beneath them never shows, so it is not drawn at all.
class Cover {
 public:
  void clear() { rects_.clear(); }
  // The command at this place in the list hides this rectangle.
  void add(std::size_t command, const SDL_Rect& rect) { rects_.emplace_back(command, rect); }
  // From now on, only what the commands after this one hide counts; -1 for
  // what lies beneath them all.
  void drawing(std::ptrdiff_t command) { drawing_ = command; }

  // Whether a later command hides all of the rectangle.
  bool hides(const SDL_Rect& rect) const;
  // What later commands hide of the area alone, for the many rows drawn there.
  Cover within(const SDL_Rect& area) const;
  // Calls shown(begin, end) for each part of [begin, end) on row y that no
  // later command hides, left to right.
  template <class Shown>
  void forEachShown(int y, int begin, int end, Shown shown) const;

 private:
  std::vector<std::pair<std::size_t, SDL_Rect>> rects_;
  std::ptrdiff_t drawing_ = -1;
  mutable std::vector<std::pair<int, int>> spans_;  // scratch, kept to spare allocations
};

template <class Shown>
void Cover::forEachShown(int y, int begin, int end, Shown shown) const {
  spans_.clear();
  for (const auto& [command, r] : rects_) {
    if (static_cast<std::ptrdiff_t>(command) <= drawing_ || y < r.y || y >= r.y + r.h || r.x >= end || r.x + r.w <= begin) continue;
    spans_.emplace_back(r.x, r.x + r.w);
  }
  if (spans_.empty()) {
    shown(begin, end);
    return;
  }
  std::sort(spans_.begin(), spans_.end());
  int from = begin;
  for (const auto& [hiddenFrom, hiddenTo] : spans_) {
    if (hiddenFrom > from) shown(from, std::min(hiddenFrom, end));
    from = std::max(from, hiddenTo);
    if (from >= end) return;
  }
  if (from < end) shown(from, end);
}

}  // namespace platform::sdl
