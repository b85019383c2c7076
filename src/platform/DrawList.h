#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Parts.h"

namespace platform {

class ElementTree;

// A box of whole output pixels, rows counted from the top.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

PixelBox intersection(const PixelBox& a, const PixelBox& b);
PixelBox unionOf(const PixelBox& a, const PixelBox& b);

enum class DrawKind { Fill, RoundedFill, Picture, Text };

// One thing to draw, worked out in output pixels so that a front end only
// carries it out. Everything that changes its pixels is in it, so two equal
// commands draw the same.
struct DrawCommand {
  DrawKind kind = DrawKind::Fill;
  // Output pixels, rows from the top: the lower-left, lower-right,
  // upper-right and upper-left corners of what is shown.
  std::array<Vec2, 4> corners{};
  Color color;  // the tint, its alpha with the fades of the parents

  std::string picture;  // Picture: the picture's name
  Rect source;          // Picture: the part shown, in the picture's pixels, rows from the top

  int width = 0;   // RoundedFill and Text: the raster's size in pixels
  int height = 0;
  int radius = 0;  // RoundedFill: the corners' radius in pixels
  Text text;       // Text: what to lay out, its sizes in pixels; its colour is `color`

  // Whether the corners make a box the right way up, neither turned nor mirrored.
  bool upright() const;
  // The pixels the command may touch.
  PixelBox bounds() const;

  friend bool operator==(const DrawCommand& a, const DrawCommand& b);
};

// A frame's drawing: the background, then the commands in order.
struct DrawList {
  int width = 0;
  int height = 0;
  Color background;
  std::vector<DrawCommand> commands;

  PixelBox area() const { return {0, 0, width, height}; }
};

// Walks the shown elements in drawing order into commands for an output of
// the given size, whose width holds the width of the tree's whole window.
DrawList drawListOf(const ElementTree& tree, int pixelWidth, int pixelHeight, Color background);

}  // namespace platform
