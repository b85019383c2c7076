#pragma once

#include "platform/TextFit.h"

namespace platform::sdl {

// Measures texts as the desktop's drawing lays them out, with Pango.
class PangoTextMeasure : public TextMeasure {
 public:
  TextExtent measure(const Text& text, float fontSize, Vec2 box, float pixelsPerUnit) const override;
};

}  // namespace platform::sdl
