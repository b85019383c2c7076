#pragma once

#include <memory>

#include "platform/Engine.h"
#include "platform/sdl/PicturePaths.h"

namespace platform::sdl {

struct WindowOptions {
  int width = 540;
  int height = 960;
};

// The game in a resizable desktop window. It draws only when something
// changed or an animation runs, so a still screen costs next to nothing.
class DesktopFrontEnd {
 public:
  DesktopFrontEnd(Engine& engine, PicturePaths picturePaths, Log& log);
  ~DesktopFrontEnd();
  DesktopFrontEnd(const DesktopFrontEnd&) = delete;
  DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

  // False, with an error line, when no window can be opened.
  bool open(const WindowOptions& options);
  // Runs until the game quits or the window is closed.
  void run();

 private:
  class Impl;  // the SDL window and its events, kept out of this header
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
