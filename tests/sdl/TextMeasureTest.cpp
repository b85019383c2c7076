// A screen's texts fitted side by side on helper threads fit exactly as
// they do one after another: every size, line choice and ink the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/PangoTextMeasure.h"

namespace {

using platform::FitRequest;
using platform::FittedText;
using platform::Text;
using platform::Vec2;

Text text(std::string content, float fontSize, bool wrap, float minFontSize) {
  Text t;
  t.content = std::move(content);
  t.fontSize = fontSize;
  t.wrap = wrap;
  t.minFontSize = minFontSize;
  return t;
}

// Texts that fit, shrink, break between words or fit nowhere, at window
// scales a resize passes through: more than a batch, in no tidy order.
std::vector<FitRequest> aScreensTexts() {
  const std::vector<FitRequest> kinds = {
      {text("« Back", 44, false, 0), {250, 110}, 1},
      {text("Neues Spiel gegen den Computer", 52, false, 24), {300, 90}, 0.75f},
      {text("Watch a video ad to\nreplay the level", 40, true, 20), {720, 160}, 0.5f},
      {text("00:42.125", 68, true, 0), {560, 76}, 1.25f},
      {text("Ein sehr langes Wort: Donaudampfschifffahrt", 48, false, 12), {200, 60}, 0.9f},
      {text("7", 60, true, 0), {80, 80}, 0.6f},
  };
  std::vector<FitRequest> all;
  for (int round = 0; round < 4; ++round) {
    for (const FitRequest& kind : kinds) {
      FitRequest r = kind;
      r.pixelsPerUnit *= 1 + 0.07f * static_cast<float>(round);
      all.push_back(r);
    }
  }
  return all;
}

TEST(PangoTextMeasure, FitsABatchOnHelpersExactlyAsOnItsOwnThread) {
  const std::vector<FitRequest> requests = aScreensTexts();
  const std::vector<FittedText> alone = platform::sdl::PangoTextMeasure(false).fitAll(requests);
  const std::vector<FittedText> shared = platform::sdl::PangoTextMeasure(true).fitAll(requests);
  ASSERT_EQ(alone.size(), requests.size());
  ASSERT_EQ(shared.size(), requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const std::string which = "\"" + requests[i].text.content + "\" at " + std::to_string(requests[i].pixelsPerUnit);
    EXPECT_EQ(shared[i].fontSize, alone[i].fontSize) << which;
    EXPECT_EQ(shared[i].wrap, alone[i].wrap) << which;
    EXPECT_EQ(shared[i].extent.fits, alone[i].extent.fits) << which;
    EXPECT_EQ(shared[i].extent.ink, alone[i].extent.ink) << which;
  }
  // The batch holds texts that shrink, so the fits are not all alike.
  EXPECT_NE(alone[1].fontSize, requests[1].text.fontSize);
}

}  // namespace
