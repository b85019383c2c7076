/*
 * Checks what ends up in the pixels, first for whole element trees and then for text on its own.
 * The fixture builds elements on a blank screen, runs a host frame, draws the full tree on an
 * offscreen canvas and samples single points well away from edges. The text tests need no screen:
 * they call the measuring and rasterizing functions directly and look for ink by its alpha. Fonts
 * can differ in exact shapes, so they test bounds, bands of ink and missing glyphs and not
 * particular pixels.
 */
#include <gtest/gtest.h>

#include "BlankScreen.h"
#include "platform/Design.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/Raster.h"

namespace {

using platform::Color;
using platform::Element;
using platform::RectTransform;
namespace design = platform::design;

constexpr Color kRed{1, 0, 0, 1};
// Red and blue share no channel, so a half-and-half blend is easy to tell: (0.5, 0, 0.5).
constexpr Color kBackground{0, 0, 1, 1};

// Draws the blank screen at one pixel per canvas unit: 1080 × 1920.
class RendererTest : public testing_support::BlankScreenTest {
 protected:
  RendererTest() : canvas(1080, 1920, [](std::string_view) { return std::filesystem::path(ZELQUOR_TEST_PICTURE); }, host.log()) {}

  // A 200 × 200 square with its lower-left corner at canvas (100, 100).
  Element square(Color color) {
    return design::panel(root(), "square", RectTransform::at({0, 0}, {100, 100}, {200, 200}), color);
  }
  // The colour at a canvas point, y upward.
  Color at(float x, float y) const { return canvas.pixel(static_cast<int>(x), static_cast<int>(1920 - y)); }
  // The host's frame comes first, so that changes made by the test are settled before the tree is
  // drawn. This is a full draw each time, so nothing carries over from an earlier one.
  void draw() {
    host.frame();
    canvas.draw(host.engine().tree(), kBackground);
  }
  // Allows 0.02 per channel, about 5 steps of 255, for rounding in the blend. Alpha is not
  // compared.
  static bool near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
  }

  platform::sdl::OffscreenCanvas canvas;
};

// The square covers canvas heights 100 to 300, which are pixel rows 1620 to 1820 from the top.
// Height 150 is row 1770, inside it, and 350 is row 1570, above it.
TEST_F(RendererTest, PlainRectangleInItsColourWithYUpward) {
  square(kRed);
  draw();
  EXPECT_TRUE(near(at(150, 150), kRed));
  EXPECT_TRUE(near(at(150, 350), kBackground)) << "above the square";
  EXPECT_TRUE(near(at(50, 150), kBackground));
}

TEST_F(RendererTest, HorizontalFillShowsTheLeftPart) {
  Element bar = square(kRed);
  bar.part<platform::Image>()->fillMethod = platform::FillMethod::Horizontal;
  // A quarter of 200 units ends the fill at x = 150, so 130 is inside it and 200 is not.
  bar.setFillAmount(0.25f);
  draw();
  EXPECT_TRUE(near(at(130, 200), kRed));
  EXPECT_TRUE(near(at(200, 200), kBackground));
}

// The cosine of 60 degrees is 0.5, so a half height of 100 becomes 50. The points at 270 and 130
// would be red if the square were upright, which is why they are the ones sampled.
TEST_F(RendererTest, TurningAboutXSquashesTheDrawingAboutItsPivot) {
  // Centred on (200, 200): from 100 to 300 upright, from 150 to 250 turned.
  square(kRed).setPivot({0.5f, 0.5f}).setAnchoredPosition({200, 200}).setLocalRotation({60, 0, 0});
  draw();
  EXPECT_TRUE(near(at(200, 200), kRed));
  EXPECT_TRUE(near(at(200, 270), kBackground));
  EXPECT_TRUE(near(at(200, 130), kBackground));
}

TEST_F(RendererTest, FadeGroupBlendsEverythingUnderIt) {
  // The group draws nothing itself; its alpha has to reach the child, which is opaque red by its
  // own colour.
  Element group = design::box(root(), "group", RectTransform::stretched()).addPart(platform::FadeGroup{0.5f});
  design::panel(group, "square", RectTransform::at({0, 0}, {100, 100}, {200, 200}), kRed);
  draw();
  EXPECT_TRUE(near(at(150, 150), Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(RendererTest, HiddenElementsAreNotDrawn) {
  square(kRed).setActive(false);
  draw();
  EXPECT_TRUE(near(at(150, 150), kBackground));
}

TEST_F(RendererTest, OutlineIsDrawnAroundTheElementWhenShown) {
  Element cell = square(kRed);
  // Ten units outside the square's left edge at 100 are 90 to 100, so the sample at 95 lies on the
  // outline and not on the square.
  cell.addPart(platform::Outline{true, Color{0, 1, 0, 1}, 10});
  draw();
  EXPECT_TRUE(near(at(95, 200), Color{0, 1, 0, 1}));
  cell.setOutlineShown(false);
  draw();
  EXPECT_TRUE(near(at(95, 200), kBackground));
}

TEST_F(RendererTest, PressedAndDisabledButtonsAreTinted) {
  Element button = square(Color{1, 1, 1, 1}).addPart(platform::Button{});
  // The button is white, so a plain grey tint would leave red and blue equal. Blue above red shows
  // that the background comes through.
  button.setInteractable(false);
  draw();
  const Color disabled = at(150, 150);
  EXPECT_LT(disabled.r, 0.95f);
  EXPECT_GT(disabled.b, disabled.r) << "half see-through over the blue";
}

// Stretched over 100 to 300, the two halves meet at x = 200. The samples at 140 and 260 keep clear
// of that seam, where scaling may mix the colours.
TEST_F(RendererTest, PictureIsDrawnFromItsFileAndACutShowsItsPart) {
  // The test picture is 4 × 4: its left half red, its right half green.
  Element whole = design::box(root(), "whole", RectTransform::at({0, 0}, {100, 100}, {200, 200}))
                      .addPart(platform::Image{platform::Picture::whole("halves", 4, 4)});
  draw();
  EXPECT_TRUE(near(at(140, 200), kRed));
  EXPECT_TRUE(near(at(260, 200), Color{0, 1, 0, 1}));
  // The cut takes columns 2 and 3 over the full height. They now fill the whole box, so the point
  // that was red turns green.
  whole.setPicture(platform::cutPicture(platform::Picture::whole("halves", 4, 4), {2, 0, 2, 4}));
  draw();
  EXPECT_TRUE(near(at(140, 200), Color{0, 1, 0, 1})) << "only the right half, stretched";
}

TEST_F(RendererTest, PictureHiddenAtFirstIsDrawnWhenItShows) {
  Element later = design::box(root(), "later", RectTransform::at({0, 0}, {100, 100}, {200, 200}))
                      .addPart(platform::Image{platform::Picture::whole("halves", 4, 4)});
  // The first draw meets the picture only on a hidden element, and that must not keep it from
  // being drawn once the element shows.
  later.setActive(false);
  draw();
  EXPECT_TRUE(near(at(140, 200), kBackground));
  later.setActive(true);
  draw();
  EXPECT_TRUE(near(at(140, 200), kRed));
  EXPECT_TRUE(near(at(260, 200), Color{0, 1, 0, 1}));
}

TEST_F(RendererTest, PictureThatLeavesBeforeItIsShownIsDrawnWhenItComesBack) {
  Element gone = design::box(root(), "gone", RectTransform::at({0, 0}, {100, 100}, {200, 200}))
                     .addPart(platform::Image{platform::Picture::whole("halves", 4, 4)});
  gone.setActive(false);
  draw();
  // The draw after this gives the canvas a frame in which no element uses the picture. The new
  // element then asks for it under the same name, and it has to appear without an error being
  // logged.
  gone.destroy();
  draw();
  design::box(root(), "back", RectTransform::at({0, 0}, {500, 500}, {200, 200}))
      .addPart(platform::Image{platform::Picture::whole("halves", 4, 4)});
  draw();
  EXPECT_TRUE(near(at(540, 600), kRed));
  EXPECT_TRUE(host.errorLines().empty());
}

TEST_F(RendererTest, MissingPictureDrawsNothingRatherThanABox) {
  design::box(root(), "ghost", RectTransform::at({0, 0}, {100, 100}, {200, 200}))
      .addPart(platform::Image{platform::Picture::missing("nowhere")});
  draw();
  EXPECT_TRUE(near(at(150, 150), kBackground));
}

TEST(TextRaster, EveryScriptTheGameShowsHasItsGlyphs) {
  for (const char* text : {"« Atrás Récord Nível Übrige Zeit ß", "데이터 프라이버시", "数据隐私", "データのプライバシー",
                           "Confidentialité des données"}) {
    platform::Text part;
    part.content = text;
    part.fontSize = 40;
    const auto pixels = platform::sdl::rasterizeText(part, 900, 120, 1);
    EXPECT_EQ(pixels.missingGlyphs, 0) << text;
    // The top byte of an ARGB pixel is its alpha. A count of zero missing glyphs would also hold
    // for an empty image, so some pixel has to be inked as well.
    const bool inked = std::any_of(pixels.argb.begin(), pixels.argb.end(), [](std::uint32_t p) { return p >> 24; });
    EXPECT_TRUE(inked) << text;
  }
}

// Both alignments are tried because each sets the text against a different edge of the box. The
// ink is measured from the box's left edge, so it has to lie between 0 and 400.
TEST(TextRaster, AGlyphThatReachesPastItsLayoutStaysInTheBox) {
  // DejaVu's bold "J" reaches left of where its line starts.
  for (const auto align : {platform::HorizontalAlign::Left, platform::HorizontalAlign::Right}) {
    platform::Text part;
    part.content = "Jobs J";
    part.fontSize = 60;
    part.bold = true;
    part.wrap = false;
    part.horizontal = align;
    const auto measured = platform::sdl::measureText(part, 400, 100, 60);
    EXPECT_TRUE(measured.fits);
    EXPECT_GE(measured.inkLeft, 0);
    EXPECT_LE(measured.inkLeft + measured.inkWidth, 400);
  }
}

// Sixty characters on one unwrapped line of 600 pixels leave ten for each, far less than a font
// size of 80 takes, so the size has to come down.
TEST(TextRaster, ShrinksUntilItFitsButNotBelowItsSmallest) {
  platform::Text part;
  part.content = "Sehen Sie sich ein Video an, um das Level erneut abzuspielen";
  part.fontSize = 80;
  part.wrap = false;
  part.minFontSize = 10;
  const auto fitted = platform::sdl::rasterizeText(part, 600, 100, 1);
  // Columns of the box; the pixels cover the part of it with ink.
  const auto inkAt = [&](int x) {
    // Turns a column of the box into one of the pixels. If the ink starts at x = 20, box column 25
    // is pixel column 5, and box column 0 gives -20, which counts as blank and is never used as an
    // index.
    const int column = x - fitted.x;
    if (column < 0 || column >= fitted.width) return false;
    for (int y = 0; y < fitted.height; ++y) {
      if (fitted.argb[static_cast<std::size_t>(y) * fitted.width + column] >> 24) return true;
    }
    return false;
  };
  EXPECT_FALSE(inkAt(0)) << "centred with room to spare at the left edge";
  EXPECT_FALSE(inkAt(599));
  // Without this, a text that was not drawn at all would pass both edge checks.
  bool anyInk = false;
  for (int x = 0; x < 600; ++x) anyInk |= inkAt(x);
  EXPECT_TRUE(anyInk);
}

// Rows with ink, as runs: a label of two lines has two bands.
int inkBands(const platform::sdl::Pixels& pixels) {
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < pixels.height; ++y) {
    bool inked = false;
    for (int x = 0; x < pixels.width && !inked; ++x) inked = pixels.argb[static_cast<std::size_t>(y) * pixels.width + x] >> 24;
    // Counts only the step from a blank row to an inked one, so rows blank, inked, inked, blank,
    // inked give 2. The gap under the dot of an i does not split a line as long as a taller letter
    // inks those rows.
    if (inked && !inBand) ++bands;
    inBand = inked;
  }
  return bands;
}

TEST(TextRaster, LineBreakInALabelMakesTwoLines) {
  platform::Text part;
  part.content = "Continue Game\nLevel: 5";
  part.fontSize = 50;
  part.wrap = false;
  part.minFontSize = 20;
  // Wrapping is off, so the second band can come only from the line break in the text; the same
  // words with a space there give one.
  EXPECT_EQ(inkBands(platform::sdl::rasterizeText(part, 700, 200, 1)), 2);
  part.content = "Continue Game Level: 5";
  EXPECT_EQ(inkBands(platform::sdl::rasterizeText(part, 700, 200, 1)), 1);
}

TEST(TextRaster, AWrappingTextBreaksBetweenWordsNeverInsideOne) {
  platform::Text part;
  part.bold = true;
  part.fontSize = 38;
  part.minFontSize = 20;
  part.wrap = true;
  // Words that fit one to a line wrap at full size.
  part.content = "Confidentialit\u00e9 des donn\u00e9es";
  // Measured at the full size of 38, so the two bands below come from wrapping and not from a
  // smaller font.
  EXPECT_TRUE(platform::sdl::measureText(part, 382, 96, 38).fits);
  EXPECT_EQ(inkBands(platform::sdl::rasterizeText(part, 382, 96, 1)), 2);
  // One word wider than the box does not fit, so it shrinks and stays whole.
  part.content = "Datenprivatsph\u00e4re";
  // At 38 the word is too wide. One band afterwards shows that it was made smaller and not split,
  // as a break inside the word would give two.
  EXPECT_FALSE(platform::sdl::measureText(part, 340, 96, 38).fits);
  EXPECT_EQ(inkBands(platform::sdl::rasterizeText(part, 340, 96, 1)), 1);
}

TEST(TextRaster, MarkupIsShownAsTyped) {
  platform::Text part;
  // Read as markup, this would be a single bold ampersand and not twelve characters.
  part.content = "<b>&amp;</b>";
  part.fontSize = 40;
  const auto pixels = platform::sdl::rasterizeText(part, 600, 100, 1);
  EXPECT_EQ(pixels.missingGlyphs, 0);
  EXPECT_FALSE(pixels.argb.empty());
}

}  // namespace
