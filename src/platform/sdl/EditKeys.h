#pragma once

#include <SDL.h>

#include <optional>

namespace platform::sdl {

enum class EditKey { Undo, Redo };

// Ctrl+Z takes a move back; Ctrl+Shift+Z or Ctrl+Y makes it again. The Mac's
// Cmd counts as Ctrl; with Alt held the keys mean something else. Letters
// are read as the keyboard's layout places them.
std::optional<EditKey> editKeyOf(const SDL_Keysym& key);

}  // namespace platform::sdl
