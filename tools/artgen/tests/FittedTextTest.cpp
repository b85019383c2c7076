/*
 * Draws labels onto clear surfaces and judges the fit from the bounds of the painted pixels. The
 * parameterised test takes long, accented and descending text through one check: the ink stays
 * within the box yet nearly fills it one way. The two plain tests cover left alignment and the
 * exception for text that cannot fit. Both tests that measure ink share one label style.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

#include "CairoHandles.h"
#include "Painter.h"
#include "Pixels.h"

namespace artgen {
namespace {

struct FitCase {
  std::string name;
  std::string text;
  Box box;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase.
void PrintTo(const FitCase& fit, std::ostream* out) { *out << fit.name; }

class FittedText : public ::testing::TestWithParam<FitCase> {};

// Outlined, unshadowed: every painted pixel belongs to the label itself.
TextStyle outlinedLabel() {
  TextStyle style = buttonLabelStyle(swatch::veryHard, 90);
  style.outlineWidth = 5;
  style.shadowed = false;
  return style;
}

TEST_P(FittedText, StaysInsideItsBoxAndFillsIt) {
  const FitCase& fit = GetParam();
  const Surface image = makeImageSurface(CAIRO_FORMAT_ARGB32, 700, 300);
  const Context cr = makeContext(image.get());
  drawFittedText(cr.get(), fit.text, fit.box, outlinedLabel());

  const auto painted = testing::paintedBounds(image.get());
  ASSERT_TRUE(painted.has_value());
  EXPECT_GE(painted->left, fit.box.x);
  EXPECT_LE(painted->right, fit.box.right());
  EXPECT_GE(painted->top, fit.box.y);
  EXPECT_LE(painted->bottom, fit.box.bottom());
  // As large as fits: one side of the box is nearly filled. Centring on the
  // line rather than the ink leaves some room below capitals.
  const double widthFilled = (painted->right - painted->left) / fit.box.width;
  const double heightFilled = (painted->bottom - painted->top) / fit.box.height;
  // The larger share counts, since a long label runs out of width first and a short one out of
  // height. In the 360 by 120 box, ink wider than 288 or taller than 96 passes.
  EXPECT_GT(std::max(widthFilled, heightFilled), 0.8) << widthFilled << " " << heightFilled;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, FittedText,
    ::testing::Values(FitCase{"LongLabelInNarrowBox", "MOLTO DIFFICILE", {40, 100, 360, 120}},
                      FitCase{"AccentsAboveTheCapitals", "ÉÍÓÚÈ ÑÜÄ", {40, 120, 600, 60}},
                      FitCase{"DescendersAndEszett", "Straße gypsy", {40, 120, 600, 60}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(FittedText, LeftAlignedTextStartsAtTheBoxEdge) {
  const Surface image = makeImageSurface(CAIRO_FORMAT_ARGB32, 700, 200);
  const Context cr = makeContext(image.get());
  TextStyle style = outlinedLabel();
  style.align = Align::left;
  // The cap keeps this short word much narrower than the 560 box, so centred text would start well
  // right of the edge and fail.
  style.largestSize = 40;
  const Box box{100, 50, 560, 100};
  drawFittedText(cr.get(), "Zelquor", box, style);

  const auto painted = testing::paintedBounds(image.get());
  ASSERT_TRUE(painted.has_value());
  EXPECT_NEAR(painted->left, box.x, 3);
}

TEST(FittedText, TextThatCannotBeReadIsRefused) {
  const Surface image = makeImageSurface(CAIRO_FORMAT_ARGB32, 100, 100);
  const Context cr = makeContext(image.get());
  EXPECT_THROW(drawFittedText(cr.get(), "MUCH TOO LONG FOR A TINY BOX", {10, 10, 20, 20}, TextStyle{}),
               std::runtime_error);
}

}  // namespace
}  // namespace artgen
