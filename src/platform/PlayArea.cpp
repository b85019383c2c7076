/*
 * Fits the canvas to a window's shape and converts points between window pixels and canvas units.
 * Both conversions go through the window rectangle and the one scale worked out here, so they undo
 * each other.
 */
#include "platform/PlayArea.h"

namespace platform {

PlayArea PlayArea::forWindow(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return ofCanvas({kCanvasWidth, 1920});
  const auto width = static_cast<float>(pixelWidth);
  const auto height = static_cast<float>(pixelHeight);
  PlayArea area;
  // A 1080 by 1920 window has shape 0.5625, so the canvas is 1080 by 1920 and the window rectangle
  // equals it.
  if (width / height <= kWidestShape) {
    area.canvas = {kCanvasWidth, kCanvasWidth * height / width};
    area.window = {0, 0, area.canvas.x, area.canvas.y};
  } else {
    area.canvas = {kCanvasWidth, kCanvasWidth / kWidestShape};
    // A 1920 by 1080 window has a canvas 1440 high, so it is 1440 * 1920 / 1080 = 2560 units wide
    // and starts at x = -740. The scale below is then 1920 / 2560 = 0.75.
    const float windowWidth = area.canvas.y * width / height;
    area.window = {-(windowWidth - kCanvasWidth) / 2, 0, windowWidth, area.canvas.y};
  }
  area.pixelsPerUnit = width / area.window.width;
  return area;
}

PlayArea PlayArea::ofCanvas(Vec2 canvas) {
  PlayArea area;
  area.canvas = canvas;
  area.window = {0, 0, canvas.x, canvas.y};
  area.pixelsPerUnit = 1;
  return area;
}

bool PlayArea::contains(Vec2 p) const { return p.x >= 0 && p.x <= canvas.x && p.y >= 0 && p.y <= canvas.y; }

Vec2 PlayArea::canvasPoint(Vec2 windowPixel) const {
  // Pixels count down from the top while canvas units count up, so y is taken from the window's
  // top edge.
  return {window.x + windowPixel.x / pixelsPerUnit, window.y + window.height - windowPixel.y / pixelsPerUnit};
}

Vec2 PlayArea::windowPixel(Vec2 p) const {
  return {(p.x - window.x) * pixelsPerUnit, (window.y + window.height - p.y) * pixelsPerUnit};
}

}  // namespace platform
