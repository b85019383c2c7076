#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace app {

// Plays the game without a window, one command at a time: waits, taps,
// drags, the back key, screenshots and dumps. Frames run as fast as the
// machine allows, and the frame clock is the only clock, so a run is the same
// for the same seed.
class Automation {
 public:
  Automation(Game& game, int windowWidth, int windowHeight);
  ~Automation();

  // Boots the game on its start-up screen.
  void start();
  // One command; false, with an error line, when it could not be done.
  bool run(std::string_view line);
  bool quitting() const { return !frontEnd_.running(); }

 private:
  bool wait(double seconds);
  bool tap(platform::Vec2 point);
  bool drag(platform::Vec2 from, platform::Vec2 to, double seconds);
  bool screenshot(const std::string& file);
  bool dump(const std::string& file);
  platform::Element find(std::string_view name) const;
  bool fail(const std::string& why);

  Game& game_;
  platform::headless::HeadlessFrontEnd frontEnd_;
  int windowWidth_;
  int windowHeight_;
  std::unique_ptr<platform::sdl::OffscreenCanvas> canvas_;
};

// Runs a whole script from a file, or from standard input ("-"), printing
// "done" after each command read from standard input. The exit status is 1
// when any command could not be done.
int runScript(Game& game, const Options& options, std::ostream& out);

}  // namespace app
