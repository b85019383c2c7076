#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "platform/Engine.h"
#include "platform/sdl/Renderer.h"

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
  InputFrame gather(double due);
  void handle(const SDL_Event& event, InputFrame& input);
  int freeTouchId() const;
  void fitCanvas();
  Vec2 canvasPoint(float windowX, float windowY) const;

  Engine& engine_;
  PicturePaths picturePaths_;
  Log& log_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> painter_;
  bool mouseHeld_ = false;
  bool closed_ = false;
  bool exposed_ = true;
  bool hadInput_ = false;  // this frame, so that a resting screen wakes at once
  std::map<SDL_FingerID, Touch> fingers_;  // down now, with small ids from 0
};

}  // namespace platform::sdl
