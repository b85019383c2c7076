#include "platform/sdl/PangoTextMeasure.h"

#include <cmath>

#include "platform/sdl/Raster.h"

namespace platform::sdl {

TextExtent PangoTextMeasure::measure(const Text& text, float fontSize, Vec2 box, float pixelsPerUnit) const {
  if (text.content.empty()) return {true, {}};
  // The box in whole pixels, as the drawing rounds it.
  const int width = static_cast<int>(std::lround(box.x * pixelsPerUnit));
  const int height = static_cast<int>(std::lround(box.y * pixelsPerUnit));
  if (width < 1 || height < 1 || pixelsPerUnit <= 0) return {};
  const TextMeasurement m = measureText(text, width, height, fontSize * pixelsPerUnit);
  const auto units = [pixelsPerUnit](double pixels) { return static_cast<float>(pixels / pixelsPerUnit); };
  return {m.fits, {units(m.inkLeft), units(m.inkTop), units(m.inkWidth), units(m.inkHeight)}};
}

}  // namespace platform::sdl
