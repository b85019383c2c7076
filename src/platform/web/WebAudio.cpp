/*
 * Passes a valid sound's name to the page and ignores an invalid one.
 */
#include "platform/web/WebAudio.h"

#include "platform/web/Browser.h"

namespace platform::web {

void WebAudio::play(const Sound& sound) {
  if (sound.valid()) zq_play_sound(sound.name.c_str());
}

}  // namespace platform::web
