/*
 * Plays the tic-tac-toe screen from the outside: a test opens a TicTacToeScreen, taps cells or
 * buttons, lets simulated time pass through the host, and then compares the game object with what
 * the elements show. The sections go from the board's build-up through results, colours and the
 * clock to the end view and play against the computer, closing with a search through the person's
 * possible moves. Results often arrive with a delay, so several waits are worked out from the
 * game's own effect and thinking times. A cell has to exist before it can be tapped: open() lets
 * the build finish, open(false) does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "TicTacToeHarness.h"
#include "shell/ScreenNames.h"
#include "puzzle/PlayTime.h"
#include "tictactoe/Keys.h"
#include "tictactoe/Lines.h"

namespace {

using platform::Color;
using platform::Element;
using platform::Vec2;
using tictactoe_testing::TicTacToeScreen;
using tictactoe_testing::TicTacToeSetup;

TicTacToeSetup onePlayer() {
  TicTacToeSetup setup;
  setup.ints[std::string(tictactoe::keys::mode)] = 1;
  return setup;
}

// The colour a placed mark has before any highlight: its player's.
Color markColourOf(tictactoe::TacTacToe& game, int cell) {
  // Whatever is not 1 gets player two's colour, an empty cell included, so callers first make sure
  // that the cell's mark is active.
  return game.cellStates()[static_cast<std::size_t>(cell)] == 1 ? game.spriteColor : game.spriteColor2;
}

// The flag comes up about half a second after the highlight, later than game.ended(), which is
// true right after the last move.
bool gameOver(TicTacToeScreen& screen) { return screen.host().findOnScreen("game").flag("game over"); }

// Games reads this straight after the last move, while the end view is still to come, so the move
// itself has to set the text.
std::string winText(TicTacToeScreen& screen) { return screen.host().findOnScreen("win text").text(); }

// Board build ------------------------------------------------------------------------

TEST(TicTacToeBuild, ACellComesEveryNinthOfTheEffectTime) {
  TicTacToeScreen screen;
  screen.open(false);
  auto& game = screen.game();
  ASSERT_FLOAT_EQ(game.effectTime, 0.9f);
  EXPECT_EQ(screen.cellCount(), 1) << "the first at once";
  // This shift puts each check in the middle of an interval: the second cell is due at 0.1 s and
  // looked for at 0.15 s, so a frame's rounding cannot decide the result.
  screen.host().advance(0.05);
  for (int expected = 2; expected <= 9; ++expected) {
    screen.host().advance(0.1);
    EXPECT_EQ(screen.cellCount(), expected) << "at " << 0.05 + 0.1 * (expected - 1) << " s";
  }
  screen.host().advance(0.5);
  EXPECT_EQ(screen.cellCount(), 9);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(screen.host().findOnScreen("board").child(i).name(), std::to_string(i));
    EXPECT_FALSE(screen.mark(i).activeSelf()) << "no mark yet";
  }
  EXPECT_EQ(screen.turnText(), "Player one's turn");
}

// After open(false) cell 0 is the one cell there, so the tap shows that play need not wait for the
// other eight.
TEST(TicTacToeBuild, ACellCanBePlayedAsSoonAsItExists) {
  TicTacToeScreen screen;
  screen.open(false);
  screen.play({0});
  EXPECT_EQ(screen.game().cellStates()[0], 1);
}

TEST(TicTacToeBuild, ThreeSquareCellsFillTheBoardAboveTheBanner) {
  for (const Vec2 canvas : {Vec2{1080, 1920}, Vec2{1080, 2520}, Vec2{1080, 1440}}) {
    SCOPED_TRACE(canvas.y);
    TicTacToeSetup setup;
    setup.canvas = canvas;
    TicTacToeScreen screen(setup);
    screen.open();
    const Element board = screen.game().element();
    const auto& layout = *board.view<platform::GridLayout>();
    EXPECT_FLOAT_EQ(layout.cellSize.x, layout.cellSize.y);
    EXPECT_NEAR(3 * layout.cellSize.x + 2 * layout.spacing.x + static_cast<float>(layout.padding.left + layout.padding.right),
                board.size().x, 0.01f);
    for (int i = 0; i < 9; ++i) {
      const Vec2 at = screen.cell(i).worldPosition();
      const Vec2 first = screen.cell(0).worldPosition();
      // The column is i % 3 and the row i / 3, so cell 5 sits two steps right and one step down
      // from cell 0. World y grows upwards, hence the row offset is first.y minus at.y.
      EXPECT_NEAR(at.x - first.x, static_cast<float>(i % 3) * (layout.cellSize.x + layout.spacing.x), 0.01f);
      EXPECT_NEAR(first.y - at.y, static_cast<float>(i / 3) * (layout.cellSize.y + layout.spacing.y), 0.01f);
    }
    // The rect's y is its lower edge: the board's bottom clears the banner, and its top, y plus
    // height, stays under the turn label.
    EXPECT_GE(board.worldRect().y, platform::kBannerHeight);
    EXPECT_LE(board.worldRect().y + board.worldRect().height, screen.host().find("player turn text").worldRect().y);
    EXPECT_GE(screen.host().find("restart").worldRect().y, platform::kBannerHeight);
    const auto& calls = screen.host().ads().calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showBanner Bottom Adaptive"), calls.end());
  }
}

// Moves and results ------------------------------------------------------------------

struct GameCase {
  const char* name;
  std::vector<int> moves;
  std::string result;
  std::vector<int> line;  // highlighted, in order; none for a draw
};

class Games : public testing::TestWithParam<GameCase> {};

// A draw goes through the same body with an empty line: the step loop is skipped, nothing may
// light, and each mark must keep its player's colour.
TEST_P(Games, EndWithTheFirstCompleteLineHighlightedMarkByMark) {
  const GameCase& c = GetParam();
  TicTacToeScreen screen;
  screen.open();
  screen.play(c.moves);
  auto& game = screen.game();
  EXPECT_TRUE(game.ended());
  EXPECT_FALSE(game.playing()) << "the clock stops";
  EXPECT_EQ(winText(screen), c.result);
  const auto coloured = [&] {
    std::vector<int> lit;
    for (int i = 0; i < 9; ++i) {
      if (screen.mark(i).activeSelf() && screen.mark(i).imageColor() == game.markColor) lit.push_back(i);
    }
    return lit;
  };
  EXPECT_TRUE(coloured().empty()) << "the highlight takes its time";
  for (std::size_t k = 0; k < c.line.size(); ++k) {
    screen.host().advance(game.markEffectTime / 3);
    // The first k + 1 cells of the line, since one mark lights per third of markEffectTime; for
    // {0, 3, 6} and k = 1 that is {0, 3}. Sorting matches the cell order in which coloured()
    // collects.
    std::vector<int> expected(c.line.begin(), c.line.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(coloured(), expected) << "after " << k + 1 << " steps";
  }
  screen.host().advance(game.markEffectTime);
  std::vector<int> all = c.line;
  std::sort(all.begin(), all.end());
  EXPECT_EQ(coloured(), all) << "no other mark lit";
  for (int i = 0; i < 9; ++i) {
    if (screen.mark(i).activeSelf() && std::find(all.begin(), all.end(), i) == all.end()) {
      EXPECT_EQ(screen.mark(i).imageColor(), markColourOf(game, i)) << i;
    }
  }
}

// In BothDiagonalsAtOnce player one holds 0, 2, 6 and 8 and takes 4 last, finishing {0, 4, 8} and
// {2, 4, 6} together; the first is the one highlighted. In Draw player one ends with 0, 2, 3, 7
// and 8 and player two with 1, 4, 5 and 6, neither with a line.
INSTANTIATE_TEST_SUITE_P(
    Results, Games,
    testing::Values(GameCase{"ColumnZero", {0, 1, 3, 2, 6}, "PLAYER 1 WINS", {0, 3, 6}},
                    // The last move completes row 0 and column 0; column 0 is looked at first.
                    GameCase{"RowAndColumnAtOnce", {1, 4, 2, 8, 3, 5, 6, 7, 0}, "PLAYER 1 WINS", {0, 3, 6}},
                    GameCase{"BothDiagonalsAtOnce", {0, 1, 2, 3, 6, 5, 8, 7, 4}, "PLAYER 1 WINS", {0, 4, 8}},
                    GameCase{"PlayerTwo", {0, 4, 1, 2, 8, 6}, "PLAYER 2 WINS", {2, 4, 6}},
                    GameCase{"Draw", {0, 1, 2, 4, 3, 5, 7, 6, 8}, "DRAW", {}}),
    [](const testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

TEST(TicTacToeMoves, MarksAlternateInTheMarkColourAndTheTurnLabelSpinsOnce) {
  TicTacToeScreen screen;
  screen.open();
  auto& game = screen.game();
  screen.play({4});
  EXPECT_EQ(screen.mark(4).picture().name, "tictactoe_x");
  EXPECT_EQ(screen.mark(4).imageColor(), game.spriteColor);
  EXPECT_TRUE(screen.mark(4).activeSelf());
  EXPECT_EQ(screen.turnText(), "Player two's turn");
  const Element label = screen.host().find("player turn text");
  EXPECT_TRUE(game.spinning());
  screen.host().advance(0.2);
  EXPECT_GT(label.localRotation().x, 0) << "turning about its horizontal axis";
  EXPECT_FLOAT_EQ(label.localRotation().z, 0);
  screen.host().advance(0.4);
  EXPECT_FALSE(game.spinning());
  EXPECT_EQ(label.localRotation(), (platform::Vec3{0, 0, 0}));
  screen.play({0});
  EXPECT_EQ(screen.mark(0).picture().name, "tictactoe_o");
  EXPECT_EQ(screen.mark(0).imageColor(), game.spriteColor2) << "player two's own colour";
  EXPECT_EQ(screen.turnText(), "Player one's turn");
  EXPECT_EQ(game.cellStates(), (tictactoe::CellStates{2, 0, 0, 0, 1, 0, 0, 0, 0}));
}

// After 4 and 0 player one is to move again. The second tap on 4 must neither overwrite the mark
// nor pass the turn, and cell 8 then becoming 1 proves that the turn stayed.
TEST(TicTacToeMoves, AnOccupiedCellChangesNothing) {
  TicTacToeScreen screen;
  screen.open();
  screen.play({4, 0});
  screen.play({4});
  EXPECT_EQ(screen.game().cellStates(), (tictactoe::CellStates{2, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(screen.turnText(), "Player one's turn") << "still player one's turn";
  screen.play({8});
  EXPECT_EQ(screen.game().cellStates()[8], 1);
}

// Colours ----------------------------------------------------------------------------

// Contrast against white as WCAG counts it; a graphic reads from 3 on.
double contrastOnWhite(Color c) {
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  const double luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  // White has luminance 1, which makes the numerator 1 + 0.05. Black would score 1.05 / 0.05 = 21
  // and white itself 1.
  return 1.05 / (luminance + 0.05);
}

// Straight-line distance in RGB with alpha left out; black to white is the square root of 3, about
// 1.73.
double distance(Color a, Color b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// Blue against yellow: the axis that red-green colour-blind eyes still see.
double blueness(Color c) { return c.b - (c.r + c.g) / 2; }

// computerOpens goes with onePlayer: the computerStarts button it taps is not visible with two
// players.
struct ColourCase {
  const char* name;
  bool onePlayer;
  bool computerOpens;
};

class MarkColours : public testing::TestWithParam<ColourCase> {};

// Taps the first empty cell, and gives the computer its answer, `moves` times.
void playFirstEmpty(TicTacToeScreen& screen, int moves) {
  for (int k = 0; k < moves; ++k) {
    // The cells are read afresh each round because the move and the computer's answer change them.
    // With two players the wait afterwards merely lets time pass.
    const auto& cells = screen.game().cellStates();
    const auto empty = std::find(cells.begin(), cells.end(), 0);
    ASSERT_NE(empty, cells.end());
    screen.play({static_cast<int>(empty - cells.begin())});
    screen.host().advance(screen.game().computerThinkingTime + 0.1);
  }
}

TEST_P(MarkColours, EachPlayersMarksShowInTheirOwnColourApartFromTheHighlight) {
  const ColourCase& c = GetParam();
  TicTacToeScreen screen(c.onePlayer ? onePlayer() : TicTacToeSetup{});
  screen.open();
  if (c.computerOpens) {
    screen.host().tap("computerStarts");
    screen.host().advance(0.5);
  }
  // Four taps with two players fill 0 to 3 as 1, 2, 1, 2, which makes no line. Against the
  // computer one tap and its answer suffice; when it opened, that makes three marks, too few to
  // end a game.
  playFirstEmpty(screen, c.onePlayer ? 1 : 4);
  auto& game = screen.game();
  ASSERT_FALSE(game.ended());
  // The colours as the board shows them, by mark.
  std::map<std::string, std::set<std::vector<float>>> shown;
  for (int i = 0; i < 9; ++i) {
    if (!screen.mark(i).activeSelf()) continue;
    const Color colour = screen.mark(i).imageColor();
    // Keyed by picture, so a second shade among one player's marks makes that set larger than 1. A
    // player without a mark fails too, as the lookup then yields an empty set.
    shown[screen.mark(i).picture().name].insert({colour.r, colour.g, colour.b, colour.a});
    EXPECT_EQ(colour, markColourOf(game, i)) << "cell " << i << " shows its player's colour";
  }
  ASSERT_EQ(shown["tictactoe_x"].size(), 1u) << "player one's marks alike";
  ASSERT_EQ(shown["tictactoe_o"].size(), 1u) << "player two's marks alike";
  const Color one = game.spriteColor, two = game.spriteColor2;
  EXPECT_GT(distance(one, two), 0.5);
  EXPECT_LT(blueness(one) * blueness(two), 0) << "one bluish, one yellowish: apart for colour-blind eyes too";
  for (const Color player : {one, two}) {
    EXPECT_GE(contrastOnWhite(player), 3) << "reads on the white cells";
    EXPECT_GT(distance(game.markColor, player), 0.3) << "the winning line stands out";
    EXPECT_EQ(player.a, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, MarkColours,
                         testing::Values(ColourCase{"TwoPlayers", false, false},
                                         ColourCase{"ComputerAnswers", true, false},
                                         ColourCase{"ComputerOpens", true, true}),
                         testing_support::ByName{});

// The clock --------------------------------------------------------------------------

TEST(TicTacToeClock, StandsStillUntilTheFirstMove) {
  TicTacToeScreen screen;
  screen.open();
  screen.host().advance(5);
  EXPECT_FALSE(screen.game().playing());
  EXPECT_FLOAT_EQ(screen.game().playTime(), 0);
}

struct ClockCase {
  double seconds;
  std::string shown;
};

class Clock : public testing::TestWithParam<ClockCase> {};

TEST_P(Clock, ShowsThePlayTimeWhenTheGameEnds) {
  const ClockCase& c = GetParam();
  TicTacToeSetup setup;
  // Small frames keep the time the taps add small, so the total stays within 0.25 s of the wait.
  setup.frameStep = 0.02;
  TicTacToeScreen screen(setup);
  screen.open();
  // The first tap starts the clock, and the 6 below completes column 0 and stops it, so the wait
  // between them lies wholly inside the running time.
  screen.play({0, 1});
  screen.host().advance(c.seconds);
  screen.play({3, 2, 6});
  // The taps' frames come on top of the waiting.
  EXPECT_NEAR(screen.game().playTime(), c.seconds, 0.25);
  EXPECT_EQ(screen.host().findOnScreen("game time label").text(), "Time: " + c.shown);
  screen.host().advance(3);
  EXPECT_EQ(screen.host().findOnScreen("game time label").text(), "Time: " + c.shown) << "stopped";
}

// The label drops fractions: 59.7 s plus up to 0.25 s of taps stays below 60 and reads 0:59. In
// the same way 65.7 s cannot reach 66.
INSTANTIATE_TEST_SUITE_P(PlayTimes, Clock,
                         testing::Values(ClockCase{0, "0:00"}, ClockCase{59.7, "0:59"}, ClockCase{65.7, "1:05"},
                                         ClockCase{600, "10:00"}));

// The end ----------------------------------------------------------------------------

TEST(TicTacToeEnd, GameOverComesHalfASecondAfterTheHighlight) {
  TicTacToeScreen screen;
  screen.open();
  screen.play({0, 1, 3, 2, 6});
  // The flag is checked 0.1 s before this moment and 0.05 s after it. The shade gets another half
  // second before it must be visible.
  const float wait = screen.game().markEffectTime + 0.5f;
  screen.host().advance(wait - 0.1);
  EXPECT_FALSE(gameOver(screen));
  EXPECT_FALSE(screen.host().visible("gameOverShade"));
  screen.host().advance(0.15);
  EXPECT_TRUE(gameOver(screen));
  screen.host().advance(0.5);
  EXPECT_TRUE(screen.host().visible("gameOverShade")) << "the view covers the board";
  EXPECT_EQ(screen.host().text("win text"), "PLAYER 1 WINS");
  EXPECT_EQ(screen.host().picture("resultBadge"), "tictactoe_win");
}

TEST(TicTacToeEnd, AMoveAfterTheEndIsRefused) {
  TicTacToeScreen screen;
  screen.open();
  screen.play({0, 1, 3, 2, 6});
  auto& game = screen.game();
  const tictactoe::CellStates before = game.cellStates();
  const float time = game.playTime();
  // Straight to the cell, as a tap would before the view comes.
  game.cellAction(screen.cell(8), 8);
  screen.play({8});
  screen.host().advance(3);
  screen.play({7});
  EXPECT_EQ(game.cellStates(), before);
  EXPECT_FLOAT_EQ(game.playTime(), time) << "the clock does not run again";
  EXPECT_FALSE(screen.mark(8).activeSelf());
  EXPECT_EQ(winText(screen), "PLAYER 1 WINS");
}

TEST(TicTacToeEnd, ADrawShowsItsOwnBadge) {
  TicTacToeScreen screen;
  screen.open();
  screen.play({0, 1, 2, 4, 3, 5, 7, 6, 8});
  screen.host().advance(2);
  EXPECT_TRUE(screen.host().visible("gameOverShade"));
  EXPECT_EQ(screen.host().picture("resultBadge"), "tictactoe_draw");
  EXPECT_TRUE(screen.host().logged("TicTacToe: DRAW in " + puzzle::playTimeText(screen.game().playTime())));
}

TEST(TicTacToeEnd, RestartAndPlayAgainBeginAFreshGameWithPlayerOne) {
  // The restart button during a game, the game-over view's button after one.
  for (const bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "playAgain" : "restart");
    TicTacToeScreen screen;
    screen.open();
    screen.play(ended ? std::vector<int>{0, 1, 3, 2, 6} : std::vector<int>{0, 1, 3});
    // Time for the end view, which holds the playAgain button. In the restart round the clock runs
    // on meanwhile, so the later check for a play time of 0 means something.
    screen.host().advance(2);
    screen.host().tap(ended ? "playAgain" : "restart");
    screen.host().frame();
    screen.host().advance(1);
    // Fetched after the tap, so the checks read the game the screen holds now, not one kept from
    // before it.
    auto& game = screen.game();
    EXPECT_EQ(game.cellStates(), tictactoe::CellStates{});
    EXPECT_FALSE(game.ended());
    EXPECT_FLOAT_EQ(game.playTime(), 0);
    EXPECT_EQ(screen.turnText(), "Player one's turn");
    EXPECT_FALSE(gameOver(screen));
    screen.play({4});
    EXPECT_EQ(game.cellStates()[4], 1);
  }
}

TEST(TicTacToeEnd, BackButtonAndBackKeyGoToTheMenu) {
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key ? "key" : "button");
    TicTacToeScreen screen;
    screen.open();
    if (key) {
      screen.host().pressBack();
    } else {
      screen.host().tap("botonBack");
    }
    screen.host().frame();
    EXPECT_EQ(screen.host().screen(), shell::screens::inicio);
  }
}

// One player -------------------------------------------------------------------------

TEST(TicTacToeOnePlayer, IsChosenOnTheScreenAndKept) {
  TicTacToeScreen screen;
  screen.open();
  EXPECT_FALSE(screen.game().onePlayerMode()) << "two players unless chosen";
  EXPECT_FALSE(screen.host().visible("computerStarts"));
  screen.host().tap("onePlayer");
  screen.host().frame();
  screen.host().advance(1);
  // The choice goes to the stored settings as well as to the running screen, so a later opening
  // with those settings starts in the same mode.
  EXPECT_EQ(screen.host().prefs().getInt(tictactoe::keys::mode), 1);
  EXPECT_TRUE(screen.game().onePlayerMode());
  EXPECT_EQ(screen.turnText(), "Your turn");
  EXPECT_TRUE(screen.host().visible("computerStarts"));
  screen.host().tap("twoPlayers");
  screen.host().frame();
  screen.host().advance(1);
  EXPECT_FALSE(screen.game().onePlayerMode());
  EXPECT_EQ(screen.host().prefs().getInt(tictactoe::keys::mode), 0);
}

TEST(TicTacToeOnePlayer, TheComputerAnswersAfterThinkingAndTapsWaitForIt) {
  TicTacToeScreen screen(onePlayer());
  screen.open();
  auto& game = screen.game();
  screen.play({4});
  EXPECT_EQ(screen.turnText(), "Computer's turn");
  EXPECT_FALSE(screen.host().visible("computerStarts")) << "the game has begun";
  // This tap comes while the computer thinks, and cell 0 must stay empty; otherwise the person
  // would place the computer's mark.
  screen.play({0});
  EXPECT_EQ(game.cellStates()[0], 0) << "not the player's turn";
  screen.host().advance(game.computerThinkingTime);
  const auto& cells = game.cellStates();
  EXPECT_EQ(std::count(cells.begin(), cells.end(), 2), 1);
  EXPECT_EQ(screen.turnText(), "Your turn");
}

TEST(TicTacToeOnePlayer, TheComputerCanOpen) {
  TicTacToeScreen screen(onePlayer());
  screen.open();
  screen.host().tap("computerStarts");
  screen.host().advance(0.5);
  auto& game = screen.game();
  EXPECT_EQ(game.computerPlayer(), 1);
  const auto& cells = game.cellStates();
  EXPECT_EQ(std::count(cells.begin(), cells.end(), 1), 1) << "the computer's mark is player one's";
  EXPECT_EQ(screen.turnText(), "Your turn");
  EXPECT_FALSE(screen.host().visible("computerStarts"));
}

// What the game-over view pictures: a trophy for a person's win, the draw's
// own badge, and no trophy when the computer's line ends the game.
struct EndCase {
  const char* name;
  bool onePlayer;
  bool computerOpens;
  std::vector<int> moves;  // none: the player never blocks the computer's lines
  std::string result;
  std::string badge;
};

// The first empty cell that leaves the computer's open two alone, else the first empty one.
int firstCellNotBlocking(const tictactoe::CellStates& cells, int computer) {
  std::vector<int> empty, blocking;
  for (int i = 0; i < 9; ++i) {
    if (cells[static_cast<std::size_t>(i)] == 0) empty.push_back(i);
  }
  // Two marks of the computer's leave at most one cell of the line empty, so open then is the cell
  // that would block it. With the computer on 0 and 4 and cell 8 empty, 8 goes on the list.
  for (const tictactoe::Line& line : tictactoe::kLines) {
    int mine = 0, open = -1;
    for (const int i : line) {
      if (cells[static_cast<std::size_t>(i)] == computer) ++mine;
      if (cells[static_cast<std::size_t>(i)] == 0) open = i;
    }
    if (mine == 2 && open >= 0) blocking.push_back(open);
  }
  for (const int i : empty) {
    if (std::find(blocking.begin(), blocking.end(), i) == blocking.end()) return i;
  }
  // When each empty cell blocks something, the first is taken anyway; -1 stands for a full board.
  return empty.empty() ? -1 : empty.front();
}

class EndPictures : public testing::TestWithParam<EndCase> {};

TEST_P(EndPictures, ShowATrophyOnlyForAPersonsWin) {
  const EndCase& c = GetParam();
  TicTacToeScreen screen(c.onePlayer ? onePlayer() : TicTacToeSetup{});
  screen.open();
  auto& game = screen.game();
  if (c.computerOpens) {
    screen.host().tap("computerStarts");
    screen.host().advance(0.5);
  }
  screen.play(c.moves);
  // Five rounds are enough: on nine cells a person who moves first gets five turns at most, one
  // who moves second four. Cases with a move list skip the loop.
  for (int turn = 0; c.moves.empty() && turn < 5 && !game.ended(); ++turn) {
    screen.play({firstCellNotBlocking(game.cellStates(), game.computerPlayer())});
    screen.host().advance(game.computerThinkingTime + 0.1);
  }
  ASSERT_TRUE(game.ended());
  EXPECT_EQ(winText(screen), c.result);
  screen.host().advance(game.markEffectTime + 1);
  ASSERT_TRUE(screen.host().visible("gameOverShade"));
  EXPECT_TRUE(screen.host().visible("resultBadge"));
  EXPECT_EQ(screen.host().picture("resultBadge"), c.badge);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndPictures,
    testing::Values(EndCase{"PlayerOne", false, false, {0, 1, 3, 2, 6}, "PLAYER 1 WINS", "tictactoe_win"},
                    // Player two's marks are the computer's in the other mode; here a person's.
                    EndCase{"PlayerTwo", false, false, {0, 4, 1, 2, 8, 6}, "PLAYER 2 WINS", "tictactoe_win"},
                    EndCase{"Draw", false, false, {0, 1, 2, 4, 3, 5, 7, 6, 8}, "DRAW", "tictactoe_draw"},
                    EndCase{"ComputerAnswering", true, false, {}, "COMPUTER WINS", "tictactoe_computer_wins"},
                    EndCase{"ComputerOpening", true, true, {}, "COMPUTER WINS", "tictactoe_computer_wins"}),
    testing_support::ByName{});

// Every game a player can play against the computer, from both openings:
// the computer never loses. Each game is played again from the start with
// the same seed, so the computer answers a line the same way every time.
class EveryGame {
 public:
  EveryGame(bool computerOpens, std::uint32_t seed) : computerOpens_(computerOpens), seed_(seed) {}

  // Depth first: a call replays moves on a fresh screen and, if the game is still going, calls
  // itself once for each empty cell with that cell added. Start it with an empty list. Replaying
  // needs the fixed seed: the computer's answers must repeat, or a cell found empty in one call
  // could be taken in the next.
  void explore(std::vector<int> moves) {
    TicTacToeSetup setup = onePlayer();
    setup.frameStep = 0.1;
    setup.seed = seed_;
    // No build-up and no thinking time, so the frame after each tap is enough for the answer and
    // the many replays stay short.
    setup.tweak = [](tictactoe::TacTacToe& game) {
      game.effectTime = 0;
      game.computerThinkingTime = 0;
    };
    TicTacToeScreen screen(setup);
    screen.open();
    if (computerOpens_) {
      screen.host().tap("computerStarts");
      screen.host().frame();
    }
    for (const int move : moves) {
      screen.play({move});
      screen.host().frame();
    }
    auto& game = screen.game();
    const tictactoe::Outcome outcome = tictactoe::checkCells(game.cellStates());
    if (outcome.result != tictactoe::Result::Playing) {
      ++games_;
      if (outcome.result == tictactoe::Result::Won && outcome.winner != game.computerPlayer()) {
        ADD_FAILURE() << "the computer lost after the player's moves " << testing::PrintToString(moves);
      }
      return;
    }
    const tictactoe::CellStates cells = game.cellStates();
    for (int i = 0; i < 9; ++i) {
      // Here it is the person's turn, so each empty cell is a move the person could make.
      if (cells[static_cast<std::size_t>(i)] != 0) continue;
      std::vector<int> next = moves;
      next.push_back(i);
      explore(next);
    }
  }
  int games() const { return games_; }

 private:
  bool computerOpens_;
  std::uint32_t seed_;
  int games_ = 0;
};

class NeverLoses : public testing::TestWithParam<std::uint32_t> {};

TEST_P(NeverLoses, WhenThePlayerOpens) {
  EveryGame every(false, GetParam());
  every.explore({});
  // The nine first moves each lead to at least one finished game, so more than nine shows that the
  // search went beyond a single game per opening.
  EXPECT_GT(every.games(), 9) << "every opening move played out";
}

TEST_P(NeverLoses, WhenTheComputerOpens) {
  EveryGame every(true, GetParam());
  every.explore({});
  // Eight cells are left after the computer's opening, hence the lower bound.
  EXPECT_GT(every.games(), 8) << "every answer played out";
}

INSTANTIATE_TEST_SUITE_P(Seeds, NeverLoses, testing::Values(1u, 2u));

}  // namespace
