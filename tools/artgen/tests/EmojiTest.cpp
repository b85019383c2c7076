#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "CairoHandles.h"
#include "Emoji.h"
#include "Pixels.h"

namespace artgen {
namespace {

constexpr int kRed = 16, kGreen = 8, kBlue = 0;

TEST(DrawEmoji, FillsItsBoxAndIsCentredInIt) {
  const Surface image = makeImageSurface(CAIRO_FORMAT_ARGB32, 300, 300);
  const Context cr = makeContext(image.get());
  const Box box{60, 40, 170, 170};
  drawEmoji(cr.get(), "🐶", box);

  const auto painted = testing::paintedBounds(image.get());
  ASSERT_TRUE(painted.has_value());
  const int width = painted->right - painted->left;
  const int height = painted->bottom - painted->top;
  // Scaled up from the font's small bitmap, not drawn at it.
  EXPECT_NEAR(std::max(width, height), box.width, 3);
  EXPECT_NEAR((painted->left + painted->right) / 2.0, box.centreX(), 2);
  EXPECT_NEAR((painted->top + painted->bottom) / 2.0, box.centreY(), 2);
}

TEST(DrawEmoji, ComesOutInColour) {
  const Surface image = makeImageSurface(CAIRO_FORMAT_ARGB32, 200, 200);
  const Context cr = makeContext(image.get());
  drawEmoji(cr.get(), "🍎", {10, 10, 180, 180});

  // A flat glyph would be black; the apple is mostly red.
  int opaque = 0, red = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (testing::alphaAt(image.get(), x, y) < 255) continue;
      ++opaque;
      const int r = testing::channelAt(image.get(), x, y, kRed);
      const int g = testing::channelAt(image.get(), x, y, kGreen);
      const int b = testing::channelAt(image.get(), x, y, kBlue);
      if (r > 150 && r > g + 80 && r > b + 80) ++red;
    }
  }
  ASSERT_GT(opaque, 10000);
  EXPECT_GT(red, opaque / 2);
}

TEST(DrawEmoji, KeepsTheBitmapsEdgesCrisp) {
  // Drawn small and blown up, the ball's dark patches would fade into the
  // white over a wide ramp; sharp, they meet it in a step or two.
  const Surface image = makeImageSurface(CAIRO_FORMAT_ARGB32, 200, 200);
  const Context cr = makeContext(image.get());
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  drawEmoji(cr.get(), "⚽", {15, 15, 170, 170});
  int steepest = 0;
  for (int x = 1; x < 200; ++x) {
    const int step = std::abs(testing::channelAt(image.get(), x, 100, kGreen) -
                              testing::channelAt(image.get(), x - 1, 100, kGreen));
    steepest = std::max(steepest, step);
  }
  EXPECT_GT(steepest, 120);
}

TEST(DrawEmoji, RefusesWhatTheEmojiFontLacks) {
  const Surface image = makeImageSurface(CAIRO_FORMAT_ARGB32, 200, 200);
  const Context cr = makeContext(image.get());
  // Another font would draw the letter, flat and black, in its place.
  EXPECT_THROW(drawEmoji(cr.get(), "A", {10, 10, 180, 180}), std::runtime_error);
}

}  // namespace
}  // namespace artgen
