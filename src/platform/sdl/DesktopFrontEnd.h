#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/sdl/PicturePaths.h"

namespace platform::sdl {

class FontThreads;

struct WindowOptions {
  int width = 540;
  int height = 960;
  // Where to write how long each frame took, when asked for.
  std::optional<std::filesystem::path> frameReport;
  // When the process began, for the report's time to the first frame, and
  // the steps of start-up before the window that the report lists.
  std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
  std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> startSteps;
};

// The game in a resizable desktop window. Frames come only while something
// changes or is due, and only what changed is drawn and sent to the screen,
// so a still screen costs nothing and a ticking clock its own rectangle.
class DesktopFrontEnd {
 public:
  // Texts are drawn on fontThreads where given: those the layout measured them on.
  DesktopFrontEnd(Engine& engine, PicturePaths picturePaths, Log& log, FontThreads* fontThreads = nullptr);
  ~DesktopFrontEnd();
  DesktopFrontEnd(const DesktopFrontEnd&) = delete;
  DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

  // False, with an error line, when no window can be opened.
  bool open(const WindowOptions& options);
  // Runs until the game quits or the window is closed; false, with an error
  // line, when nothing can be drawn in the window.
  bool run();

 private:
  class Impl;  // the SDL window and its events, kept out of this header
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
