#include <array>
#include <string_view>
#include <vector>

#include "Icons.h"
#include "LabelledButton.h"
#include "Languages.h"
#include "Picture.h"

// The captions of the records table's rows: a tag in each difficulty's
// colour, and one for the extra levels.
namespace artgen {

namespace {

struct Caption {
  std::string_view name;
  Swatch swatch;
  Icon icon;
  Localized words;
};

const std::array<Caption, 5> kCaptions{{
    {"scoreseasy", swatch::easy, nullptr, words::easy},
    {"scoresmedium", swatch::medium, nullptr, words::medium},
    {"scoreshard", swatch::hard, nullptr, words::hard},
    {"scoresveryhard", swatch::veryHard, nullptr, words::veryHard},
    // The word reads the same in every language.
    {"scoresextra", swatch::extra, icons::risingStars, {"EXTRA", "EXTRA", "EXTRA", "EXTRA", "EXTRA", "EXTRA"}},
}};

constexpr int kCaptionWidth = 340;
constexpr int kCaptionHeight = 120;

void drawCaption(cairo_t* cr, const Caption& caption, std::string_view word) {
  // Room for the shadow round the tag, more below where it falls.
  const Box body{10, 6, kCaptionWidth - 20.0, kCaptionHeight - 24.0};
  drawLabelledButton(cr, body, 30, caption.swatch, {word, caption.icon, caption.swatch.ink}, 24);
}

}  // namespace

std::vector<Picture> recordCaptionPictures() {
  std::vector<Picture> pictures;
  for (const auto& caption : kCaptions) {
    addLocalizedPictures(pictures, caption.name, kCaptionWidth, kCaptionHeight, caption.words,
                         [&caption](cairo_t* cr, std::string_view word) { drawCaption(cr, caption, word); });
  }
  return pictures;
}

}  // namespace artgen
