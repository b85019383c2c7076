/*
 * Plays the game's named sounds through makeDeviceAudio on SDL's dummy driver, and checks what is
 * logged and how long the device stays open. The fixture passes in a function from a sound's name
 * to its .wav path and a log echoed into a string stream. The tests then drive the result only
 * through play() and read back rest() or the log's lines.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/sdl/DeviceAudio.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::Sound;

// SDL's dummy device: a real device's thread and callbacks, and no speaker.
class DeviceAudioTest : public ::testing::Test {
 protected:
  DeviceAudioTest() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    audio = platform::sdl::makeDeviceAudio(
        [](std::string_view name) { return std::filesystem::path(ZELQUOR_ART_DIR) / (std::string(name) + ".wav"); },
        log);
  }

  // Members are destroyed in reverse order, so the audio, which is given the log, goes before it,
  // and the log goes before the stream whose address it holds.
  std::ostringstream echo;
  Log log{&echo};
  std::unique_ptr<platform::Audio> audio;
};

TEST_F(DeviceAudioTest, TheGamesSoundsPlayOverEachOtherAndKeepTheDeviceOpenAWhile) {
  EXPECT_TRUE(std::isinf(audio->rest())) << "no device is open before the first sound";
  for (const char* name : {"sonido_carta", "sonido_pareja", "sonido_fin", "sonido_carta"}) audio->play(Sound{name});
  EXPECT_TRUE(log.lines().empty()) << echo.str();
  const double rest = audio->rest();
  EXPECT_GT(rest, 0);
  EXPECT_LE(rest, 5) << "the device closes after a few quiet seconds";
}

TEST_F(DeviceAudioTest, AMissingSoundIsSaidOnceAndTheOthersStillPlay) {
  audio->play(Sound{"no_such_sound"});
  audio->play(Sound{"no_such_sound"});
  audio->play(Sound{"sonido_carta"});
  ASSERT_EQ(log.lines(LogLevel::Error).size(), 1u) << echo.str();
  EXPECT_NE(log.lines(LogLevel::Error)[0].find("Cannot play sound \"no_such_sound\""), std::string::npos);
}

}  // namespace
