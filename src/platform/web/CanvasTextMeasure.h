#pragma once

#include "platform/TextFit.h"

namespace platform::web {

// Lays texts out as the canvas draws them, with the page's fonts.
class CanvasTextMeasure final : public TextMeasure {
 public:
  TextExtent measure(const Text& text, float fontSize, Vec2 box, float pixelsPerUnit) const override;
};

}  // namespace platform::web
