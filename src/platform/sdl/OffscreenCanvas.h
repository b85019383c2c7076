#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/sdl/Renderer.h"

namespace platform::sdl {

// Draws the tree with SDL's software renderer onto a surface in memory, for
// screenshots without a window.
class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height, PicturePaths picturePaths, Log& log);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool ready() const { return painter_ != nullptr; }
  void draw(const ElementTree& tree, Color background);
  // False, with an error line, when the file cannot be written.
  bool savePng(const std::filesystem::path& file);
  // The drawn colour at a pixel, rows counted from the top.
  Color pixel(int x, int y) const;

 private:
  Log& log_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> painter_;
};

}  // namespace platform::sdl
