/*
 * Checks how a tree of elements becomes a flat list of draw commands in output pixels. Most tests
 * build a few elements under the screen root, call drawListOf through the fixture, and compare the
 * commands' corners, colours, picture sources or text sizes with values worked out by hand. Canvas
 * units count y upward from the bottom while output rows count from the top, so nearly every
 * expected box includes that flip. The last groups test the geometry underneath on its own: quad
 * corners, rotation, and intersection and union of boxes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "CaseNames.h"
#include "platform/Design.h"
#include "platform/DrawList.h"
#include "platform/ElementTree.h"

// Boxes show as numbers in failures; found by argument lookup.
namespace platform {
// A stream operator also serves the Turns test, which writes a box into its own failure messages.
static std::ostream& operator<<(std::ostream& os, const PixelBox& b) {
  return os << "{" << b.x << ", " << b.y << ", " << b.width << ", " << b.height << "}";
}
}  // namespace platform

namespace {

using platform::Color;
using platform::DrawCommand;
using platform::DrawKind;
using platform::DrawList;
using platform::Element;
using platform::FillMethod;
using platform::ImageFit;
using platform::Picture;
using platform::PixelBox;
using platform::Rect;
using platform::RectTransform;
using platform::Vec2;
using platform::Vec3;
namespace design = platform::design;

constexpr Color kBackground{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

bool nearColor(Color a, Color b) {
  // Tints and fades are float products, such as 0.25 × 0.82 for a pressed button, so the channels
  // can't be compared exactly.
  constexpr float kTolerance = 1e-5f;
  return std::abs(a.r - b.r) < kTolerance && std::abs(a.g - b.g) < kTolerance && std::abs(a.b - b.b) < kTolerance &&
         std::abs(a.a - b.a) < kTolerance;
}

bool nearRect(const Rect& a, const Rect& b) {
  constexpr float kTolerance = 1e-4f;
  return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance &&
         std::abs(a.width - b.width) < kTolerance && std::abs(a.height - b.height) < kTolerance;
}

// A tree on the default 1080 × 1920 canvas, drawn by default at half size.
class DrawListTest : public ::testing::Test {
 protected:
  Element root() const { return tree.screenRoot(); }
  DrawList list(int width = 540, int height = 960) const {
    // The list is worked out from the tree anew on each call, so a test may change the tree and
    // call again to see the effect.
    return platform::drawListOf(tree, width, height, kBackground);
  }
  // A 200 × 200 panel centred on the canvas: pixels 220..320 across and
  // 430..530 down at half size.
  Element centred(Element parent, Color color = kRed) const {
    return design::panel(parent, "centred", RectTransform::at(design::kCenter, {0, 0}, {200, 200}), color);
  }

  platform::ElementTree tree;
};

// Placing ------------------------------------------------------------------

struct PlaceCase {
  const char* name;
  // Place and scale are in canvas units with y upward; the expected box is in output pixels with y
  // downward.
  RectTransform place;
  Vec3 scale;
  int outputWidth;
  int outputHeight;
  PixelBox expected;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class Placing : public DrawListTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Placing, CanvasUnitsBecomeOutputPixelsWithRowsFromTheTop) {
  const PlaceCase& c = GetParam();
  design::panel(root(), "panel", c.place, kRed).setLocalScale(c.scale);
  const DrawList drawn = list(c.outputWidth, c.outputHeight);
  // Stops the test here on a wrong count, since the next line indexes the first command.
  ASSERT_EQ(drawn.commands.size(), 1u);
  const DrawCommand& command = drawn.commands[0];
  EXPECT_EQ(command.kind, DrawKind::Fill);
  EXPECT_TRUE(command.upright());
  EXPECT_EQ(command.bounds(), c.expected);
  const PixelBox& e = c.expected;
  // Lower-left, lower-right, upper-right, upper-left.
  const std::vector<Vec2> corners{{static_cast<float>(e.x), static_cast<float>(e.bottom())},
                                  {static_cast<float>(e.right()), static_cast<float>(e.bottom())},
                                  {static_cast<float>(e.right()), static_cast<float>(e.y)},
                                  {static_cast<float>(e.x), static_cast<float>(e.y)}};
  // Exact comparison works because every case comes out at whole pixels.
  EXPECT_THAT(command.corners, ::testing::ElementsAreArray(corners));
}

// The anchor is also the pivot here, so {0, 0} puts the lower-left corner at the position. In the
// first case canvas 100..300 becomes 50..150 at half size; counted from the top of 960 rows, that
// is 810..910. Scaling by 2 about the centre turns 440..640 from 490..590, which is 220..320 in
// pixels. On the 1200-row output the scale is still 540 / 1080, and a bar 20 pixels high at the
// bottom starts at row 1180.
INSTANTIATE_TEST_SUITE_P(
    DrawList, Placing,
    ::testing::Values(
        PlaceCase{"half_size_halves_everything", RectTransform::at({0, 0}, {100, 100}, {200, 200}), {1, 1, 1}, 540, 960,
                  {50, 810, 100, 100}},
        PlaceCase{"full_size_keeps_units", RectTransform::at({0, 0}, {100, 100}, {200, 200}), {1, 1, 1}, 1080, 1920,
                  {100, 1620, 200, 200}},
        PlaceCase{"canvas_bottom_is_the_bottom_rows", RectTransform::at(design::kBottom, {0, 0}, {1080, 40}), {1, 1, 1},
                  540, 960, {0, 940, 540, 20}},
        PlaceCase{"canvas_top_is_the_top_rows", RectTransform::at(design::kTopRight, {0, 0}, {100, 60}), {1, 1, 1}, 540,
                  960, {490, 0, 50, 30}},
        PlaceCase{"stretched_fills_the_output", RectTransform::stretched(), {1, 1, 1}, 540, 960, {0, 0, 540, 960}},
        PlaceCase{"scaled_about_its_pivot", RectTransform::at(design::kCenter, {0, 0}, {100, 100}), {2, 2, 1}, 540, 960,
                  {220, 430, 100, 100}},
        // The width holds the canvas; a taller output flips y against its own height.
        PlaceCase{"taller_output_flips_against_its_height", RectTransform::at({0, 0}, {100, 0}, {200, 40}), {1, 1, 1},
                  540, 1200, {50, 1180, 100, 20}}),
    testing_support::ByName{});

TEST_F(DrawListTest, ChildrenArePlacedInTheirParentsSpace) {
  // The explicit {0, 0} pivot keeps the corner at (200, 400) when the parent is scaled, so at half
  // scale the parent covers 200..400 across and 400..600 up.
  Element parent = design::box(root(), "parent", RectTransform::at({0, 0}, {200, 400}, {400, 400}, {0, 0}));
  parent.setLocalScale({0.5f, 0.5f, 1});
  design::panel(parent, "child", RectTransform::at(design::kTopRight, {0, 0}, {100, 100}), kRed);
  // The child's 100 units span 50 on the canvas, at the parent's upper right (400, 600).
  const DrawList drawn = list(1080, 1920);
  ASSERT_EQ(drawn.commands.size(), 1u);
  // The child covers 350..400 across and 550..600 up on the canvas; its top row is 1920 − 600 =
  // 1320.
  EXPECT_EQ(drawn.commands[0].bounds(), (PixelBox{350, 1320, 50, 50}));
}

TEST_F(DrawListTest, ListKeepsTheOutputAndItsBackground) {
  // A size out of proportion to the canvas, on an empty tree: the list still reports the output as
  // asked for, with no commands.
  const DrawList drawn = list(300, 700);
  EXPECT_EQ(drawn.width, 300);
  EXPECT_EQ(drawn.height, 700);
  EXPECT_EQ(drawn.background, kBackground);
  EXPECT_EQ(drawn.area(), (PixelBox{0, 0, 300, 700}));
  EXPECT_TRUE(drawn.commands.empty());
}

TEST_F(DrawListTest, EmptyOutputOrCanvasDrawsNothing) {
  // Something visible is in the tree, so an empty list can only come from the missing area.
  centred(root());
  EXPECT_TRUE(list(0, 960).commands.empty());
  EXPECT_TRUE(list(540, 0).commands.empty());
  // A canvas without width gives no scale from units to pixels, even though the output is back at
  // its default size.
  tree.setCanvasSize({0, 1920});
  EXPECT_TRUE(list().commands.empty());
}

// Colour -------------------------------------------------------------------

struct ColourCase {
  const char* name;
  // Changes the group around the panel, or the panel.
  std::function<void(Element group, Element panel)> change;
  // False means that no command at all is expected, not a transparent one; the colour is then
  // ignored.
  bool drawn;
  Color expected;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class Colouring : public DrawListTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(Colouring, HiddenFadedAndTintedElementsGiveTheirColour) {
  const ColourCase& c = GetParam();
  // A fade of 1 leaves colours alone, so the plain case shows the panel's own colour until a case
  // changes the group.
  Element group = design::box(root(), "group", RectTransform::stretched()).addPart(platform::FadeGroup{1});
  Element panel = centred(group, Color{1, 0.5f, 0.25f, 1});
  // Must run before the list is made, which reads the tree as it stands at that moment.
  c.change(group, panel);
  const DrawList drawn = list();
  if (!c.drawn) {
    EXPECT_TRUE(drawn.commands.empty());
    return;
  }
  ASSERT_EQ(drawn.commands.size(), 1u);
  const Color got = drawn.commands[0].color;
  EXPECT_TRUE(nearColor(got, c.expected)) << got.r << " " << got.g << " " << got.b << " " << got.a;
}

// Puts a Button part in the given state straight onto the panel; no input event is involved.
void pressButton(Element panel, bool interactable, bool pressed) {
  platform::Button button;
  button.interactable = interactable;
  button.pressed = pressed;
  panel.addPart(button);
}

// Every factor multiplies the panel's colour (1, 0.5, 0.25, 1). A pressed button takes 0.82 of
// red, green and blue, so 0.5 becomes 0.41 and alpha stays. A disabled one takes 0.78 of them and
// half the alpha, and its state wins when both are set. An alpha of 0.0015 would round to 0 in
// eight bits (0.0015 × 255 ≈ 0.38), so it is dropped like a plain zero.
INSTANTIATE_TEST_SUITE_P(
    DrawList, Colouring,
    ::testing::Values(
        ColourCase{"plain", [](Element, Element) {}, true, {1, 0.5f, 0.25f, 1}},
        ColourCase{"hidden", [](Element, Element panel) { panel.setActive(false); }, false, {}},
        ColourCase{"hidden_parent", [](Element group, Element) { group.setActive(false); }, false, {}},
        ColourCase{"alpha_zero", [](Element, Element panel) { panel.setImageColor({1, 1, 1, 0}); }, false, {}},
        ColourCase{"alpha_under_half_a_step",
                   [](Element, Element panel) { panel.setImageColor({1, 1, 1, 0.0015f}); }, false, {}},
        ColourCase{"own_alpha", [](Element, Element panel) { panel.setImageColor({1, 1, 1, 0.4f}); }, true,
                   {1, 1, 1, 0.4f}},
        ColourCase{"parent_fade", [](Element group, Element) { group.setAlpha(0.5f); }, true, {1, 0.5f, 0.25f, 0.5f}},
        ColourCase{"fades_multiply_down_the_tree",
                   [](Element group, Element panel) {
                     // Both fades count, the group's and the panel's own: 0.5 × 0.5 = 0.25.
                     group.setAlpha(0.5f);
                     panel.addPart(platform::FadeGroup{0.5f});
                   },
                   true, {1, 0.5f, 0.25f, 0.25f}},
        ColourCase{"fade_times_own_alpha",
                   [](Element group, Element panel) {
                     group.setAlpha(0.5f);
                     panel.setImageColor({1, 0.5f, 0.25f, 0.5f});
                   },
                   true, {1, 0.5f, 0.25f, 0.25f}},
        ColourCase{"fade_zero", [](Element group, Element) { group.setAlpha(0); }, false, {}},
        ColourCase{"fade_above_one_counts_as_one", [](Element group, Element) { group.setAlpha(3); }, true,
                   {1, 0.5f, 0.25f, 1}},
        ColourCase{"released_button", [](Element, Element panel) { pressButton(panel, true, false); }, true,
                   {1, 0.5f, 0.25f, 1}},
        ColourCase{"pressed_button", [](Element, Element panel) { pressButton(panel, true, true); }, true,
                   {0.82f, 0.41f, 0.205f, 1}},
        ColourCase{"disabled_button", [](Element, Element panel) { pressButton(panel, false, false); }, true,
                   {0.78f, 0.39f, 0.195f, 0.5f}},
        ColourCase{"disabled_wins_over_pressed", [](Element, Element panel) { pressButton(panel, false, true); }, true,
                   {0.78f, 0.39f, 0.195f, 0.5f}},
        ColourCase{"disabled_under_a_fade",
                   [](Element group, Element panel) {
                     // The disabled state's 0.5 alpha multiplies with the fade to 0.25, while the
                     // colour is dimmed only by the button.
                     group.setAlpha(0.5f);
                     pressButton(panel, false, false);
                   },
                   true, {0.78f, 0.39f, 0.195f, 0.25f}},
        ColourCase{"no_fill_left", [](Element, Element panel) {
                     // A horizontal fill of 0 leaves a box without width, so there is nothing to
                     // draw.
                     panel.part<platform::Image>()->fillMethod = FillMethod::Horizontal;
                     panel.setFillAmount(0);
                   },
                   false, {}}),
    testing_support::ByName{});

TEST_F(DrawListTest, RoundedPanelCarriesItsSizeAndRadiusInPixels) {
  design::panel(root(), "rounded", RectTransform::at(design::kCenter, {0, 0}, {200, 100}), kRed, 20)
      .setLocalScale({2, 1, 1});
  const DrawList drawn = list();
  ASSERT_EQ(drawn.commands.size(), 1u);
  const DrawCommand& command = drawn.commands[0];
  EXPECT_EQ(command.kind, DrawKind::RoundedFill);
  // Width is 200 units × 2 × 0.5 = 200 pixels and height 100 × 1 × 0.5 = 50. The radius takes the
  // smaller of the two factors, 20 × 0.5 = 10; the larger would give 20.
  EXPECT_EQ(command.width, 200);
  EXPECT_EQ(command.height, 50);
  EXPECT_EQ(command.radius, 10) << "the smaller scale keeps the corners round";
  EXPECT_EQ(command.bounds(), (PixelBox{170, 455, 200, 50}));
}

// Pictures -----------------------------------------------------------------

struct PictureCase {
  const char* name;
  Picture picture;
  ImageFit fit;
  FillMethod fill;
  // Share of the picture that is shown; anything above 1 counts as 1.
  float amount;
  Vec2 size;  // canvas units, centred
  // In the picture's own pixels, with rows from the top. The bounds below are in output pixels, so
  // fit and fill may change either or both.
  Rect source;
  PixelBox bounds;
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class Pictures : public DrawListTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(Pictures, RegionFitAndFillGiveTheSourceInRowsFromTheTop) {
  const PictureCase& c = GetParam();
  platform::Image image{c.picture};
  // Fit and fill are set before the image is added to the element, so the list sees the finished
  // settings.
  image.fit = c.fit;
  image.fillMethod = c.fill;
  image.fillAmount = c.amount;
  design::box(root(), "picture", RectTransform::at(design::kCenter, {0, 0}, c.size)).addPart(image);
  const DrawList drawn = list();
  ASSERT_EQ(drawn.commands.size(), 1u);
  const DrawCommand& command = drawn.commands[0];
  EXPECT_EQ(command.kind, DrawKind::Picture);
  // The command refers to its picture by name; for a cut region that is the name the cut picture
  // carries.
  EXPECT_EQ(command.picture, c.picture.name);
  EXPECT_TRUE(nearRect(command.source, c.source))
      << command.source.x << " " << command.source.y << " " << command.source.width << " " << command.source.height;
  EXPECT_EQ(command.bounds(), c.bounds);
}

// Square, twice as wide as high, and twice as high as wide: set against the boxes below, the
// latter two force Contain and Cover to act on one axis or the other.
const Picture kSquare = Picture::whole("square", 4, 4);
const Picture kWide = Picture::whole("wide", 4, 2);
const Picture kTall = Picture::whole("tall", 2, 4);
// 16 × 8 from (8, 4) counted up from the bottom of a 64 × 32 sheet: rows 20 to 28 from the top.
const Picture kCut = platform::cutPicture(Picture::whole("sheet", 64, 32), {8, 4, 16, 8});

// Contain shrinks the box: 4 × 2 in 100 × 100 pixels becomes 100 × 50, moved down 25 rows to 455.
// Cover cuts the source instead: 2 × 4 in a box twice as wide as high keeps 1 of 4 rows, from (4 −
// 1) / 2 = 1.5. Inside the cut region it takes 8 of 16 columns from 8 + 4 = 12. Fills cut source
// and box alike: a vertical 0.25 keeps the last source row and the lowest 25 pixel rows, starting
// at 430 + 75 = 505.
INSTANTIATE_TEST_SUITE_P(
    DrawList, Pictures,
    ::testing::Values(
        PictureCase{"whole", kSquare, ImageFit::Stretch, FillMethod::None, 1, {200, 200}, {0, 0, 4, 4},
                    {220, 430, 100, 100}},
        PictureCase{"region_counted_from_the_bottom", kCut, ImageFit::Stretch, FillMethod::None, 1, {200, 200},
                    {8, 20, 16, 8}, {220, 430, 100, 100}},
        PictureCase{"stretch_ignores_proportions", kWide, ImageFit::Stretch, FillMethod::None, 1, {200, 200},
                    {0, 0, 4, 2}, {220, 430, 100, 100}},
        PictureCase{"contain_wide_shrinks_the_box", kWide, ImageFit::Contain, FillMethod::None, 1, {200, 200},
                    {0, 0, 4, 2}, {220, 455, 100, 50}},
        PictureCase{"contain_tall_shrinks_the_box", kTall, ImageFit::Contain, FillMethod::None, 1, {200, 200},
                    {0, 0, 2, 4}, {245, 430, 50, 100}},
        PictureCase{"cover_wide_cuts_the_sides", kWide, ImageFit::Cover, FillMethod::None, 1, {200, 200},
                    {1, 0, 2, 2}, {220, 430, 100, 100}},
        PictureCase{"cover_tall_cuts_top_and_bottom", kTall, ImageFit::Cover, FillMethod::None, 1, {200, 100},
                    {0, 1.5f, 2, 1}, {220, 455, 100, 50}},
        PictureCase{"cover_of_a_region_stays_inside_it", kCut, ImageFit::Cover, FillMethod::None, 1, {200, 200},
                    {12, 20, 8, 8}, {220, 430, 100, 100}},
        PictureCase{"horizontal_fill_shows_the_left", kSquare, ImageFit::Stretch, FillMethod::Horizontal, 0.25f,
                    {200, 200}, {0, 0, 1, 4}, {220, 430, 25, 100}},
        PictureCase{"vertical_fill_shows_the_bottom", kSquare, ImageFit::Stretch, FillMethod::Vertical, 0.25f,
                    {200, 200}, {0, 3, 4, 1}, {220, 505, 100, 25}},
        PictureCase{"vertical_fill_of_a_region", kCut, ImageFit::Stretch, FillMethod::Vertical, 0.5f, {200, 200},
                    {8, 24, 16, 4}, {220, 480, 100, 50}},
        PictureCase{"fill_above_one_counts_as_whole", kSquare, ImageFit::Stretch, FillMethod::Horizontal, 2,
                    {200, 200}, {0, 0, 4, 4}, {220, 430, 100, 100}}),
    testing_support::ByName{});

TEST_F(DrawListTest, PictureWithoutPixelsDrawsNothing) {
  // A missing picture still has a name, but the image leaves no placeholder in the list.
  design::box(root(), "ghost", RectTransform::at(design::kCenter, {0, 0}, {200, 200}))
      .addPart(platform::Image{Picture::missing("nowhere")});
  EXPECT_TRUE(list().commands.empty());
}

TEST_F(DrawListTest, PictureIsTintedByItsImageColour) {
  design::picture(root(), "tinted", RectTransform::at(design::kCenter, {0, 0}, {200, 200}), kSquare,
                  Color{0.5f, 1, 1, 0.8f});
  const DrawList drawn = list();
  ASSERT_EQ(drawn.commands.size(), 1u);
  EXPECT_TRUE(nearColor(drawn.commands[0].color, Color{0.5f, 1, 1, 0.8f}));
}

// Texts --------------------------------------------------------------------

TEST_F(DrawListTest, TextCarriesItsBoxAndFontSizesInPixels) {
  Element label = design::label(root(), "label", RectTransform::at(design::kCenter, {0, 0}, {400, 100}), "Hello", 48,
                                Color{0.2f, 0.3f, 0.4f, 1});
  // Uneven scale on purpose, to show which axis the font follows.
  label.setLocalScale({1, 2, 1});
  const DrawList drawn = list();
  ASSERT_EQ(drawn.commands.size(), 1u);
  const DrawCommand& command = drawn.commands[0];
  EXPECT_EQ(command.kind, DrawKind::Text);
  EXPECT_EQ(command.width, 200);
  EXPECT_EQ(command.height, 100);
  // Follows the vertical scale: 48 × 2 × 0.5 = 48. The horizontal one would give 24.
  EXPECT_FLOAT_EQ(command.text.fontSize, 48);
  EXPECT_FLOAT_EQ(command.text.minFontSize, 24);
  EXPECT_EQ(command.text.content, "Hello");
  EXPECT_TRUE(nearColor(command.color, Color{0.2f, 0.3f, 0.4f, 1}));
  EXPECT_EQ(command.bounds(), (PixelBox{170, 430, 200, 100}));
}

TEST_F(DrawListTest, TextColourIsTheCommandsColourNotPartOfTheLayout) {
  // The fade applies to both labels: red's alpha 1 becomes 0.5 and blue's 0.5 becomes 0.25.
  Element group = design::box(root(), "group", RectTransform::stretched()).addPart(platform::FadeGroup{0.5f});
  design::label(group, "red", RectTransform::at(design::kCenter, {0, 0}, {400, 100}), "Same", 48, kRed);
  design::label(group, "blue", RectTransform::at(design::kCenter, {0, 0}, {400, 100}), "Same", 48,
                Color{0, 0, 1, 0.5f});
  const DrawList drawn = list();
  ASSERT_EQ(drawn.commands.size(), 2u);
  EXPECT_EQ(drawn.commands[0].text, drawn.commands[1].text) << "one layout serves both";
  EXPECT_TRUE(nearColor(drawn.commands[0].color, Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(nearColor(drawn.commands[1].color, Color{0, 0, 1, 0.25f}));
  // As whole commands they differ, because colour takes part in their equality even though it
  // isn't in the text.
  EXPECT_FALSE(drawn.commands[0] == drawn.commands[1]);
}

TEST_F(DrawListTest, EmptyOrTinyOrInvisibleTextDrawsNothing) {
  // Each label fails for a reason of its own: no content, a box only 0.25 pixels wide at half
  // size, and an alpha of 0. One slipping through is enough to fail the test.
  design::label(root(), "empty", RectTransform::at(design::kCenter, {0, 0}, {400, 100}), "", 48, kRed);
  design::label(root(), "tiny", RectTransform::at(design::kCenter, {0, 0}, {0.5f, 100}), "x", 48, kRed);
  design::label(root(), "clear", RectTransform::at(design::kCenter, {0, 0}, {400, 100}), "x", 48, Color{1, 0, 0, 0});
  EXPECT_TRUE(list().commands.empty());
}

// Outlines -----------------------------------------------------------------

TEST_F(DrawListTest, OutlineIsFourFillsAroundTheElementAfterItsImage) {
  Element cell = design::panel(root(), "cell", RectTransform::at({0, 0}, {100, 100}, {200, 200}), kRed);
  // Drawn at full size, so the 10 units of thickness are 10 pixels.
  cell.addPart(platform::Outline{true, Color{0, 1, 0, 1}, 10});
  const DrawList drawn = list(1080, 1920);
  ASSERT_EQ(drawn.commands.size(), 5u);
  EXPECT_EQ(drawn.commands[0].color, kRed);
  // The upper and lower bars are 10 + 200 + 10 = 220 wide and take in the corners, while the side
  // bars are only as high as the element. No pixel is covered twice, which would show with a
  // translucent outline.
  std::vector<PixelBox> edges;
  // Starts at 1, since command 0 is the panel's own fill.
  for (std::size_t i = 1; i < drawn.commands.size(); ++i) {
    EXPECT_EQ(drawn.commands[i].kind, DrawKind::Fill);
    EXPECT_EQ(drawn.commands[i].color, (Color{0, 1, 0, 1}));
    edges.push_back(drawn.commands[i].bounds());
  }
  // The element spans 100..300 across and 1620..1820 down.
  EXPECT_THAT(edges, ::testing::UnorderedElementsAre(PixelBox{90, 1820, 220, 10}, PixelBox{90, 1610, 220, 10},
                                                     PixelBox{90, 1620, 10, 200}, PixelBox{300, 1620, 10, 200}));
}

TEST_F(DrawListTest, OutlineHiddenOrFadedOutDrawsNothing) {
  Element group = design::box(root(), "group", RectTransform::stretched()).addPart(platform::FadeGroup{1});
  Element hidden = design::box(group, "hidden", RectTransform::at({0, 0}, {100, 100}, {200, 200}));
  hidden.addPart(platform::Outline{false, kRed, 10});
  Element shown = design::box(group, "shown", RectTransform::at({0, 0}, {500, 100}, {200, 200}));
  shown.addPart(platform::Outline{true, kRed, 10});
  // Neither box has an image, so these four are the visible outline's edges alone. Checking them
  // first shows that the fade below is what removes them.
  EXPECT_EQ(list().commands.size(), 4u);
  group.setAlpha(0);
  EXPECT_TRUE(list().commands.empty());
}

// Order --------------------------------------------------------------------

TEST_F(DrawListTest, DrawingFollowsTheTreeParentsFirstThenPersistentThenOverlay) {
  // The red channel carries each element's place in the expected order: i / 10 here, read back
  // further down as the rounded red × 10.
  const auto colour = [](int i) { return Color{static_cast<float>(i) / 10, 0, 0, 1}; };
  Element first = centred(root(), colour(1));
  centred(first, colour(2));
  centred(first, colour(3));
  centred(root(), colour(4));
  // Added before elements 5 and 6, yet expected after them: the order comes from the roots and not
  // from when an element was made.
  centred(tree.overlayRoot(), colour(7));
  Element kept = centred(root(), colour(5));
  centred(kept, colour(6));
  // Takes the element's child along: 6 still follows its parent 5, after everything left under the
  // screen root.
  tree.keepAcrossLoads(kept);
  std::vector<float> order;
  for (const DrawCommand& command : list().commands) order.push_back(std::round(command.color.r * 10));
  EXPECT_THAT(order, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(DrawListTest, MovingAnElementToTheEndOfItsParentDrawsItLast) {
  Element under = centred(root(), kRed);
  centred(root(), Color{0, 1, 0, 1});
  // Setting the parent it already has still moves the element behind its siblings, and later
  // siblings are drawn on top.
  under.setParent(root());
  const DrawList drawn = list();
  ASSERT_EQ(drawn.commands.size(), 2u);
  EXPECT_EQ(drawn.commands[1].color, kRed);
}

// Quads --------------------------------------------------------------------

struct QuadCase {
  const char* name;
  // Lower-left, lower-right, upper-right, upper-left, in pixels with y downward. The order
  // matters: the same four points started elsewhere describe a mirrored or turned quad.
  std::array<Vec2, 4> corners;
  bool upright;
  PixelBox bounds;
};
void PrintTo(const QuadCase& c, std::ostream* os) { *os << c.name; }

class Quads : public ::testing::TestWithParam<QuadCase> {};

TEST_P(Quads, BoundsHoldEveryCornerAndOnlyTheRightWayUpIsUpright) {
  const QuadCase& c = GetParam();
  DrawCommand command;
  // Nothing else is filled in, because both answers come from the corners alone.
  command.corners = c.corners;
  EXPECT_EQ(command.upright(), c.upright);
  EXPECT_EQ(command.bounds(), c.bounds);
}

// Bounds round outward so that partly covered pixels count: 10.5..30.1 becomes 10..31, 21 wide,
// and −2.5 goes down to −3, not toward zero. The mirrored, upside-down and quarter-turned quads
// have the same bounds as the upright one and differ only in corner order. The flat quad has no
// width and doesn't count as upright.
INSTANTIATE_TEST_SUITE_P(
    DrawCommand, Quads,
    ::testing::Values(
        QuadCase{"upright", {{{10, 20}, {30, 20}, {30, 5}, {10, 5}}}, true, {10, 5, 20, 15}},
        QuadCase{"fractional_edges_round_outward",
                 {{{10.5f, 20.2f}, {30.1f, 20.2f}, {30.1f, 5.7f}, {10.5f, 5.7f}}}, true, {10, 5, 21, 16}},
        QuadCase{"negative_edges_round_outward", {{{-2.5f, 3.5f}, {4, 3.5f}, {4, -1.5f}, {-2.5f, -1.5f}}}, true,
                 {-3, -2, 7, 6}},
        QuadCase{"mirrored_left_to_right", {{{30, 20}, {10, 20}, {10, 5}, {30, 5}}}, false, {10, 5, 20, 15}},
        QuadCase{"upside_down", {{{10, 5}, {30, 5}, {30, 20}, {10, 20}}}, false, {10, 5, 20, 15}},
        QuadCase{"turned_a_quarter", {{{30, 20}, {30, 5}, {10, 5}, {10, 20}}}, false, {10, 5, 20, 15}},
        QuadCase{"turned_a_little", {{{12, 20}, {30, 18}, {28, 5.5f}, {10, 7}}}, false, {10, 5, 20, 15}},
        QuadCase{"flat", {{{10, 20}, {10, 20}, {10, 5}, {10, 5}}}, false, {10, 5, 0, 15}}),
    testing_support::ByName{});

struct TurnCase {
  const char* name;
  // Degrees about x, y and z. Turning about x or y only squashes the flat result: 60° about x
  // leaves cos 60° = 0.5 of the height, 100 of 200. At 120° the cosine is −0.5, which gives the
  // same size but swaps the sides, so the quad is no longer upright.
  Vec3 rotation;
  bool upright;
  PixelBox bounds;  // at one pixel per unit; edges within a pixel
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class Turns : public DrawListTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turns, TurnedElementsAreQuadsThatKeepTheirBounds) {
  const TurnCase& c = GetParam();
  centred(root()).setLocalRotation(c.rotation);
  const DrawList drawn = list(1080, 1920);
  ASSERT_EQ(drawn.commands.size(), 1u);
  const DrawCommand& command = drawn.commands[0];
  EXPECT_EQ(command.upright(), c.upright);
  const PixelBox got = command.bounds();
  // Bounds round outward, so a float error that puts an edge at 439.9999 instead of 440 moves it
  // by a whole pixel.
  EXPECT_NEAR(got.x, c.bounds.x, 1) << got;
  EXPECT_NEAR(got.y, c.bounds.y, 1) << got;
  EXPECT_NEAR(got.right(), c.bounds.right(), 1) << got;
  EXPECT_NEAR(got.bottom(), c.bounds.bottom(), 1) << got;
  // However the edges were rounded, the box must hold all four corners, with no tolerance; a
  // corner outside it would be drawn beyond the bounds.
  for (const Vec2& corner : command.corners) {
    EXPECT_GE(corner.x, static_cast<float>(got.x));
    EXPECT_LE(corner.x, static_cast<float>(got.right()));
    EXPECT_GE(corner.y, static_cast<float>(got.y));
    EXPECT_LE(corner.y, static_cast<float>(got.bottom()));
  }
}

// 100 × (cos 30° + sin 30°) ≈ 136.6 each side of the centre (540, 960).
INSTANTIATE_TEST_SUITE_P(
    DrawList, Turns,
    ::testing::Values(TurnCase{"still", {0, 0, 0}, true, {440, 860, 200, 200}},
                      TurnCase{"squashed_about_x_stays_upright", {60, 0, 0}, true, {440, 910, 200, 100}},
                      TurnCase{"turned_30_degrees", {0, 0, 30}, false, {403, 823, 274, 274}},
                      TurnCase{"turned_over_about_y_is_mirrored", {0, 120, 0}, false, {490, 860, 100, 200}},
                      TurnCase{"turned_over_about_x_is_upside_down", {120, 0, 0}, false, {440, 910, 200, 100}}),
    testing_support::ByName{});

// Boxes ---------------------------------------------------------------------

struct BoxCase {
  const char* name;
  PixelBox a;
  PixelBox b;
  // When the boxes share nothing, this is {}: the result must equal a default box wherever the two
  // lie.
  PixelBox common;
  PixelBox joined;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class Boxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Boxes, IntersectionAndUnionEitherWayRound) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(platform::intersection(c.a, c.b), c.common);
  EXPECT_EQ(platform::intersection(c.b, c.a), c.common);
  EXPECT_EQ(platform::unionOf(c.a, c.b), c.joined);
  EXPECT_EQ(platform::unionOf(c.b, c.a), c.joined);
}

// Right and bottom edges are exclusive, so a box ending at 10 and one starting at 10 have no pixel
// in common. The overlapping pair shares 5..10 by 6..10, which is 5 × 4. A union also covers the
// gap between its boxes: 0..2 and 8..10 across join to 0..10.
INSTANTIATE_TEST_SUITE_P(
    PixelBox, Boxes,
    ::testing::Values(BoxCase{"overlapping", {0, 0, 10, 10}, {5, 6, 10, 10}, {5, 6, 5, 4}, {0, 0, 15, 16}},
                      BoxCase{"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, {0, 0, 10, 10}},
                      BoxCase{"touching_edges_share_nothing", {0, 0, 10, 10}, {10, 0, 5, 10}, {}, {0, 0, 15, 10}},
                      BoxCase{"apart", {0, 0, 2, 2}, {8, 9, 2, 1}, {}, {0, 0, 10, 10}},
                      BoxCase{"negative", {-5, -5, 10, 10}, {0, 0, 10, 10}, {0, 0, 5, 5}, {-5, -5, 15, 15}},
                      // An empty box adds nothing, wherever it lies.
                      BoxCase{"empty_far_away", {3, 4, 5, 6}, {100, 100, 0, 0}, {}, {3, 4, 5, 6}},
                      BoxCase{"empty_with_a_width", {3, 4, 5, 6}, {-50, 0, 20, 0}, {}, {3, 4, 5, 6}}),
    testing_support::ByName{});

}  // namespace
