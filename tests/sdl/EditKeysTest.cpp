/*
 * Feeds key presses to editKeyOf and checks which mean undo, which mean redo and which give no
 * value. Ctrl on either side or Cmd makes the chord, Shift turns Z from undo into redo, Caps Lock
 * makes no difference, and Alt beside Ctrl cancels it.
 */
#include <gtest/gtest.h>

#include "platform/sdl/EditKeys.h"

namespace {

using platform::sdl::EditKey;

TEST(EditKeys, CtrlZUndoesAndCtrlShiftZOrCtrlYRedoes) {
  const struct {
    const char* keys;
    SDL_Keycode sym;
    Uint16 mod;
    std::optional<EditKey> edit;
  } cases[] = {
      {"Ctrl+Z", SDLK_z, KMOD_LCTRL, EditKey::Undo},
      {"right Ctrl+Z", SDLK_z, KMOD_RCTRL, EditKey::Undo},
      {"Cmd+Z", SDLK_z, KMOD_LGUI, EditKey::Undo},
      {"Ctrl+Shift+Z", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, EditKey::Redo},
      {"Ctrl+Y", SDLK_y, KMOD_LCTRL, EditKey::Redo},
      {"Ctrl+Z with Caps Lock on", SDLK_z, KMOD_LCTRL | KMOD_CAPS, EditKey::Undo},
      {"Z alone", SDLK_z, KMOD_NONE, std::nullopt},
      {"Shift+Z", SDLK_z, KMOD_LSHIFT, std::nullopt},
      {"Ctrl+Alt+Z", SDLK_z, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {"Ctrl+X", SDLK_x, KMOD_LCTRL, std::nullopt},
  };
  for (const auto& c : cases) {
    // Zeroed first, so the scancode stays unset and the answer can come only from sym and mod.
    SDL_Keysym key{};
    key.sym = c.sym;
    key.mod = c.mod;
    EXPECT_EQ(platform::sdl::editKeyOf(key), c.edit) << c.keys;
  }
}

}  // namespace
