#include "platform/sdl/PangoTextMeasure.h"

#include <future>

#include "platform/sdl/Raster.h"
#include "platform/sdl/TaskPool.h"

namespace platform::sdl {

namespace {

// Fewer than this many texts are fitted in place: a thread's wake-up would cost more.
constexpr std::size_t kWorthSharing = 8;
// The calling thread takes one share, the helpers the rest.
constexpr std::size_t kShares = 4;

}  // namespace

PangoTextMeasure::PangoTextMeasure(bool withHelpers) {
  if (withHelpers) helpers_ = std::make_unique<TaskPool>();
}

PangoTextMeasure::~PangoTextMeasure() = default;

PixelTextExtent PangoTextMeasure::measurePixels(const Text& text, float fontPixels, int boxWidth, int boxHeight) const {
  return measureText(text, boxWidth, boxHeight, fontPixels);
}

std::vector<FittedText> PangoTextMeasure::fitAll(const std::vector<FitRequest>& requests) const {
  if (!helpers_ || requests.size() < kWorthSharing) return TextMeasure::fitAll(requests);
  std::vector<FittedText> fitted(requests.size());
  // Every kShares-th text from a start, so that each share holds long and short ones alike.
  const auto fitShare = [this, &requests, &fitted](std::size_t start) {
    for (std::size_t i = start; i < requests.size(); i += kShares) {
      fitted[i] = fitText(requests[i].text, requests[i].box, requests[i].pixelsPerUnit, *this);
    }
  };
  std::vector<std::future<void>> shares;
  for (std::size_t start = 1; start < kShares; ++start) shares.push_back(helpers_->submit([&fitShare, start] { fitShare(start); }));
  fitShare(0);
  for (auto& share : shares) share.get();
  return fitted;
}

}  // namespace platform::sdl
