/*
 * Turns a key press into undo, redo or nothing.
 */
#include "platform/sdl/EditKeys.h"

namespace platform::sdl {

std::optional<EditKey> editKeyOf(const SDL_Keysym& key) {
  const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  if (!command || (key.mod & KMOD_ALT) != 0) return std::nullopt;
  // Shift is not looked at here, so Ctrl+Shift+Y is a redo too.
  if (key.sym == SDLK_y) return EditKey::Redo;
  if (key.sym != SDLK_z) return std::nullopt;
  return (key.mod & KMOD_SHIFT) != 0 ? EditKey::Redo : EditKey::Undo;
}

}  // namespace platform::sdl
