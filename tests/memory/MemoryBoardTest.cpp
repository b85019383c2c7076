// The board as the memory screens set it up: shape, cells, time limit and dealing.
#include <gtest/gtest.h>

#include <map>

#include "CaseNames.h"
#include "MemoryHarness.h"
#include "memory/Grid.h"

namespace {

using memory_testing::Memory;
using memory_testing::MemorySetup;
using platform::Vec2;

// One screen shape with a stored level and the board expected from it. The stored number is
// counted from 0 on the ladder but from 1 for a fixed difficulty.
struct ShapeCase {
  const char* name;
  Vec2 board;
  bool ladder;
  int stored;  // ladder index or difficulty
  int x, y;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class BoardShape : public ::testing::TestWithParam<ShapeCase> {};

// Goes the whole way from stored preference and rectangle to the opened screen. The conditional
// evaluates one side only, so just the key of the chosen mode is added to the stored values.
TEST_P(BoardShape, FollowsTheStoredLevelAndTheRectangle) {
  const ShapeCase& c = GetParam();
  MemorySetup setup;
  setup.ladder = c.ladder;
  setup.boardSize = c.board;
  (c.ladder ? setup.ints["Memory Puzzle Level"] : setup.ints["nivel"]) = c.stored;
  Memory memory(setup);
  memory.open();
  EXPECT_EQ(memory.game().x, c.x);
  EXPECT_EQ(memory.game().y, c.y);
  // Two cards make a pair, so a 7 by 4 board starts with 14 pairs.
  EXPECT_EQ(memory.game().pairsLeftNow(), c.x * c.y / 2);
  EXPECT_TRUE(memory.host().logged("PROPORCION: " + platform::formatFloat(c.board.x / c.board.y)));
}

// The rectangles give width over height of 0.5625, 0.5, 0.75 and 0.6, so each band of board shapes
// is met on a real screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, BoardShape,
    ::testing::Values(ShapeCase{"tall_level1", {900, 1600}, true, 0, 2, 3},
                      ShapeCase{"tall_level6", {900, 1600}, true, 5, 7, 4},
                      ShapeCase{"tall_level14", {900, 1600}, true, 13, 6, 9},
                      ShapeCase{"tall_hard", {900, 1600}, false, 3, 5, 6},
                      ShapeCase{"half_level6", {800, 1600}, true, 5, 4, 7},
                      ShapeCase{"half_level15", {800, 1600}, true, 14, 6, 10},
                      ShapeCase{"half_hard", {800, 1600}, false, 3, 4, 7},
                      ShapeCase{"wide_level1", {900, 1200}, true, 0, 3, 2},
                      ShapeCase{"wide_level13", {900, 1200}, true, 12, 8, 7},
                      ShapeCase{"wide_easy", {900, 1200}, false, 1, 4, 3},
                      ShapeCase{"threefifths_hard", {600, 1000}, false, 3, 6, 5},
                      ShapeCase{"threefifths_level14", {600, 1000}, true, 13, 8, 8}),
    testing_support::ByName{});

TEST(MemoryBoard, CellsAreSquareAndFillTheWidthAndRowsAreCentred) {
  MemorySetup setup;  // no difficulty stored: the screen's own board, here 4 × 5
  setup.boardSize = Vec2{1000, 1600};
  // The tweak sets the board before the screen opens. It survives opening because no difficulty is
  // stored that would replace it.
  setup.tweak = [](memory::MemoryGame& game) {
    game.x = 4;
    game.y = 5;
    auto* grid = game.element().part<platform::GridLayout>();
    grid->spacing = {10, 10};
    grid->padding = {20, 20, 0, 0};
  };
  Memory memory(setup);
  memory.open();
  const auto* grid = memory.game().element().view<platform::GridLayout>();
  // 1000 less 40 of side padding and three gaps of 10 leaves 930, and a quarter of that is 232.5.
  // The height takes the same value.
  EXPECT_FLOAT_EQ(grid->cellSize.x, 232.5f);
  EXPECT_FLOAT_EQ(grid->cellSize.y, 232.5f);
  EXPECT_EQ(grid->padding.top, 193);  // 800 − (232.5 + 10) × 5 × 0.5, truncated
}

TEST(MemoryBoard, LadderIndexBeyondTheTableTakesTheLastRow) {
  MemorySetup setup;
  setup.ladder = true;
  setup.boardSize = Vec2{900, 1200};
  // Index 40 lies past the 15 rows, so the board and the 300 seconds come from the last one. The
  // label still counts from the real index and shows 41.
  setup.ints["Memory Puzzle Level"] = 40;
  Memory memory(setup);
  memory.open();
  EXPECT_EQ(memory.game().x * memory.game().y, 72);
  EXPECT_EQ(memory.host().text("timerLabel"), "05:00");
  EXPECT_FLOAT_EQ(memory.game().secondsLeft(), 300);
  EXPECT_EQ(memory.host().text("levelLabel"), "LEVEL 41");
}

TEST(MemoryBoard, FixedDifficultySetsTheColourAndTheLine) {
  MemorySetup setup;
  setup.ints["nivel"] = 4;
  Memory memory(setup);
  memory.open();
  EXPECT_EQ(memory.host().device().background, platform::Color::rgb255(223, 157, 188, 0));
  EXPECT_EQ(memory.host().picture("linea"), "linea_nivel4");
  EXPECT_TRUE(memory.host().logged("Nivel: 4"));
}

TEST(MemoryBoard, UnknownDifficultyKeepsTheScreensOwnBoardButNamesItsLine) {
  MemorySetup setup;
  // 5 is one past the last difficulty. Board and background have no entry for it and stay as they
  // were, while the picture name is still formed from the number itself.
  setup.ints["nivel"] = 5;
  Memory memory(setup);
  // Read before the screen opens, since opening is the step that would change the colour.
  const platform::Color before = memory.host().device().background;
  memory.open();
  EXPECT_EQ(memory.game().x, 4);
  EXPECT_EQ(memory.game().y, 4);
  EXPECT_EQ(memory.host().picture("linea"), "linea_nivel5");
  EXPECT_EQ(memory.host().device().background, before);
}

TEST(MemoryBoard, TooFewPicturesDealsNothing) {
  MemorySetup setup;  // no difficulty stored: the screen's own 4 × 4
  // A 4 by 4 board needs 8 different pictures, so 7 is one too few. The deal must then not start
  // at all, which is better than leaving a board that cannot be finished.
  setup.tweak = [](memory::MemoryGame& game) { game.images.resize(7); };
  Memory memory(setup);
  memory.open();
  memory.host().advance(2);
  EXPECT_TRUE(memory.host().loggedError("Not enough images"));
  EXPECT_TRUE(memory.cards().empty());
}

TEST(MemoryBoard, EachPictureLiesOnExactlyTwoCards) {
  MemorySetup setup;
  // 8 pictures are exactly enough for 16 cards, the smallest number that passes the check. Each
  // one must therefore be used, and used twice.
  setup.tweak = [](memory::MemoryGame& game) { game.images.resize(8); };
  Memory memory(setup);
  memory.open();
  memory.dealAll();
  std::map<std::string, int> count;
  for (const auto& card : memory.cards()) ++count[memory.face(card)];
  EXPECT_EQ(count.size(), 8u);
  for (const auto& [face, n] : count) EXPECT_EQ(n, 2) << face;
  EXPECT_FALSE(memory.host().loggedError("Not enough images"));
}

TEST(MemoryBoard, OddBoardIsReportedAndLeavesOneCellEmpty) {
  MemorySetup setup;
  // Nine cells hold four whole pairs, so eight cards are dealt and the ninth cell stays empty. The
  // error is logged but does not stop the deal.
  setup.tweak = [](memory::MemoryGame& game) {
    game.x = 3;
    game.y = 3;
  };
  Memory memory(setup);
  memory.open();
  memory.dealAll();
  memory.host().advance(2);
  EXPECT_TRUE(memory.host().loggedError("Odd number of tiles"));
  EXPECT_EQ(memory.cards().size(), 8u);
}

// One card every effectTime / n seconds; the whole deal takes effectTime.
TEST(MemoryBoard, DealIsSpreadOverTheEffectTime) {
  MemorySetup setup;
  // 36 cards over 2 seconds give a wait of 2/36, about 0.056 seconds. With the first card dealt at
  // once only 35 waits are needed, so the last card comes at about 1.944 seconds.
  setup.tweak = [](memory::MemoryGame& game) {
    game.x = 6;
    game.y = 6;
    game.effectTime = 2;
  };
  Memory memory(setup);
  memory.open();
  EXPECT_EQ(memory.cards().size(), 1u) << "the first card at once";
  memory.host().advance(1.0);
  EXPECT_EQ(memory.cards().size(), 19u);  // 1 + 18 waits of 2/36 s
  // The total is now 1.94 seconds, just short of the last card: 34 waits have passed, which makes
  // 35 cards. The next 0.02 seconds cross the mark.
  memory.host().advance(0.94);
  EXPECT_EQ(memory.cards().size(), 35u);
  memory.host().advance(0.02);
  EXPECT_EQ(memory.cards().size(), 36u);
}

TEST(MemoryBoard, CardsShowTheLookOfTheirMode) {
  MemorySetup setup;
  setup.ints["nivel"] = 1;
  Memory memory(setup);
  memory.open();
  // The first child of a cell carries the colour of the mode, and the picture of the card's back
  // sits one level further down.
  const auto card = memory.cards().front().child(0);
  EXPECT_EQ(card.imageColor(), platform::Color::rgb255(44, 105, 177));
  EXPECT_EQ(card.child(0).picture().name, "fondo_nivel1");

  MemorySetup ladder;
  ladder.ladder = true;
  Memory extra(ladder);
  extra.open();
  const auto yellow = extra.cards().front().child(0);
  EXPECT_EQ(yellow.imageColor(), platform::Color::rgb255(236, 239, 5));
  EXPECT_EQ(yellow.child(0).picture().name, "fondo_nivelextra");
}

TEST(MemoryBoard, AnimationSwitchChoosesTheCardTemplate) {
  // Both stored values are tried on a fresh screen each time, and the template used is recognised
  // by the name its copies carry.
  for (const char* switchValue : {"on", "off"}) {
    MemorySetup setup;
    setup.strings["animaciones"] = switchValue;
    Memory memory(setup);
    memory.open();
    memory.dealAll();
    const bool animated = std::string(switchValue) == "on";
    EXPECT_EQ(memory.cards().front().name(), animated ? "cell_animacion" : "cell") << switchValue;
  }
}

}  // namespace

namespace {

// A Grid on a blank screen, filling a 600 × 400 rectangle.
testing_support::HostOptions gridScreen(bool square) {
  testing_support::HostOptions options;
  // The flag is captured by value because the screen is built when the host loads it, after this
  // function has returned.
  options.screens = [square](platform::ScreenRegistry& registry) {
    registry.add("Grid", [square](platform::Element root, platform::Engine&) {
      // The holder is inactive, so the template itself stays out of sight. The copies go under the
      // area, where they are active.
      platform::Element holder = root.addChild("templates").setActive(false);
      platform::Element area = root.addChild("area").setTransform(platform::RectTransform::at({0, 0}, {0, 0}, {600, 400}));
      area.addPart(platform::GridLayout{{1, 1}, {10, 20}, {5, 5, 10, 10}});
      auto* grid = area.addBehaviour<memory::Grid>();
      grid->cell = holder.addChild("tile");
      grid->x = 3;
      grid->y = 2;
      grid->effectTime = 0.6f;
      grid->square = square;
    });
  };
  return options;
}

TEST(Grid, FillsItsRectangleOneCopyAtATime) {
  testing_support::TestHost host(gridScreen(false));
  host.load("Grid");
  const platform::Element area = host.find("area");
  EXPECT_EQ(area.childCount(), 1) << "the first copy at once";
  const auto* grid = area.view<platform::GridLayout>();
  // (600 − 2 × 10 − 10) / 3 wide; (400 − 20 − 20) / 2 high.
  EXPECT_FLOAT_EQ(grid->cellSize.x, 190);
  EXPECT_FLOAT_EQ(grid->cellSize.y, 180);
  // Six copies in 0.6 seconds are 0.1 seconds apart. After 0.3 seconds three more have joined the
  // first, and after 0.6 all six are there.
  host.advance(0.3);
  EXPECT_EQ(area.childCount(), 4);
  host.advance(0.3);
  EXPECT_EQ(area.childCount(), 6);
  // More time must not add copies beyond the 3 by 2 cells.
  host.advance(1);
  EXPECT_EQ(area.childCount(), 6);
  EXPECT_TRUE(area.child(5).activeSelf());
}

TEST(Grid, SquareCellsTakeTheirHeightFromTheWidth) {
  testing_support::TestHost host(gridScreen(true));
  host.load("Grid");
  const auto* grid = host.find("area").view<platform::GridLayout>();
  // Without the square setting the same rectangle gives a height of 180, so 190 shows that the
  // height was copied from the width.
  EXPECT_FLOAT_EQ(grid->cellSize.y, 190);
}

}  // namespace
