/*
 * Measures texts through the same Pango placement code that the rasterizer uses for drawing.
 */
#include "platform/sdl/PangoTextMeasure.h"

#include "platform/sdl/Raster.h"

namespace platform::sdl {

PixelTextExtent PangoTextMeasure::measurePixels(const Text& text, float fontPixels, int boxWidth, int boxHeight) const {
  return measureText(text, boxWidth, boxHeight, fontPixels);
}

}  // namespace platform::sdl
