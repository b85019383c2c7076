#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace app {

// Plays the game without a window, one command at a time: waits, taps,
// drags, the back key, a new window size, the window hidden and shown,
// screenshots and dumps. Frames run as fast as the machine allows, and the
// frame clock is the only clock, so a run is the same for the same seed.
class Automation {
 public:
  Automation(Game& game, int windowWidth, int windowHeight);
  ~Automation();

  // Boots the game on its start-up screen.
  void start();
  // One command; false, with an error line, when it could not be done.
  // The line may hold any bytes: the error line quotes it cut short and with
  // its control bytes and bytes that are not UTF-8 escaped.
  bool run(std::string_view text);
  // Several commands, one a line, as a script holds them; stops at the
  // first that cannot be done.
  bool runLines(std::string_view script);
  bool quitting() const { return !frontEnd_.running(); }

 private:
  // A command's words, its name first, and its arguments read as numbers
  // when it takes numbers.
  struct Line {
    std::vector<std::string> words;
    std::vector<double> numbers;
  };
  struct Command;

  bool wait(const Line& line);
  bool tapAt(const Line& line);
  bool tapOn(const Line& line);
  bool drag(const Line& line);
  bool pointerStep(const Line& line);
  bool back(const Line& line);
  // Ctrl+Z, or Ctrl+Shift+Z, and a frame.
  bool undoOrRedo(const Line& line);
  bool resize(const Line& line);
  bool hideOrShow(const Line& line);
  bool screenshot(const Line& line);
  bool dump(const Line& line);
  void tap(platform::Vec2 point);
  // The frames of a time argument, or nothing, with an error line, when it
  // is not a time from 0 to the longest.
  std::optional<std::int64_t> framesFor(const Line& line, std::size_t argument, double longest);
  // The point of two arguments, or nothing, with an error line, when it lies
  // off the window.
  std::optional<platform::Vec2> canvasPoint(const Line& line, std::size_t argument);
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
