// The board after the window takes a new shape: laid out as if opened at
// it, with every tile where it was, and play going on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "SlidingHarness.h"
#include "sliding/Keys.h"

namespace {

using platform::Element;
using platform::Rect;
using platform::Vec2;
using sliding_testing::SlidingScreen;
using sliding_testing::SlidingSetup;

constexpr Vec2 kPhone{1080, 1920};
constexpr Vec2 kTablet{1080, 1440};
constexpr Vec2 kTallPhone{1080, 2340};

SlidingSetup at(Vec2 canvas, bool tapMode = false) {
  SlidingSetup setup;
  setup.canvas = canvas;
  if (tapMode) setup.ints[std::string(sliding::keys::mode)] = 1;
  return setup;
}

// Layout by different roads may differ in the last bits of a float.
void expectSamePlace(Element got, Element want, const std::string& what) {
  ASSERT_TRUE(got) << what;
  ASSERT_TRUE(want) << what;
  const Rect a = got.worldRect();
  const Rect b = want.worldRect();
  const float off =
      std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.width - b.width), std::abs(a.height - b.height)});
  EXPECT_LT(off, 0.01f) << what << " after the turn at (" << a.x << ", " << a.y << ") " << a.width << " × " << a.height
                        << ", opened so at (" << b.x << ", " << b.y << ") " << b.width << " × " << b.height;
}

// Every slot and tile of the turned screen where the same deal opened at
// the new shape has it.
void expectLaidOutAsOpened(SlidingScreen& turned, SlidingScreen& opened) {
  EXPECT_FLOAT_EQ(turned.game().cellWidth, opened.game().cellWidth);
  for (int k = 0; k < turned.board().slots(); ++k) {
    expectSamePlace(turned.slot(k), opened.slot(k), "slot " + std::to_string(k));
    if (const Element tile = turned.tileOn(k)) expectSamePlace(tile, opened.slot(k), "the tile on slot " + std::to_string(k));
  }
}

struct Turn {
  const char* name;
  Vec2 from;
  Vec2 to;
  friend void PrintTo(const Turn& turn, std::ostream* out) { *out << turn.name; }
};

class TurnedBoard : public testing::TestWithParam<Turn> {};

TEST_P(TurnedBoard, TilesKeepTheirOrderAndStandOnTheNewSlots) {
  const Turn& turn = GetParam();
  SlidingScreen turned(at(turn.from, true));
  turned.open();
  turned.play({turned.tileSlotWithStep(1)});
  const std::vector<int> before = turned.shownReadingOrder();
  turned.turn(turn.to);
  EXPECT_EQ(turned.shownReadingOrder(), before);
  EXPECT_EQ(turned.game().moves(), 1);

  SlidingScreen opened(at(turn.to, true));
  opened.open();
  opened.play({opened.tileSlotWithStep(1)});
  expectLaidOutAsOpened(turned, opened);
  for (const sliding::tile& each : turned.game().tiles) {
    EXPECT_EQ(each.mainTile.size(), (Vec2{turned.game().cellWidth, turned.game().cellWidth}));
  }
}

TEST_P(TurnedBoard, PlayGoesOnByTapAndByDrag) {
  const Turn& turn = GetParam();
  for (const bool tapMode : {true, false}) {
    SCOPED_TRACE(tapMode ? "tap mode" : "drag mode");
    SlidingScreen screen(at(turn.from, tapMode));
    screen.open();
    screen.turn(turn.to);
    // The free slot starts bottom-right: the tile above it moves down, one
    // whole slot of the new board in drag mode.
    const int from = screen.tileSlotWithStep(3);
    ASSERT_GE(from, 0);
    const Element tile = screen.tileOn(from);
    screen.play({from});
    EXPECT_EQ(screen.tileOn(from + 3), tile);
    EXPECT_TRUE(platform::samePosition(tile.anchoredPosition(), screen.slot(from + 3).anchoredPosition()));
    EXPECT_EQ(screen.game().moves(), 1);
    EXPECT_EQ(tile.localScale(), (platform::Vec3{1, 1, 1}));
  }
}

TEST_P(TurnedBoard, TheFinishedPictureFollowsToo) {
  const Turn& turn = GetParam();
  // Before the gaps close, and once the end panel shows.
  for (const double after : {0.1, 2.0}) {
    SCOPED_TRACE(after);
    SlidingScreen turned(at(turn.from, true));
    turned.open();
    turned.play(turned.solution());
    turned.host().advance(after);
    turned.turn(turn.to);
    turned.host().advance(2);

    SlidingScreen opened(at(turn.to, true));
    opened.open();
    opened.play(opened.solution());
    opened.host().advance(after + 2);
    ASSERT_TRUE(turned.game().completed());
    for (std::size_t k = 0; k < turned.game().tiles.size(); ++k) {
      expectSamePlace(turned.game().tiles[k].mainTile, opened.game().tiles[k].mainTile, "piece " + std::to_string(k));
    }
    for (const char* name : {"last", "finishedPicture", "board", "boardBacking", "endNext"}) {
      expectSamePlace(turned.host().find(name), opened.host().find(name), name);
    }
  }
}

TEST_P(TurnedBoard, ATapInTheFrameOfTheTurnFindsTheNewSlots) {
  const Turn& turn = GetParam();
  SlidingScreen opened(at(turn.to, true));
  opened.open();
  SlidingScreen turned(at(turn.from, true));
  turned.open();
  const int from = turned.tileSlotWithStep(1);
  ASSERT_GE(from, 0);
  const Element tile = turned.tileOn(from);
  turned.host().engine().tree().setCanvasSize(turn.to);
  turned.host().frontEnd().mouseDown(opened.slotCentre(from));
  turned.host().frame();
  EXPECT_EQ(turned.tileOn(from + 1), tile);
  expectSamePlace(tile, opened.slot(from + 1), "the tapped tile");
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedBoard,
                         testing::Values(Turn{"PhoneToTablet", kPhone, kTablet}, Turn{"TabletToPhone", kTablet, kPhone},
                                         Turn{"TabletToTallPhone", kTablet, kTallPhone}),
                         [](const testing::TestParamInfo<Turn>& info) { return std::string(info.param.name); });

// A drag in progress when the window turns ---------------------------------------

struct HeldDrag {
  const char* name;
  bool touch;
  float along;  // in reaches, toward the free slot
  friend void PrintTo(const HeldDrag& drag, std::ostream* out) { *out << drag.name; }
};

class DragAtATurn : public testing::TestWithParam<HeldDrag> {};

TEST_P(DragAtATurn, EndsAsACancelledTouchAndTheHeldPointerMovesNothing) {
  const HeldDrag& c = GetParam();
  // What a touch the platform cancels leaves behind.
  SlidingSetup touch = at(kPhone);
  touch.touch = true;
  SlidingScreen cancelled(touch);
  cancelled.open();
  const int from = cancelled.tileSlotWithStep(1);
  ASSERT_GE(from, 0);
  cancelled.touchDragFrom(from, {c.along * cancelled.reach(), 0}, true);

  SlidingSetup setup = at(kPhone);
  setup.touch = c.touch;
  SlidingScreen turned(setup);
  turned.open();
  const Vec2 held = turned.slotCentre(from) + Vec2{c.along * turned.reach(), 0};
  turned.holdFrom(from, held - turned.slotCentre(from));
  ASSERT_TRUE(turned.game().dragging());
  const Element tile = turned.tileOn(from);
  turned.turn(kTablet);
  EXPECT_FALSE(turned.game().dragging());
  EXPECT_EQ(tile.localScale(), (platform::Vec3{1, 1, 1}));
  EXPECT_EQ(turned.shownReadingOrder(), cancelled.shownReadingOrder());
  EXPECT_EQ(turned.game().moves(), cancelled.game().moves());

  // The pointer still down from before the turn drags nothing, wherever it
  // goes and lets go.
  const std::vector<int> settled = turned.shownReadingOrder();
  turned.letGoAt(turned.slotCentre(from + 1));
  EXPECT_EQ(turned.shownReadingOrder(), settled);
  EXPECT_EQ(turned.game().moves(), cancelled.game().moves());

  SlidingSetup openedTouch = at(kTablet);
  openedTouch.touch = true;
  SlidingScreen opened(openedTouch);
  opened.open();
  opened.touchDragFrom(from, {c.along * opened.reach(), 0}, true);
  expectLaidOutAsOpened(turned, opened);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragAtATurn,
                         testing::Values(HeldDrag{"MouseMoreThanHalf", false, 0.7f}, HeldDrag{"MouseLessThanHalf", false, 0.3f},
                                         HeldDrag{"FingerMoreThanHalf", true, 0.7f}, HeldDrag{"FingerLessThanHalf", true, 0.3f}),
                         [](const testing::TestParamInfo<HeldDrag>& info) { return std::string(info.param.name); });

TEST(SlidingTurn, AfterTheHeldPointerLiftsTheNextDragMoves) {
  SlidingScreen screen(at(kPhone));
  screen.open();
  const int from = screen.tileSlotWithStep(1);
  ASSERT_GE(from, 0);
  screen.holdFrom(from, {0.3f * screen.reach(), 0});
  screen.turn(kTablet);
  screen.letGoAt(screen.slotCentre(from));
  const Element tile = screen.tileOn(from);
  screen.dragFrom(from, {screen.reach(), 0});
  EXPECT_EQ(screen.tileOn(from + 1), tile);
  EXPECT_EQ(screen.game().moves(), 1);
}

}  // namespace
