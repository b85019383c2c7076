#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/DrawList.h"

#include "platform/ElementTree.h"
#include "platform/Log.h"
#include "platform/sdl/PicturePaths.h"

namespace platform::sdl {

// Draws the tree onto a surface in memory, for screenshots without a window.
class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height, PicturePaths picturePaths, Log& log);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool ready() const;
  // Draws all of it.
  void draw(const ElementTree& tree, Color background);
  // Draws only what changed since the last drawing, as a window does; the
  // boxes drawn.
  std::vector<PixelBox> drawChanges(const ElementTree& tree, Color background);
  // False, with an error line, when the file cannot be written.
  bool savePng(const std::filesystem::path& file);
  // The drawn colour at a pixel, rows counted from the top.
  Color pixel(int x, int y) const;

 private:
  struct Impl;  // the SDL surface and renderer, kept out of this header
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
