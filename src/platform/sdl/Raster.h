#pragma once

#include <cstdint>
#include <vector>

#include "platform/Parts.h"
#include "platform/TextFit.h"

namespace platform::sdl {

// White shapes with their coverage in alpha, not premultiplied, rows top
// down: the part of a box that has ink, and where in the box it lies.
struct Pixels {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB
  int missingGlyphs = 0;            // characters no font could show
};

// Where a text laid out at a size lands in its box, in pixels from the
// box's top-left corner, and whether it fits there.
PixelTextExtent measureText(const Text& text, int boxWidth, int boxHeight, float fontPixels);
// The same from the text's own layout, always: a clock's digits are measured
// without one, and must come out just as this does.
PixelTextExtent measureTextLaidOut(const Text& text, int boxWidth, int boxHeight, float fontPixels);

// Lays a text out with Pango into a box of pixels: wrapping, alignment, and
// shrinking until it fits when the text allows it. Fontconfig falls back to
// a font with the glyphs for every script the game shows.
Pixels rasterizeText(const Text& text, int boxWidth, int boxHeight, float pixelsPerUnit);
// The same from the text's own layout, always: a clock's digits are drawn
// without one, and must come out just as this draws them.
Pixels rasterizeTextLaidOut(const Text& text, int boxWidth, int boxHeight, float pixelsPerUnit);

// A rectangle with rounded corners, for plain panels and buttons.
Pixels rasterizeRoundedRectangle(int width, int height, int radius);

}  // namespace platform::sdl
