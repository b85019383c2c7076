#include "platform/web/CanvasTextMeasure.h"

#include <cmath>

#include "platform/ValidUtf8.h"
#include "platform/web/Browser.h"

namespace platform::web {

TextExtent CanvasTextMeasure::measure(const Text& text, float fontSize, Vec2 box, float pixelsPerUnit) const {
  if (text.content.empty()) return {true, {}};
  // The box in whole pixels, as the drawing rounds it.
  const int width = static_cast<int>(std::lround(box.x * pixelsPerUnit));
  const int height = static_cast<int>(std::lround(box.y * pixelsPerUnit));
  if (width < 1 || height < 1 || pixelsPerUnit <= 0) return {};
  float ink[4] = {};
  const bool fits = zq_measure_text(validUtf8(text.content).c_str(), fontSize * pixelsPerUnit, text.bold, text.wrap,
                                    static_cast<int>(text.horizontal), static_cast<int>(text.vertical), width, height,
                                    ink) != 0;
  return {fits, {ink[0] / pixelsPerUnit, ink[1] / pixelsPerUnit, ink[2] / pixelsPerUnit, ink[3] / pixelsPerUnit}};
}

}  // namespace platform::web
