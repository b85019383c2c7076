#pragma once

#include "platform/TextFit.h"

namespace platform::web {

// Lays texts out as the canvas draws them, with the page's fonts.
class CanvasTextMeasure final : public PixelTextMeasure {
 protected:
  PixelTextExtent measurePixels(const Text& text, float fontPixels, int boxWidth, int boxHeight) const override;
};

}  // namespace platform::web
