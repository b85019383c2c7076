#include "platform/TextFit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace platform {

namespace {

// A minFontSize of 0 or less means the text may not shrink. A minimum above the text's own size is
// cut to that size, so the result never exceeds fontSize.
float smallestOf(const Text& text) {
  return text.minFontSize > 0 ? std::min(text.minFontSize, text.fontSize) : text.fontSize;
}

// Shrinks from the text's own size until it fits or reaches the smallest.
FittedText shrunk(Text text, bool wrap, float smallest, Vec2 box, float pixelsPerUnit, const TextMeasure& measure) {
  text.wrap = wrap;
  float size = text.fontSize;
  TextExtent extent = measure.measure(text, size, box, pixelsPerUnit);
  while (!extent.fits && size > smallest) {
    // The max makes the last try land exactly on the smallest size, which ends the loop: from 30
    // with a smallest of 26 the tries are 30, 27.6 and 26, not 25.4.
    size = std::max(smallest, size * kShrinkStep);
    extent = measure.measure(text, size, box, pixelsPerUnit);
  }
  return {size, wrap, extent};
}

bool breaksBetweenWords(const Text& text) { return text.content.find(' ') != std::string::npos; }

}  // namespace

FittedText fitText(const Text& text, Vec2 box, float pixelsPerUnit, const TextMeasure& measure) {
  const float smallest = smallestOf(text);
  if (text.wrap || !breaksBetweenWords(text)) return shrunk(text, text.wrap, smallest, box, pixelsPerUnit, measure);
  // The floor for the first two passes: size 40 with a smallest of 10 gives 24, while a text of
  // size 20 gives 20 and is not shrunk in them.
  const float readable = std::max(smallest, std::min(kSmallestText, text.fontSize));
  if (FittedText oneLine = shrunk(text, false, readable, box, pixelsPerUnit, measure); oneLine.extent.fits) return oneLine;
  if (FittedText lines = shrunk(text, true, readable, box, pixelsPerUnit, measure); lines.extent.fits) return lines;
  // The caller gets this result even when its extent does not fit.
  return shrunk(text, false, smallest, box, pixelsPerUnit, measure);
}

std::vector<FittedText> TextMeasure::fitAll(const std::vector<FitRequest>& requests) const {
  // What a fit depends on: neither a text's colour nor its size group.
  const auto fitKey = [](const FitRequest* r) {
    const Text& t = r->text;
    return std::tie(t.content, t.fontSize, t.minFontSize, t.bold, t.wrap, t.horizontal, t.vertical, r->box.x, r->box.y,
                    r->pixelsPerUnit);
  };
  const auto before = [&fitKey](const FitRequest* a, const FitRequest* b) { return fitKey(a) < fitKey(b); };
  std::map<const FitRequest*, std::size_t, decltype(before)> distinctIndex(before);
  std::vector<const FitRequest*> distinct;
  std::vector<std::size_t> shared(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const auto [it, added] = distinctIndex.try_emplace(&requests[i], distinct.size());
    if (added) distinct.push_back(&requests[i]);
    shared[i] = it->second;
  }
  const std::vector<FittedText> distinctFits = fitEach(distinct);
  std::vector<FittedText> fitted;
  fitted.reserve(requests.size());
  for (const std::size_t d : shared) fitted.push_back(distinctFits[d]);
  return fitted;
}

std::vector<FittedText> TextMeasure::fitEach(const std::vector<const FitRequest*>& requests) const {
  std::vector<FittedText> fitted;
  fitted.reserve(requests.size());
  for (const FitRequest* r : requests) fitted.push_back(fitText(r->text, r->box, r->pixelsPerUnit, *this));
  return fitted;
}

FittedText fittedAt(const Text& text, const FittedText& own, float fontSize, Vec2 box, float pixelsPerUnit,
                    const TextMeasure& measure) {
  if (fontSize >= own.fontSize) return own;
  Text shown = text;
  shown.wrap = own.wrap;
  return {fontSize, own.wrap, measure.measure(shown, fontSize, box, pixelsPerUnit)};
}

TextExtent PixelTextMeasure::measure(const Text& text, float fontSize, Vec2 box, float pixelsPerUnit) const {
  if (text.content.empty()) return {true, {}};
  const int width = static_cast<int>(std::lround(box.x * pixelsPerUnit));
  const int height = static_cast<int>(std::lround(box.y * pixelsPerUnit));
  // A side under half a pixel rounds to 0 and counts as not fitting. The scale check also keeps
  // units() from dividing by zero.
  if (width < 1 || height < 1 || pixelsPerUnit <= 0) return {};
  const PixelTextExtent m = measurePixels(text, fontSize * pixelsPerUnit, width, height);
  const auto units = [pixelsPerUnit](double pixels) { return static_cast<float>(pixels / pixelsPerUnit); };
  return {m.fits, {units(m.inkLeft), units(m.inkTop), units(m.inkWidth), units(m.inkHeight)}};
}

}  // namespace platform
