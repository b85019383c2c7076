#include "platform/sdl/PangoTextMeasure.h"

#include <future>
#include <map>

#include "platform/sdl/FontThreads.h"
#include "platform/sdl/Raster.h"

namespace platform::sdl {

namespace {

// Fewer than this many texts are fitted in place: a thread's wake-up would cost more.
constexpr std::size_t kWorthSharing = 8;

}  // namespace

PangoTextMeasure::PangoTextMeasure(bool withHelpers) {
  if (withHelpers) fontThreads_ = std::make_unique<FontThreads>();
}

PangoTextMeasure::~PangoTextMeasure() = default;

PixelTextExtent PangoTextMeasure::measurePixels(const Text& text, float fontPixels, int boxWidth, int boxHeight) const {
  return measureText(text, boxWidth, boxHeight, fontPixels);
}

// Each text on the thread that keeps the fonts of its weight and size, the
// thread the drawing lays it out on too.
std::vector<FittedText> PangoTextMeasure::fitEach(const std::vector<const FitRequest*>& requests) const {
  if (!fontThreads_ || requests.size() < kWorthSharing) return TextMeasure::fitEach(requests);
  std::map<std::size_t, std::vector<std::size_t>> byThread;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const FitRequest& r = *requests[i];
    byThread[fontThreads_->threadFor(r.text.bold, r.text.fontSize * r.pixelsPerUnit)].push_back(i);
  }
  std::vector<FittedText> fitted(requests.size());
  std::vector<std::future<void>> shares;
  for (const auto& [thread, share] : byThread) {
    shares.push_back(fontThreads_->submit(thread, [this, &requests, &fitted, &share = share] {
      for (const std::size_t i : share) fitted[i] = fitText(requests[i]->text, requests[i]->box, requests[i]->pixelsPerUnit, *this);
    }));
  }
  for (auto& share : shares) share.get();
  return fitted;
}

}  // namespace platform::sdl
