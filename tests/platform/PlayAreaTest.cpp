/*
 * The play area is followed from the window's shape through drawing to input. PlayArea::forWindow
 * turns a window's pixel size into a canvas, a scale and the window's rectangle in canvas units;
 * the drawing tests give that to an element tree and check pixel boxes, and the input tests pass
 * frames through an InputGate or a whole host. Most of them use a 960 × 540 window, whose play
 * area is 1080 × 1440 units at 0.375 pixels per unit, with a strip 740 units wide on each side.
 * The gate remembers dropped presses between frames, so the order of the calls in its tests
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BlankScreen.h"
#include "CaseNames.h"
#include "platform/Design.h"
#include "platform/DrawList.h"
#include "platform/InputGate.h"
#include "platform/PlayArea.h"

namespace {

using platform::Element;
using platform::InputFrame;
using platform::PlayArea;
using platform::Rect;
using platform::RectTransform;
using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;
namespace design = platform::design;

// The tolerance is absolute and serves both pixels and canvas units.
bool near(float a, float b) { return std::abs(a - b) < 1e-3f; }
bool nearRect(const Rect& a, const Rect& b) {
  return near(a.x, b.x) && near(a.y, b.y) && near(a.width, b.width) && near(a.height, b.height);
}

// The window's shape ----------------------------------------------------------------

struct ShapeCase {
  const char* name;
  int width;
  int height;
  Vec2 canvas;
  Rect window;
  float pixelsPerUnit;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class WindowShapes : public ::testing::TestWithParam<ShapeCase> {};

// Up to a shape of 3 by 4 the width sets the scale and the canvas grows in height: 540 / 1080 =
// 0.5 and 1260 / 0.5 = 2520. Wider windows are scaled by height: 540 / 1440 = 0.375, so 960 pixels
// are 2560 units and (2560 - 1080) / 2 = 740 lie on each side. A window without width has no
// usable scale and gets a 1080 × 1920 canvas at scale 1.
TEST_P(WindowShapes, TallWindowsAreAllCanvasAndWiderOnesCentreThreeByFour) {
  const ShapeCase& c = GetParam();
  const PlayArea area = PlayArea::forWindow(c.width, c.height);
  EXPECT_TRUE(near(area.canvas.x, c.canvas.x) && near(area.canvas.y, c.canvas.y))
      << area.canvas.x << " × " << area.canvas.y;
  EXPECT_TRUE(nearRect(area.window, c.window))
      << area.window.x << ", " << area.window.y << ", " << area.window.width << ", " << area.window.height;
  EXPECT_NEAR(area.pixelsPerUnit, c.pixelsPerUnit, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    PlayArea, WindowShapes,
    ::testing::Values(ShapeCase{"phone_9_by_16", 540, 960, {1080, 1920}, {0, 0, 1080, 1920}, 0.5f},
                      ShapeCase{"tall_phone_9_by_21", 540, 1260, {1080, 2520}, {0, 0, 1080, 2520}, 0.5f},
                      ShapeCase{"exactly_3_by_4_is_still_all_canvas", 600, 800, {1080, 1440}, {0, 0, 1080, 1440},
                                600.0f / 1080},
                      ShapeCase{"landscape_16_by_9_centres_the_play_area", 960, 540, {1080, 1440},
                                {-740, 0, 2560, 1440}, 0.375f},
                      ShapeCase{"square_tablet", 1000, 1000, {1080, 1440}, {-180, 0, 1440, 1440}, 1000.0f / 1440},
                      ShapeCase{"no_area_falls_back_to_9_by_16", 0, 700, {1080, 1920}, {0, 0, 1080, 1920}, 1}),
    testing_support::ByName{});

TEST(PlayArea, WindowPixelsAndCanvasPointsMapBothWays) {
  // The play area is 1080 × 0.375 = 405 pixels wide, leaving (960 - 405) / 2 = 277.5 on each side.
  // Window pixels count down from the top, so canvas y 0 is at pixel 540.
  const PlayArea area = PlayArea::forWindow(960, 540);
  // The play area's corners sit 277.5 pixels in from each side.
  const Vec2 bottomLeft = area.windowPixel({0, 0});
  EXPECT_TRUE(near(bottomLeft.x, 277.5f) && near(bottomLeft.y, 540)) << bottomLeft.x << ", " << bottomLeft.y;
  const Vec2 topRight = area.windowPixel({1080, 1440});
  EXPECT_TRUE(near(topRight.x, 682.5f) && near(topRight.y, 0)) << topRight.x << ", " << topRight.y;
  for (const Vec2 pixel : {Vec2{0, 0}, Vec2{480, 270}, Vec2{959, 539}}) {
    const Vec2 back = area.windowPixel(area.canvasPoint(pixel));
    EXPECT_TRUE(near(back.x, pixel.x) && near(back.y, pixel.y)) << pixel.x << ", " << pixel.y;
  }
  EXPECT_TRUE(area.contains(area.canvasPoint({480, 270})));
  // Pixel 100 maps to (100 - 277.5) / 0.375, about -473, left of the play area. Pixel 900 maps to
  // 1660, beyond 1080.
  EXPECT_FALSE(area.contains(area.canvasPoint({100, 270}))) << "beside the play area";
  EXPECT_FALSE(area.contains(area.canvasPoint({900, 270})));
}

// Drawing in a wide window -------------------------------------------------------------

class WideWindowDrawing : public ::testing::Test {
 protected:
  // The tree is used without a host, so the play area is set here before a test adds elements.
  WideWindowDrawing() { tree.setPlayArea(PlayArea::forWindow(960, 540)); }
  platform::DrawList drawn() const { return platform::drawListOf(tree, 960, 540, {0, 0, 0, 1}); }

  platform::ElementTree tree;
};

TEST_F(WideWindowDrawing, ThePlayAreaIsCentredAtFullHeight) {
  design::panel(tree.screenRoot(), "area", RectTransform::stretched(), {1, 0, 0, 1});
  const platform::DrawList list = drawn();
  ASSERT_EQ(list.commands.size(), 1u);
  // The edges at 277.5 and 682.5 are rounded outwards to whole pixels, 277 and 683, which makes
  // the box 406 wide.
  EXPECT_EQ(list.commands[0].bounds(), (platform::PixelBox{277, 0, 406, 540}));
}

TEST_F(WideWindowDrawing, BackdropsAndVeilsReachTheWindowsEdgesAndTheirChildrenStayInside) {
  Element backdrop = design::backdrop(tree.screenRoot(), "fondo", platform::Picture{});
  Element veil = design::veil(tree.screenRoot(), "veil", {0, 0, 0, 0.5f});
  Element inVeil = design::panel(veil, "card", RectTransform::at(design::kCenter, {0, 0}, {400, 400}), {1, 1, 1, 1});
  // The world rectangles are read before anything is drawn, so the layout is run by hand first.
  tree.layout();
  EXPECT_TRUE(nearRect(backdrop.worldRect(), {-740, 0, 2560, 1440}));
  EXPECT_TRUE(nearRect(veil.worldRect(), {-740, 0, 2560, 1440}));
  // The veil's middle is at -740 + 1280 = 540 across and 720 up, the same as the play area's, so a
  // centred card of 400 starts at (340, 520).
  EXPECT_TRUE(nearRect(inVeil.worldRect(), {340, 520, 400, 400})) << "the window is centred on the play area";
  const platform::DrawList list = drawn();
  ASSERT_EQ(list.commands.size(), 3u);
  EXPECT_EQ(list.commands[0].bounds(), (platform::PixelBox{0, 0, 960, 540})) << "the backdrop";
  EXPECT_EQ(list.commands[1].bounds(), (platform::PixelBox{0, 0, 960, 540})) << "the veil";
}

// Reaching the window's edges belongs to the element itself and has to be carried over by
// copyUnder(); otherwise a veil made from a template would stop at the play area.
TEST_F(WideWindowDrawing, ACopyOfABackdropReachesTheEdgesToo) {
  Element templateRoot = design::box(tree.screenRoot(), "templates", RectTransform::stretched());
  Element veil = design::veil(templateRoot, "veil", {0, 0, 0, 0.5f});
  const Element copy = veil.copyUnder(tree.screenRoot());
  EXPECT_TRUE(copy.reachesWindowEdges());
}

// Input beside the play area -----------------------------------------------------------

constexpr Vec2 kInside{540, 700};
// In canvas units: left of the play area, yet still in a 960 × 540 window, whose left edge is at
// -740.
constexpr Vec2 kBeside{-300, 700};

InputFrame touches(std::vector<Touch> list) {
  InputFrame frame;
  frame.touches = std::move(list);
  return frame;
}

// The flags are what one frame reports: down and up mark the frame of the change, held the time
// between. The tests set them by hand and can thus build a click within a single frame.
InputFrame mouse(Vec2 at, bool down, bool held, bool up) {
  InputFrame frame;
  frame.mouse = {at, down, held, up};
  return frame;
}

// The order of the frame is kept, so the comparisons also check that passed touches are not
// rearranged.
std::vector<int> ids(const InputFrame& frame) {
  std::vector<int> out;
  for (const Touch& t : frame.touches) out.push_back(t.id);
  return out;
}

// Where a finger begins decides its fate until it ends. Finger 1 is dropped even while over the
// play area, and its end is swallowed too; finger 2 is reported even beside it, so that a drag
// gets its end. The end also clears the memory of the id, as ids may be used again.
TEST(InputGate, AFingerThatLandsBesideThePlayAreaIsDroppedUntilItLifts) {
  platform::InputGate gate;
  const PlayArea area = PlayArea::forWindow(960, 540);
  EXPECT_EQ(ids(gate.pass(touches({{1, kBeside, TouchPhase::Began}, {2, kInside, TouchPhase::Began}}), area)),
            (std::vector<int>{2}));
  EXPECT_EQ(ids(gate.pass(touches({{1, kInside, TouchPhase::Moved}, {2, kBeside, TouchPhase::Moved}}), area)),
            (std::vector<int>{2}))
      << "moving into the play area does not bring a dropped finger back; one that began inside is followed out";
  EXPECT_EQ(ids(gate.pass(touches({{1, kInside, TouchPhase::Ended}, {2, kBeside, TouchPhase::Ended}}), area)),
            (std::vector<int>{2}));
  EXPECT_EQ(ids(gate.pass(touches({{1, kInside, TouchPhase::Began}}), area)), (std::vector<int>{1}))
      << "the same id landing inside later is a new finger";
}

TEST(InputGate, AMousePressBesideThePlayAreaIsDroppedUntilTheButtonComesUp) {
  platform::InputGate gate;
  const PlayArea area = PlayArea::forWindow(960, 540);
  const InputFrame pressed = gate.pass(mouse(kBeside, true, true, false), area);
  EXPECT_FALSE(pressed.mouse.down || pressed.mouse.held);
  EXPECT_TRUE(pressed.mouse.position == kBeside) << "the pointer's place still shows";
  const InputFrame dragged = gate.pass(mouse(kInside, false, true, false), area);
  EXPECT_FALSE(dragged.mouse.held);
  // The press was never reported, so its release must not be either, even though the pointer is
  // now inside.
  const InputFrame released = gate.pass(mouse(kInside, false, false, true), area);
  EXPECT_FALSE(released.mouse.up);
  const InputFrame next = gate.pass(mouse(kInside, true, true, false), area);
  EXPECT_TRUE(next.mouse.down && next.mouse.held) << "the next press inside counts";
  const InputFrame out = gate.pass(mouse(kBeside, false, true, false), area);
  EXPECT_TRUE(out.mouse.held) << "a press that began inside is followed out";
  // Press and release arrive together here. The gate has to drop both and also forget the press,
  // or the one after it would be lost.
  const InputFrame clickBeside = gate.pass(mouse(kBeside, true, false, true), area);
  EXPECT_FALSE(clickBeside.mouse.down || clickBeside.mouse.up) << "a whole click within one frame beside";
  EXPECT_TRUE(gate.pass(mouse(kInside, true, true, false), area).mouse.down) << "and nothing is left dropped";
}

class InputBesideThePlayArea : public testing_support::BlankScreenTest {
 protected:
  // The base class has already built the host by now, so its tree can be given the wide window's
  // play area.
  InputBesideThePlayArea() { host.engine().tree().setPlayArea(PlayArea::forWindow(960, 540)); }
};

TEST_F(InputBesideThePlayArea, AButtonThatReachesTheEdgesClicksOnlyInsideThePlayArea) {
  int clicks = 0;
  // The veil's rectangle covers both tapped points, so hit testing alone would accept either; it
  // is the check on the play area that must refuse the first tap.
  design::veil(root(), "veil", {0, 0, 0, 0.5f}).addPart(platform::Button{}).onClick([&clicks](Element) { ++clicks; });
  host.frame();
  host.tapAt(kBeside);
  host.frame();
  EXPECT_EQ(clicks, 0);
  host.tapAt(kInside);
  host.frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
