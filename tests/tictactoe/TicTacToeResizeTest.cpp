// A window that changes shape mid-game: the screen is laid out as if it had
// opened at the new shape, and the game goes on where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "TicTacToeHarness.h"
#include "tictactoe/Keys.h"

namespace {

using platform::Element;
using platform::Rect;
using platform::Vec2;
using tictactoe_testing::TicTacToeScreen;
using tictactoe_testing::TicTacToeSetup;

constexpr Vec2 kPhone{1080, 1920};
constexpr Vec2 kWide{1080, 1440};  // a tablet or a desktop window
constexpr Vec2 kTallPhone{1080, 2340};

// The mode goes in through the stored settings that the screen opens with: 0 is two players, 1 a
// person against the computer.
TicTacToeSetup at(Vec2 canvas, int mode = 0) {
  TicTacToeSetup setup;
  setup.canvas = canvas;
  setup.ints[std::string(tictactoe::keys::mode)] = mode;
  return setup;
}

// The two rects are floats reached by different routes, laid out twice or laid out once, so they
// are compared within a hundredth of a unit.
void expectSamePlace(const Rect& got, const Rect& want, const std::string& what) {
  constexpr float kTolerance = 0.01f;
  EXPECT_NEAR(got.x, want.x, kTolerance) << what;
  EXPECT_NEAR(got.y, want.y, kTolerance) << what;
  EXPECT_NEAR(got.width, want.width, kTolerance) << what;
  EXPECT_NEAR(got.height, want.height, kTolerance) << what;
}

// Everything the canvas places, the nine cells and their marks with it.
void expectLaidOutAlike(TicTacToeScreen& turned, TicTacToeScreen& opened) {
  for (const char* name : {"twoPlayers", "onePlayer", "player turn text", "boardTray", "board", "computerStarts",
                           "restart", "recordLabel", "card"}) {
    expectSamePlace(turned.host().findOnScreen(name).worldRect(), opened.host().findOnScreen(name).worldRect(), name);
  }
  for (int i = 0; i < 9; ++i) {
    const std::string cell = "cell " + std::to_string(i);
    expectSamePlace(turned.cell(i).worldRect(), opened.cell(i).worldRect(), cell);
    expectSamePlace(turned.mark(i).worldRect(), opened.mark(i).worldRect(), "the mark of " + cell);
  }
}

// Cells come out in ascending order whatever order they lit in. A mark counts when it is active
// and has exactly the highlight colour.
std::vector<int> litCells(TicTacToeScreen& screen) {
  std::vector<int> lit;
  for (int i = 0; i < 9; ++i) {
    if (screen.mark(i).activeSelf() && screen.mark(i).imageColor() == screen.game().markColor) lit.push_back(i);
  }
  return lit;
}

struct TurnCase {
  const char* name;
  Vec2 from;
  Vec2 to;
};

class TurnedMidGame : public testing::TestWithParam<TurnCase> {};

// Turns the window 0.2 s after a move, while the turn label is mid-spin, then plays the other
// player's move. The rects must end up equal to those of a second screen that opened at c.to and
// got the same two moves.
TEST_P(TurnedMidGame, PlayGoesOnWithTheNextPlayersMarkAndTheClockRunning) {
  const TurnCase& c = GetParam();
  TicTacToeScreen turned(at(c.from));
  turned.open();
  turned.play({4});
  turned.host().advance(0.2);  // the turn label still spinning
  // This reference is taken before the turn and used after it, so the test relies on the same game
  // object living through turnTo().
  auto& game = turned.game();
  const float before = game.playTime();
  turned.turnTo(c.to);
  turned.host().advance(0.5);
  EXPECT_TRUE(game.playing());
  EXPECT_GT(game.playTime(), before) << "the clock keeps running";
  EXPECT_FALSE(game.spinning());
  EXPECT_EQ(turned.host().findOnScreen("player turn text").localRotation(), (platform::Vec3{0, 0, 0}));

  // Cell 4 went to player one before the turn, so this tap must give cell 0 a 2; a game begun anew
  // by the turn would give it a 1.
  turned.play({0});
  EXPECT_EQ(game.cellStates(), (tictactoe::CellStates{2, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(turned.mark(0).picture().name, game.player2.name);
  EXPECT_EQ(turned.mark(4).picture().name, game.player1.name);
  EXPECT_EQ(turned.turnText(), "Player one's turn");
  turned.host().advance(1);  // the spin over, as in the one opened so

  TicTacToeScreen opened(at(c.to));
  opened.open();
  opened.play({4, 0});
  opened.host().advance(1);
  expectLaidOutAlike(turned, opened);
}

// open(false) returns while cells are still being added. At one cell every 0.1 s, 0.3 s leaves the
// board partly filled, and the whole second after the turn is more than the remaining cells need.
TEST_P(TurnedMidGame, ABoardStillBeingBuiltFillsTheNewBoard) {
  const TurnCase& c = GetParam();
  TicTacToeScreen turned(at(c.from));
  turned.open(false);
  turned.host().advance(0.3);
  ASSERT_LT(turned.cellCount(), 9);
  turned.turnTo(c.to);
  turned.host().advance(1);
  ASSERT_EQ(turned.cellCount(), 9);
  TicTacToeScreen opened(at(c.to));
  opened.open();
  expectLaidOutAlike(turned, opened);
}

// Player one takes 0, 3 and 6, the last move completing column 0. A third of markEffectTime lights
// the first mark before the turn; the full markEffectTime after it covers the remaining two
// thirds, so 3 and 6 must light without the highlight starting over.
TEST_P(TurnedMidGame, AWinningLineLightsMarkByMarkOnItsOwnCells) {
  const TurnCase& c = GetParam();
  const std::vector<int> moves{0, 1, 3, 2, 6};
  TicTacToeScreen turned(at(c.from));
  turned.open();
  turned.play(moves);
  auto& game = turned.game();
  turned.host().advance(game.markEffectTime / 3);
  ASSERT_EQ(litCells(turned), std::vector<int>{0});
  turned.turnTo(c.to);
  turned.host().advance(game.markEffectTime);
  EXPECT_EQ(litCells(turned), (std::vector<int>{0, 3, 6}));
  turned.host().advance(1);
  EXPECT_TRUE(turned.host().findOnScreen("game").flag("game over"));
  EXPECT_EQ(turned.host().text("win text"), "PLAYER 1 WINS");

  TicTacToeScreen opened(at(c.to));
  opened.open();
  opened.play(moves);
  // The same total the turned screen waited: a third, then a whole markEffectTime, then 1 s.
  opened.host().advance(game.markEffectTime * 4 / 3 + 1);
  expectLaidOutAlike(turned, opened);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TurnedMidGame,
                         testing::Values(TurnCase{"PhoneToWide", kPhone, kWide}, TurnCase{"WideToPhone", kWide, kPhone},
                                         TurnCase{"WideToTallPhone", kWide, kTallPhone}),
                         testing_support::ByName{});

// Half the thinking time passes before the turn and a whole one after it, so the answer falls due
// in the new layout. Which cell the computer picks is not fixed here: the test looks for the 2,
// the computer's mark when the person opens.
TEST(TicTacToeTurned, TheComputersMoveInThoughtLandsInTheNewLayout) {
  TicTacToeScreen turned(at(kPhone, 1));
  turned.open();
  turned.play({4});
  auto& game = turned.game();
  turned.host().advance(game.computerThinkingTime / 2);
  turned.turnTo(kWide);
  turned.host().advance(game.computerThinkingTime);
  const auto& cells = game.cellStates();
  const auto answer = std::find(cells.begin(), cells.end(), 2);
  ASSERT_NE(answer, cells.end()) << "the computer has answered";
  const int index = static_cast<int>(answer - cells.begin());
  EXPECT_EQ(turned.turnText(), "Your turn");
  turned.host().advance(1);

  TicTacToeScreen opened(at(kWide, 1));
  opened.open();
  opened.play({4});
  opened.host().advance(game.computerThinkingTime + 1);
  expectLaidOutAlike(turned, opened);
  EXPECT_TRUE(turned.mark(index).activeSelf());
}

// A press held on a cell while the window turns, let go on that cell where
// the new layout put it.
struct HeldCase {
  const char* name;
  bool finger;
};

class PressHeldThroughATurn : public testing::TestWithParam<HeldCase> {};

// Presses the centre of cell 4, turns the window, and lets go at the centre that cell 4 has in the
// new layout. The release must not count as a tap, although it lands on the cell that was pressed.
TEST_P(PressHeldThroughATurn, EndsAsACancelledTouchAndTheNextTapPlays) {
  TicTacToeScreen screen(at(kPhone));
  screen.open();
  auto& pointer = screen.host().frontEnd();
  const bool finger = GetParam().finger;
  const Vec2 pressed = screen.cell(4).worldRect().center();
  finger ? pointer.touchBegin(1, pressed) : pointer.mouseDown(pressed);
  screen.host().frame();
  screen.turnTo(kWide);
  const Vec2 released = screen.cell(4).worldRect().center();
  // Were the cell still in the same place, press and release would coincide and the test would
  // prove nothing about the turn.
  ASSERT_NE(released.y, pressed.y) << "the cell has moved";
  finger ? pointer.touchMove(1, released) : pointer.mouseMove(released);
  screen.host().frame();
  finger ? pointer.touchEnd(1, released) : pointer.mouseUp(released);
  screen.host().frame();
  screen.host().advance(0.5);

  auto& game = screen.game();
  EXPECT_EQ(game.cellStates(), tictactoe::CellStates{}) << "no mark";
  EXPECT_FALSE(game.playing()) << "the clock has not started";
  EXPECT_FALSE(screen.mark(4).activeSelf());
  EXPECT_EQ(screen.turnText(), "Player one's turn");

  screen.play({4});
  EXPECT_EQ(game.cellStates()[4], 1) << "the board still takes taps";
}

INSTANTIATE_TEST_SUITE_P(Pointers, PressHeldThroughATurn,
                         testing::Values(HeldCase{"Mouse", false}, HeldCase{"Finger", true}), testing_support::ByName{});

}  // namespace
