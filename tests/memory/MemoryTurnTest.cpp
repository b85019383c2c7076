// A memory level turned between shapes: the board lies as if dealt in the
// new shape, and the level goes on where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "MemoryHarness.h"
#include "memory/ClockText.h"
#include "memory/Grid.h"

namespace {

using memory::Board;
using memory_testing::Memory;
using memory_testing::MemorySetup;
using platform::Element;
using platform::Rect;
using platform::Vec2;

// Canvases and the board rectangles' ratios they give.
constexpr Vec2 kPhone{1080, 1920};   // 9:16, 0.78
// Going by the table's thresholds, 0.78 and 1.0 both lie above 0.6, 0.59 lies between 0.55 and
// 0.6, and 0.52 lies below. A turn from phone to wide therefore changes the cell size but not the
// table's board.
constexpr Vec2 kWide{1080, 1440};    // 3:4 and wider, 1.0
constexpr Vec2 kTall{1080, 2340};    // 9:19.5, 0.59
constexpr Vec2 kTaller{1080, 2600};  // 0.52

// turnTo runs one frame, so clocks compared across a turn differ by exactly this much.
constexpr double kStep = platform::headless::HeadlessFrontEnd::kDefaultStep;

// The number is a zero-based index for the ladder and a difficulty from 1 to 4 otherwise, stored
// under the key that the chosen screen reads.
MemorySetup levelAt(bool ladder, int stored, Vec2 canvas) {
  MemorySetup setup;
  setup.ladder = ladder;
  (ladder ? setup.ints["Memory Puzzle Level"] : setup.ints["nivel"]) = stored;
  setup.canvas = canvas;
  return setup;
}

// Opens the level and deals it whole; the ladder is started first.
void openAndDeal(Memory& memory) {
  memory.open();
  if (memory.game().useLevels) memory.host().tap("botonStart");
  memory.dealAll();
}

struct CardPlace {
  std::string face;
  Rect rect;
};

// Every cell of the board in the board's order, with the face its card shows.
std::vector<CardPlace> boardOf(Memory& memory) {
  // A visible cell must still hold its card, because the face is read from it. Call this only on a
  // fully dealt board with no pair removed yet.
  std::vector<CardPlace> places;
  for (const Element cell : memory.game().element().children()) {
    if (cell.visible()) places.push_back({memory.face(cell), cell.worldRect()});
  }
  return places;
}

// Layouts reached by different routes may differ by float rounding, so a hundredth of a unit is
// allowed.
bool near(const Rect& a, const Rect& b) {
  constexpr float kUnits = 0.01f;
  return std::abs(a.x - b.x) < kUnits && std::abs(a.y - b.y) < kUnits && std::abs(a.width - b.width) < kUnits &&
         std::abs(a.height - b.height) < kUnits;
}

void expectSameBoard(Memory& turned, Memory& opened) {
  EXPECT_EQ(turned.game().x, opened.game().x);
  EXPECT_EQ(turned.game().y, opened.game().y);
  const std::vector<CardPlace> got = boardOf(turned);
  const std::vector<CardPlace> want = boardOf(opened);
  // Stops here when the counts differ, since the loop indexes both lists by the size of the first.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].face, want[i].face) << "card " << i;
    EXPECT_TRUE(near(got[i].rect, want[i].rect)) << "card " << i;
  }
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The comparisons are strict, so cards that only share an edge do not overlap.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Boards the table gives with as many cards at both shapes ----------------------------

struct TurnCase {
  const char* name;
  bool ladder;
  int stored;  // ladder index or difficulty
  Vec2 from;
  Vec2 to;
  Board before;
  Board after;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

// In these cases the table gives both shapes the same number of cards, so the turn may take the
// table's board for the new shape: 6 × 5 and 5 × 6 both hold 30.
class TurnedBoard : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnedBoard, LiesAsTheSameDealOpenedAtTheNewShape) {
  const TurnCase& c = GetParam();
  Memory turned(levelAt(c.ladder, c.stored, c.from));
  openAndDeal(turned);
  ASSERT_EQ((Board{turned.game().x, turned.game().y}), c.before);
  // Turned after the deal, while the second screen below is opened at the new shape from the
  // start; the two must end up alike.
  turned.turnTo(c.to);
  EXPECT_EQ((Board{turned.game().x, turned.game().y}), c.after);

  // The same seed deals the same cards in the same order.
  Memory opened(levelAt(c.ladder, c.stored, c.to));
  openAndDeal(opened);
  expectSameBoard(turned, opened);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TurnedBoard,
    ::testing::Values(TurnCase{"hard_phone_to_tall", false, 3, kPhone, kTall, {6, 5}, {5, 6}},
                      TurnCase{"hard_tall_to_wide", false, 3, kTall, kWide, {5, 6}, {6, 5}},
                      TurnCase{"easy_wide_to_tall", false, 1, kWide, kTall, {4, 3}, {3, 4}},
                      TurnCase{"easy_phone_to_wide", false, 1, kPhone, kWide, {4, 3}, {4, 3}},
                      TurnCase{"level1_phone_to_tall", true, 0, kPhone, kTall, {3, 2}, {2, 3}},
                      TurnCase{"level6_tall_to_taller", true, 5, kTall, kTaller, {7, 4}, {4, 7}},
                      TurnCase{"veryhard_phone_to_tall", false, 4, kPhone, kTall, {7, 6}, {6, 7}}),
    testing_support::ByName{});

// Boards the table would give with other cards: the dealt ones are kept ---------------

class KeptBoard : public ::testing::TestWithParam<TurnCase> {};

// Here the table's board for the new shape has another number of cards, so the dealt cards stay,
// in the same order, and only the columns and rows may swap.
TEST_P(KeptBoard, FitsTheDealtCardsInsideTheBoardWithoutOverlap) {
  const TurnCase& c = GetParam();
  Memory memory(levelAt(c.ladder, c.stored, c.from));
  openAndDeal(memory);
  ASSERT_EQ((Board{memory.game().x, memory.game().y}), c.before);
  const std::vector<CardPlace> before = boardOf(memory);
  memory.turnTo(c.to);
  // turnTo has already run the frame that lays the board out; this further frame must not disturb
  // it.
  memory.host().frame();
  EXPECT_EQ((Board{memory.game().x, memory.game().y}), c.after);
  EXPECT_EQ(memory.game().pairsLeftNow(), c.before.x * c.before.y / 2);

  const std::vector<CardPlace> after = boardOf(memory);
  ASSERT_EQ(after.size(), before.size());
  const Rect board = memory.game().element().worldRect();
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].face, before[i].face) << "card " << i;
    EXPECT_TRUE(inside(after[i].rect, board)) << "card " << i;
    for (std::size_t j = i + 1; j < after.size(); ++j) {
      EXPECT_FALSE(overlap(after[i].rect, after[j].rect)) << "cards " << i << " and " << j;
    }
  }
  // Centred across: as much room at the left as at the right.
  const float left = after.front().rect.x - board.x;
  // Cards fill the board row by row, so the last card of the first row has index columns − 1.
  const Rect& lastOfRow = after[static_cast<std::size_t>(c.after.x - 1)].rect;
  const float right = board.x + board.width - lastOfRow.x - lastOfRow.width;
  // The side paddings are whole units, so an uneven remainder can leave the two sides up to a unit
  // apart.
  EXPECT_NEAR(left, right, 1.0f);
}

// For example, level 13 is dealt 8 × 7 = 56 on the phone, but the tall table board is 6 × 9 = 54.
// The 56 cards stay and are laid out 7 × 8, which gives larger cells.
INSTANTIATE_TEST_SUITE_P(
    Shapes, KeptBoard,
    ::testing::Values(TurnCase{"level14_phone_to_tall", true, 13, kPhone, kTall, {8, 8}, {8, 8}},
                      // Six columns of cards as high as the rows allow beat nine by the width.
                      TurnCase{"level14_tall_to_phone", true, 13, kTall, kPhone, {6, 9}, {6, 9}},
                      TurnCase{"level13_phone_to_tall", true, 12, kPhone, kTall, {8, 7}, {7, 8}},
                      TurnCase{"level15_phone_to_taller", true, 14, kPhone, kTaller, {9, 8}, {8, 9}},
                      TurnCase{"hard_phone_to_taller", false, 3, kPhone, kTaller, {6, 5}, {5, 6}}),
    testing_support::ByName{});

// The middle turn keeps 6 × 9 against the table's 8 × 8. Back at the tall shape the table gives 6
// × 9 again, so nothing of the detour may remain.
TEST(KeptBoard, TurnedBackWhereTheTableAgreesItLiesAsOpenedThere) {
  Memory turned(levelAt(true, 13, kTall));
  openAndDeal(turned);
  turned.turnTo(kPhone);
  turned.turnTo(kTall);
  Memory opened(levelAt(true, 13, kTall));
  openAndDeal(opened);
  expectSameBoard(turned, opened);
}

// The deal, the covers, the clocks ---------------------------------------------------

TEST(TurnedLevel, CardsDealtAfterTheTurnLandInTheNewLayout) {
  Memory turned(levelAt(false, 3, kPhone));
  turned.open();
  turned.host().advance(0.4);
  // Without this check the test could pass with every card dealt before the turn.
  ASSERT_LT(turned.cards().size(), 30u) << "still dealing";
  turned.turnTo(kTall);
  turned.dealAll();
  Memory opened(levelAt(false, 3, kTall));
  opened.open();
  // The extra step matches the frame that turnTo ran on the other screen, so both deals have had
  // the same time.
  opened.host().advance(0.4 + kStep);
  opened.dealAll();
  expectSameBoard(turned, opened);
}

TEST(TurnedLevel, StartPanelStillCoversTheBoardAndWaits) {
  Memory memory(levelAt(true, 0, kPhone));
  memory.open();
  memory.host().advance(1);
  memory.turnTo(kTall);
  auto& host = memory.host();
  EXPECT_TRUE(host.visible("startLevelUI"));
  EXPECT_EQ(host.find("startLevelUI").worldRect(), memory.game().element().worldRect());
  EXPECT_EQ(host.engine().time().timeScale(), 0);
  // Time stands still behind the panel, so the second spent above dealt no further card and took
  // nothing off the 50 seconds.
  EXPECT_EQ(memory.cards().size(), 1u);
  EXPECT_EQ(host.text("timerLabel"), "00:50");
  host.tap("botonStart");
  memory.dealAll();
  EXPECT_EQ(memory.cards().size(), 6u);
  EXPECT_EQ((Board{memory.game().x, memory.game().y}), (Board{2, 3}));
}

TEST(TurnedLevel, EndPanelCoversTheNewBoardWithItsCardInside) {
  Memory memory(levelAt(false, 1, kPhone));
  openAndDeal(memory);
  // Easy is 4 × 3, so six pairs clear the board and bring up the end panel.
  for (int pair = 0; pair < 6; ++pair) memory.matchPair();
  auto& host = memory.host();
  ASSERT_TRUE(host.visible("endPanel"));
  const std::string result = host.text("txtTime");
  memory.turnTo(kWide);
  host.advance(0.5);
  const Rect board = memory.game().element().worldRect();
  EXPECT_EQ(host.find("endPanel").worldRect(), board);
  EXPECT_TRUE(inside(host.find("botonPlayAgain").worldRect(), board));
  EXPECT_EQ(host.text("txtTime"), result);
  host.tap("botonPlayAgain");
  host.frame();
  EXPECT_FALSE(host.visible("endPanel")) << "the button still plays again";
}

TEST(TurnedLevel, TheClockKeepsCountingFromWhereItWas) {
  Memory memory(levelAt(false, 1, kPhone));
  openAndDeal(memory);
  // The clock starts with the first card played, so without this tap there would be no time to
  // keep.
  memory.tap(memory.cards().front());
  memory.host().advance(2);
  const float before = memory.game().elapsed();
  memory.turnTo(kWide);
  EXPECT_NEAR(memory.game().elapsed(), before + kStep, 1e-4);
  EXPECT_EQ(memory.host().text("timerLabel"), memory::elapsedText(memory.game().elapsed()));
}

TEST(TurnedLevel, TheCountdownAndTheScoreKeepTheirValues) {
  MemorySetup setup = levelAt(true, 0, kPhone);
  setup.ints["Memory Puzzle Score"] = 40;
  Memory memory(setup);
  openAndDeal(memory);
  memory.matchPair();
  const float before = memory.game().secondsLeft();
  // Makes sure the countdown has moved off its limit of 50, or a turn that restarted it could go
  // unnoticed.
  ASSERT_LT(before, 49);
  memory.turnTo(kTall);
  EXPECT_NEAR(memory.game().secondsLeft(), before - kStep, 1e-4);
  EXPECT_EQ(memory.host().text("timerLabel"), memory::countdownText(memory.game().secondsLeft()));
  // The stored 40 plus 5 for the pair matched before the turn; two of the three pairs remain.
  EXPECT_EQ(memory.host().text("scoreLabel"), "Score: 45");
  EXPECT_EQ(memory.game().pairsLeftNow(), 2);
}

// Play after the turn ----------------------------------------------------------------

struct NewShape {
  const char* name;
  Vec2 canvas;
};

class PlayAfterATurn : public ::testing::TestWithParam<NewShape> {};

TEST_P(PlayAfterATurn, ATappedCardTurnsAndAPairFoundIsRemoved) {
  Memory memory(levelAt(false, 1, kPhone));
  openAndDeal(memory);
  const auto [first, partner] = memory.matching();
  memory.tap(first);
  memory.host().advance(0.3);
  memory.turnTo(GetParam().canvas);

  // The card face up before the turn waits for its partner at its new place.
  memory.tap(partner);
  EXPECT_TRUE(memory.faceUp(partner));
  memory.host().advance(1.3);
  // The cells remain and keep the layout; only the cards inside them are gone.
  EXPECT_FALSE(first.child(0).alive());
  EXPECT_FALSE(partner.child(0).alive());
  EXPECT_EQ(memory.game().pairsLeftNow(), 5);

  const auto [card, twin] = memory.matching();
  memory.tap(card);
  EXPECT_TRUE(memory.faceUp(card));
  memory.tap(twin);
  memory.host().advance(1.3);
  EXPECT_EQ(memory.game().pairsLeftNow(), 4);
  EXPECT_EQ(memory.cards().size(), 8u);
}

constexpr NewShape kNewShapes[] = {{"Wide", kWide}, {"Tall", kTall}};
INSTANTIATE_TEST_SUITE_P(Shapes, PlayAfterATurn, ::testing::ValuesIn(kNewShapes), testing_support::ByName());

// A pointer held through the turn ----------------------------------------------------

struct HeldPointer {
  const char* name;
  bool finger;
};

// The board is dealt in the constructor, so each case starts with a whole easy board. The helpers
// send the same gesture as a mouse or as finger 1, whose number must match from touch to release.
class HeldThroughATurn : public ::testing::TestWithParam<HeldPointer> {
 protected:
  HeldThroughATurn() : memory(levelAt(false, 1, kPhone)) { openAndDeal(memory); }
  void press(Vec2 p) { GetParam().finger ? input().touchBegin(1, p) : input().mouseDown(p); }
  void move(Vec2 p) { GetParam().finger ? input().touchMove(1, p) : input().mouseMove(p); }
  void release(Vec2 p) { GetParam().finger ? input().touchEnd(1, p) : input().mouseUp(p); }
  platform::headless::HeadlessFrontEnd& input() { return memory.host().frontEnd(); }
  Memory memory;
};

TEST_P(HeldThroughATurn, EndsAsACancelledTouchAndTheCardStaysDown) {
  const Element card = memory.cards().front();
  const Vec2 at = card.worldRect().center();
  press(at);
  memory.host().frame();
  move(at + Vec2{20, 0});
  memory.host().frame();
  memory.turnTo(kWide);
  // Read again after the turn, because the card has moved. The release lands on the card that was
  // pressed, so only the turn can explain a missing tap.
  const Vec2 now = card.worldRect().center();
  move(now);
  memory.host().frame();
  release(now);
  memory.host().advance(0.5);

  // As a touch the system cancels: no turn, no report, no clock.
  EXPECT_FALSE(memory.faceUp(card));
  EXPECT_EQ(memory.reportsHeard(), 0);
  EXPECT_EQ(memory.host().text("timerLabel"), "00:00.000");
  EXPECT_EQ(memory.game().pairsLeftNow(), 6);
  // The next tap is a fresh one.
  memory.tap(card);
  memory.host().advance(0.3);
  EXPECT_TRUE(memory.faceUp(card));
  EXPECT_EQ(memory.reportsHeard(), 1);
}

constexpr HeldPointer kPointers[] = {{"Mouse", false}, {"Finger", true}};
INSTANTIATE_TEST_SUITE_P(MouseAndFinger, HeldThroughATurn, ::testing::ValuesIn(kPointers), testing_support::ByName());

// The stand-alone grid -----------------------------------------------------------------

TEST(Grid, MeasuresItsCellsAgainForANewShape) {
  testing_support::HostOptions options;
  options.screens = [](platform::ScreenRegistry& registry) {
    registry.add("Grid", [](Element root, platform::Engine&) {
      Element holder = root.addChild("templates").setActive(false);
      // Half the canvas high, whatever its shape.
      Element area = root.addChild("area").setTransform(platform::RectTransform::stretched(0, 0, 0, 0));
      area.setAnchors({0, 0}, {1, 0.5f});
      // The cell size of 1 × 1 is a starting value that the grid behaviour replaces with its own
      // measurement.
      area.addPart(platform::GridLayout{{1, 1}, {0, 0}, {0, 0, 0, 0}});
      auto* grid = area.addBehaviour<memory::Grid>();
      grid->cell = holder.addChild("tile");
      grid->x = 4;
      grid->y = 2;
    });
  };
  testing_support::TestHost host(options);
  host.load("Grid");
  const auto* grid = host.find("area").view<platform::GridLayout>();
  // The area is 1080 × 960 with no gaps or padding, so four columns and two rows give 270 × 480.
  // On the wide canvas half the height is 720, and 720 / 2 = 360.
  EXPECT_EQ(grid->cellSize, (Vec2{270, 480}));
  host.engine().tree().setCanvasSize(kWide);
  host.frame();
  EXPECT_EQ(grid->cellSize, (Vec2{270, 360}));
}

}  // namespace
