// A clock's digits are measured from each character's extents, without a
// layout of their own: every size, box and alignment must come out exactly
// as the text's own layout gives it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/Raster.h"

namespace {

using platform::HorizontalAlign;
using platform::PixelTextExtent;
using platform::Text;
using platform::VerticalAlign;

struct Box {
  int width;
  int height;
};

// Fourteen fixed texts, among them lone punctuation and a run of twenty digits, then 29 made-up
// clocks. For t = 7 the pieces are 7, 10 + 7 = 17 and 100 + 259 % 900 = 359, giving "07:17.359".
// Each made-up clock has nine characters, so it fits the buffer with its closing zero.
std::vector<std::string> clockTexts() {
  std::vector<std::string> texts = {
      "0",         "1",         "11",        "7:05", "0:00", "59:59", "00:00.000",
      "11:11.111", "10:01.010", "88:88.888", "1.",   ":",    "...",   "12345678901234567890"};
  for (int t = 0; t < 200; t += 7) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "0%d:%d.%d", t % 10, 10 + t % 50, 100 + t * 37 % 900);
    texts.emplace_back(clock);
  }
  return texts;
}

// Flattens all five fields into one string, so a single comparison covers the whole extent and a
// failure prints both sides in words.
std::string shown(const PixelTextExtent& e) {
  return (e.fits ? "fits, ink " : "does not fit, ink ") + std::to_string(e.inkLeft) + " " + std::to_string(e.inkTop) +
         " " + std::to_string(e.inkWidth) + " " + std::to_string(e.inkHeight);
}

TEST(DigitRunMeasure, EveryClockTextMeasuresAsItsOwnLayout) {
  const std::vector<std::string> texts = clockTexts();
  // Each box meets each size, so texts that fit are covered and so are ones far too large, such as
  // size 62.56 in a 40 x 30 box.
  const Box boxes[] = {{280, 38}, {560, 76}, {120, 40}, {40, 30}};
  const float sizes[] = {10, 17.5f, 31.28f, 34, 62.56f};
  for (const bool bold : {false, true}) {
    for (const bool wrap : {false, true}) {
      for (const HorizontalAlign horizontal :
           {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
        for (const Box box : boxes) {
          for (const float size : sizes) {
            for (const std::string& content : texts) {
              Text text;
              text.content = content;
              text.bold = bold;
              text.wrap = wrap;
              text.horizontal = horizontal;
              text.vertical = VerticalAlign::Middle;
              // Twice: the second finds the line laid out by the first.
              for (int round = 0; round < 2; ++round) {
                const PixelTextExtent quick = platform::sdl::measureText(text, box.width, box.height, size);
                const PixelTextExtent laidOut = platform::sdl::measureTextLaidOut(text, box.width, box.height, size);
                // An ASSERT, not an EXPECT: the loops make 20640 comparisons, and one broken rule
                // could otherwise fail thousands of them. The message names the full combination,
                // because the loops leave no other trace of it.
                ASSERT_EQ(shown(quick), shown(laidOut))
                    << '"' << content << "\" at " << size << (bold ? " bold" : "") << (wrap ? " wrapped" : "") << " in "
                    << box.width << "x" << box.height << " aligned " << static_cast<int>(horizontal);
              }
            }
          }
        }
      }
    }
  }
}

TEST(DigitRunMeasure, EveryClockTextIsDrawnAsItsOwnLayoutDrawsIt) {
  for (const bool bold : {false, true}) {
    for (const HorizontalAlign horizontal : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
      for (const float size : {14.0f, 31.28f, 62.56f}) {
        for (const std::string& content : clockTexts()) {
          Text text;
          text.content = content;
          text.fontSize = size;
          text.bold = bold;
          text.wrap = true;
          text.horizontal = horizontal;
          text.vertical = VerticalAlign::Middle;
          // The odd sides, 281 and 77, leave half a pixel over when an even-sized text is centred,
          // so both ways must also agree on which side it goes.
          const platform::sdl::Pixels quick = platform::sdl::rasterizeText(text, 281, 77, 1);
          const platform::sdl::Pixels laidOut = platform::sdl::rasterizeTextLaidOut(text, 281, 77, 1);
          const std::string which = '"' + content + "\" at " + std::to_string(size) + (bold ? " bold" : "");
          // Position and size are compared before the pixels, so a shifted or resized picture is
          // reported as that and not as two unequal pixel arrays.
          ASSERT_EQ(quick.x, laidOut.x) << which;
          ASSERT_EQ(quick.y, laidOut.y) << which;
          ASSERT_EQ(quick.width, laidOut.width) << which;
          ASSERT_EQ(quick.height, laidOut.height) << which;
          ASSERT_EQ(quick.argb, laidOut.argb) << which;
        }
      }
    }
  }
}

TEST(DigitRunMeasure, OtherTextsAreLaidOutAsBefore) {
  // Each text holds something besides ASCII digits, colons and full stops: letters, a space inside
  // or at the end, a minus sign, or full-width digits that take several bytes each in UTF-8.
  for (const char* content : {"Score: 10", "1 2", "00:00 ", "-5", "１２"}) {
    Text text;
    text.content = content;
    const PixelTextExtent quick = platform::sdl::measureText(text, 300, 60, 30);
    EXPECT_EQ(shown(quick), shown(platform::sdl::measureTextLaidOut(text, 300, 60, 30))) << content;
  }
}

}  // namespace
