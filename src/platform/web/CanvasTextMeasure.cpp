/*
 * Has the page lay the text out at the given pixel size and returns its verdict on the fit with
 * the four ink numbers.
 */
#include "platform/web/CanvasTextMeasure.h"

#include "platform/ValidUtf8.h"
#include "platform/web/Browser.h"

namespace platform::web {

PixelTextExtent CanvasTextMeasure::measurePixels(const Text& text, float fontPixels, int boxWidth,
                                                 int boxHeight) const {
  // The page writes its result here during the call; what it leaves unwritten stays zero.
  float ink[4] = {};
  const bool fits = zq_measure_text(validUtf8(text.content).c_str(), fontPixels, text.bold, text.wrap,
                                    static_cast<int>(text.horizontal), static_cast<int>(text.vertical), boxWidth,
                                    boxHeight, ink) != 0;
  return {fits, ink[0], ink[1], ink[2], ink[3]};
}

}  // namespace platform::web
