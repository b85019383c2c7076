#pragma once

#include <SDL.h>

#include <optional>

namespace platform::sdl {

// Whether an event leaves the game hidden from the player (true: the window
// minimised or unmapped, the app sent to the background) or shown again
// (false); nothing for an event that says neither.
std::optional<bool> hiddenAfter(const SDL_Event& event);

}  // namespace platform::sdl
