#include "platform/sdl/WindowVisibility.h"

#include <algorithm>
#include <iterator>

namespace platform::sdl {

namespace {

struct Visibility {
  Uint32 type;
  Uint8 windowEvent;  // for window events only
  bool hidden;
};

// A window that wants its pixels again (exposed) or grows to the screen is
// on show, however it came back: not every system sends "restored".
constexpr Visibility kVisibility[] = {
    {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},
    {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, true},
    {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false},
    {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, false},
    {SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, false},
    {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, false},
    {SDL_APP_WILLENTERBACKGROUND, 0, true},
    {SDL_APP_DIDENTERFOREGROUND, 0, false},
};

}  // namespace

std::optional<bool> hiddenAfter(const SDL_Event& event) {
  const Uint8 windowEvent = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
  const auto found = std::find_if(std::begin(kVisibility), std::end(kVisibility), [&](const Visibility& v) {
    return v.type == event.type && v.windowEvent == windowEvent;
  });
  if (found == std::end(kVisibility)) return std::nullopt;
  return found->hidden;
}

}  // namespace platform::sdl
