#pragma once

#include "platform/TextFit.h"

namespace platform::sdl {

// Measures texts as the desktop's drawing lays them out, with Pango.
class PangoTextMeasure final : public PixelTextMeasure {
 protected:
  PixelTextExtent measurePixels(const Text& text, float fontPixels, int boxWidth, int boxHeight) const override;
};

}  // namespace platform::sdl
