#include "platform/TextFit.h"

#include <algorithm>

namespace platform {

namespace {

float smallestOf(const Text& text) {
  return text.minFontSize > 0 ? std::min(text.minFontSize, text.fontSize) : text.fontSize;
}

// Shrinks from the text's own size until it fits or reaches the smallest.
FittedText shrunk(Text text, bool wrap, Vec2 box, float pixelsPerUnit, const TextMeasure& measure) {
  text.wrap = wrap;
  const float smallest = smallestOf(text);
  float size = text.fontSize;
  TextExtent extent = measure.measure(text, size, box, pixelsPerUnit);
  while (!extent.fits && size > smallest) {
    size = std::max(smallest, size * kShrinkStep);
    extent = measure.measure(text, size, box, pixelsPerUnit);
  }
  return {size, wrap, extent};
}

bool breaksBetweenWords(const Text& text) { return text.content.find(' ') != std::string::npos; }

}  // namespace

FittedText fitText(const Text& text, Vec2 box, float pixelsPerUnit, const TextMeasure& measure) {
  const FittedText oneLine = shrunk(text, text.wrap, box, pixelsPerUnit, measure);
  if (oneLine.extent.fits || text.wrap || !breaksBetweenWords(text)) return oneLine;
  const FittedText lines = shrunk(text, true, box, pixelsPerUnit, measure);
  return lines.extent.fits ? lines : oneLine;
}

FittedText fittedAt(const Text& text, const FittedText& own, float fontSize, Vec2 box, float pixelsPerUnit,
                    const TextMeasure& measure) {
  if (fontSize >= own.fontSize) return own;
  Text shown = text;
  shown.wrap = own.wrap;
  return {fontSize, own.wrap, measure.measure(shown, fontSize, box, pixelsPerUnit)};
}

}  // namespace platform
