#pragma once

#include "platform/Math.h"

namespace platform {

// The part of a window the game plays in. The canvas is 1080 units wide and
// as tall as the window's shape gives, down to 3:4; a wider window shows the
// 3:4 play area centred at full height, with the sides left to the
// backgrounds. All in canvas units, y upward; the play area is always
// {0, 0, canvas}.
struct PlayArea {
  static constexpr float kCanvasWidth = 1080;
  // Width over height of the widest play area.
  static constexpr float kWidestShape = 3.0f / 4.0f;

  Vec2 canvas{kCanvasWidth, 1920};
  Rect window{0, 0, kCanvasWidth, 1920};  // the whole window, around the play area
  float pixelsPerUnit = 1;

  // For a window of these pixels; a window with no area gets the 9:16 one.
  static PlayArea forWindow(int pixelWidth, int pixelHeight);
  // A window exactly the canvas, one pixel a unit: for tests.
  static PlayArea ofCanvas(Vec2 canvas);

  bool contains(Vec2 canvasPoint) const;
  // A point of the window counted in pixels from its top-left corner, in canvas units.
  Vec2 canvasPoint(Vec2 windowPixel) const;
  // The pixel of the window, from its top-left corner, that a canvas point lands on.
  Vec2 windowPixel(Vec2 canvasPoint) const;

  friend bool operator==(const PlayArea&, const PlayArea&) = default;
};

}  // namespace platform
