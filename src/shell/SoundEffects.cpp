/*
 * Reads the stored sound switch at each call, so a change applies at once.
 */
#include "shell/SoundEffects.h"

#include "platform/Engine.h"
#include "shell/Keys.h"

namespace shell {

void playEffect(platform::Engine& engine, const platform::Sound& sound) {
  if (engine.prefs().getString(keys::sonido) == keys::on) engine.audio().play(sound);
}

}  // namespace shell
