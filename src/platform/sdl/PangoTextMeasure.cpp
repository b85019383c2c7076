#include "platform/sdl/PangoTextMeasure.h"

#include <array>
#include <future>
#include <map>
#include <utility>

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

// Pango finds a font anew for each size it is asked for, on each thread,
// which costs far more than laying a text out: the texts of one weight and
// size (the digits of a board) go to one share, and the shares take turns
// at the sizes.
std::vector<FittedText> PangoTextMeasure::fitEach(const std::vector<const FitRequest*>& requests) const {
  if (!helpers_ || requests.size() < kWorthSharing) return TextMeasure::fitEach(requests);
  std::map<std::pair<bool, float>, std::vector<std::size_t>> bySize;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const FitRequest& r = *requests[i];
    bySize[{r.text.bold, r.text.fontSize * r.pixelsPerUnit}].push_back(i);
  }
  std::array<std::vector<std::size_t>, kShares> shares;
  std::size_t next = 0;
  for (auto& [size, texts] : bySize) {
    std::vector<std::size_t>& share = shares[next++ % kShares];
    share.insert(share.end(), texts.begin(), texts.end());
  }
  std::vector<FittedText> fitted(requests.size());
  const auto fitShare = [this, &requests, &fitted](const std::vector<std::size_t>& share) {
    for (const std::size_t i : share) fitted[i] = fitText(requests[i]->text, requests[i]->box, requests[i]->pixelsPerUnit, *this);
  };
  std::vector<std::future<void>> others;
  for (std::size_t s = 1; s < kShares; ++s) others.push_back(helpers_->submit([&fitShare, &shares, s] { fitShare(shares[s]); }));
  fitShare(shares[0]);
  for (auto& share : others) share.get();
  return fitted;
}

}  // namespace platform::sdl
