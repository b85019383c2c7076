#pragma once

#include <vector>

#include <optional>

#include "platform/Math.h"
#include "platform/Parts.h"

namespace platform {

// Each try at fitting a text is this much smaller than the last.
inline constexpr float kShrinkStep = 0.92f;
// The smallest text a player reads with ease, in canvas units: 12 pixels on
// a 540-pixel-wide phone. A label breaks onto two lines before it shrinks
// below this.
inline constexpr float kSmallestText = 24;

// How a text laid out at a size meets its box; sizes and the ink in the
// box's units, the ink counted from the box's top-left corner, y down.
struct TextExtent {
  bool fits = false;
  Rect ink;
};

// Lays texts out as the front end draws them. It measures in output
// pixels (pixelsPerUnit of them to a unit), so that what fits here fits
// there.
struct FitRequest;
struct FittedText;

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual TextExtent measure(const Text& text, float fontSize, Vec2 box, float pixelsPerUnit) const = 0;
  // Each text fitted to its box (fitText below), in the requests' order.
  // Texts alike in all that a fit depends on, the digits of a board, are
  // fitted once.
  std::vector<FittedText> fitAll(const std::vector<FitRequest>& requests) const;

 protected:
  // Each of these texts, no two alike, fitted. A front end may fit them
  // side by side; the fits are the same either way.
  virtual std::vector<FittedText> fitEach(const std::vector<const FitRequest*>& requests) const;
};

// A text laid out in whole output pixels: whether it fits its box, and its
// ink from the box's top-left corner.
struct PixelTextExtent {
  bool fits = false;
  double inkLeft = 0;
  double inkTop = 0;
  double inkWidth = 0;
  double inkHeight = 0;
};

// A measure for a front end that lays texts out in its output's pixels: the
// box is rounded to whole pixels as the drawing rounds it, and the ink comes
// back in canvas units.
class PixelTextMeasure : public TextMeasure {
 public:
  TextExtent measure(const Text& text, float fontSize, Vec2 box, float pixelsPerUnit) const final;

 protected:
  virtual PixelTextExtent measurePixels(const Text& text, float fontPixels, int boxWidth, int boxHeight) const = 0;
};

// What a text shows at: its size and whether it breaks onto more lines.
struct FittedText {
  float fontSize = 0;
  bool wrap = false;
  TextExtent extent;
};

// A text to fit: the box it shows in and the output pixels to a unit.
struct FitRequest {
  Text text;
  Vec2 box;
  float pixelsPerUnit = 1;
};

// A text too big for its box shrinks step by step down to its smallest
// size. A one-line label with words breaks between them instead of going
// below kSmallestText, starting again from its own size. What fits nowhere
// shows at the smallest size.
FittedText fitText(const Text& text, Vec2 box, float pixelsPerUnit, const TextMeasure& measure);

// The same text at a size of its group's, no bigger than its own fit.
FittedText fittedAt(const Text& text, const FittedText& own, float fontSize, Vec2 box, float pixelsPerUnit,
                    const TextMeasure& measure);

}  // namespace platform
