#pragma once

#include <memory>
#include <vector>

#include "platform/TextFit.h"

namespace platform::sdl {

class FontThreads;

// Measures texts as the desktop's drawing lays them out, with Pango. With
// helpers, a batch of texts (a whole screen after a resize) is fitted on
// several threads, each with its own Pango context; the fits are the same.
class PangoTextMeasure final : public PixelTextMeasure {
 public:
  explicit PangoTextMeasure(bool withHelpers = false);
  ~PangoTextMeasure() override;
  PangoTextMeasure(const PangoTextMeasure&) = delete;
  PangoTextMeasure& operator=(const PangoTextMeasure&) = delete;

  // The threads it fits texts on, for the drawing to lay them out on; null
  // without helpers.
  FontThreads* fontThreads() const { return fontThreads_.get(); }

 protected:
  std::vector<FittedText> fitEach(const std::vector<const FitRequest*>& requests) const override;
  PixelTextExtent measurePixels(const Text& text, float fontPixels, int boxWidth, int boxHeight) const override;

 private:
  std::unique_ptr<FontThreads> fontThreads_;  // none: every text on the calling thread
};

}  // namespace platform::sdl
