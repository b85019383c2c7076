// The sliding puzzle's play beyond the moves themselves: undo and redo, the
// play clock, the picture in play that outlives the app, and the bests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SlidingHarness.h"
#include "StoredValues.h"
#include "shell/ScreenNames.h"
#include "sliding/Keys.h"
#include "sliding/PersonalBest.h"
#include "sliding/SlidingState.h"

namespace {

using platform::Element;
using sliding_testing::SlidingScreen;
using sliding_testing::SlidingSetup;

// With mode 1 stored, play() taps the tiles; without it the game opens in drag mode, which the
// drag test below relies on.
SlidingSetup tapMode() {
  SlidingSetup setup;
  setup.ints[std::string(sliding::keys::mode)] = 1;
  return setup;
}

// The text is stored as given, without a check, so that the tests can also pass in damaged boards.
SlidingSetup savedBoard(const std::string& text, bool tap = true) {
  SlidingSetup setup = tap ? tapMode() : SlidingSetup{};
  setup.strings[std::string(sliding::keys::board)] = text;
  return setup;
}

// Reads the stored preference and not the game's state, so a test sees what the next opening would
// find.
std::string saved(SlidingScreen& screen) { return screen.host().prefs().getString(sliding::keys::board); }

// Every tile element stands on the slot the state puts it on.
void expectTilesWhereTheBoardSays(SlidingScreen& screen) {
  // The free slot is skipped because tileOn() has no element to give for it.
  for (int slot = 0; slot < screen.board().slots(); ++slot) {
    if (screen.board().tileAt(slot) == 0) continue;
    EXPECT_TRUE(platform::samePosition(screen.tileOn(slot).anchoredPosition(), screen.slot(slot).anchoredPosition()))
        << "slot " << slot;
  }
}

// A picture one slide from done: the 8 on slot 8 goes left into the free slot.
constexpr const char* kOneFromDone = "sliding 1 level=0 tiles=1,2,3,4,5,6,7,0,8 moves=4 seconds=20 done=7,8 undone=";

// Undo and redo ---------------------------------------------------------------------

TEST(SlidingUndo, ButtonsAndKeysTakeMovesBackAndMakeThemAgain) {
  SlidingScreen screen(tapMode());
  screen.open();
  // A copy, since the game's own board changes with the moves below.
  const sliding::Board start = screen.board();
  const auto undo = screen.host().findOnScreen("undoButton");
  const auto redo = screen.host().findOnScreen("redoButton");
  EXPECT_FALSE(undo.interactable()) << "nothing to take back yet";
  EXPECT_FALSE(redo.interactable());

  const std::vector<int> path = screen.solution();
  // Two moves out of at least three leave the picture unfinished. Finishing it would switch undo
  // off and spoil the checks that follow.
  ASSERT_GE(path.size(), 3u);
  screen.play({path[0], path[1]});
  const sliding::Board afterTwo = screen.board();
  EXPECT_TRUE(undo.interactable());

  // One move is taken back by the button and one by the front end's undo, so both ways have to
  // work on the same history. The redo below mixes them in the opposite order.
  screen.host().tap("undoButton");
  screen.host().frontEnd().undo();
  screen.host().frame();
  EXPECT_EQ(screen.board(), start);
  EXPECT_EQ(screen.game().moves(), 0);
  expectTilesWhereTheBoardSays(screen);
  EXPECT_FALSE(undo.interactable());
  EXPECT_TRUE(redo.interactable());

  screen.host().frontEnd().redo();
  screen.host().frame();
  screen.host().tap("redoButton");
  EXPECT_EQ(screen.board(), afterTwo);
  EXPECT_EQ(screen.game().moves(), 2);
  expectTilesWhereTheBoardSays(screen);
  EXPECT_FALSE(redo.interactable());
}

TEST(SlidingUndo, ADragInProgressLandsBeforeTheUndo) {
  SlidingScreen screen;
  screen.open();
  // Step 1 means the tile goes right, which is why the drag below is by a positive reach. A
  // shuffled board starts with its last corner free, so the tile to the left of it qualifies.
  const int from = screen.tileSlotWithStep(1);
  ASSERT_GE(from, 0);
  const sliding::Board start = screen.board();
  screen.holdFrom(from, {screen.reach(), 0});
  ASSERT_TRUE(screen.game().dragging());
  // The pointer is still down here; nothing has let go of the tile. The undo itself has to land
  // the drag, count it as a move and then take that move back, which brings the count to 0 again.
  screen.host().frontEnd().undo();
  screen.host().frame();
  EXPECT_FALSE(screen.game().dragging());
  EXPECT_EQ(screen.board(), start) << "the drag's move was made, then taken back";
  EXPECT_EQ(screen.game().moves(), 0);
  expectTilesWhereTheBoardSays(screen);
}

TEST(SlidingUndo, ADonePictureIsNotUndone) {
  SlidingScreen screen(savedBoard(kOneFromDone));
  screen.open();
  screen.play({8});
  ASSERT_TRUE(screen.game().completed());
  EXPECT_FALSE(screen.host().findOnScreen("undoButton").interactable());
  // A disabled button does not stop the front end's undo, so that way is tried separately.
  screen.host().frontEnd().undo();
  screen.host().frame();
  EXPECT_TRUE(screen.board().solved());
}

// The clock --------------------------------------------------------------------------

TEST(SlidingClock, RunsFromTheFirstMoveUntilThePictureIsDone) {
  // Two moves from done, with slot 6 free: the 7 on slot 7 goes left, then the 8 on slot 8 follows
  // it. No moves and no seconds are stored, so the clock has not started.
  SlidingScreen screen(savedBoard("sliding 1 level=0 tiles=1,2,3,4,5,6,0,7,8 moves=0 seconds=0 done= undone="));
  screen.open();
  screen.host().advance(5);
  EXPECT_EQ(screen.game().playTime(), 0) << "looking at the board costs no time";
  screen.play({7});
  screen.host().advance(2.5);
  // The tolerance covers the frames that the tap itself takes. The label below drops the fraction,
  // so about 2.5 seconds reads 0:02.
  EXPECT_NEAR(screen.game().playTime(), 2.5, 0.05);
  EXPECT_EQ(screen.host().text("statsLabel"), "Moves: 1 · 0:02");
  screen.play({8});
  ASSERT_TRUE(screen.game().completed());
  const double atTheEnd = screen.game().playTime();
  screen.host().advance(3);
  // Compared exactly, because a finished picture must stop the clock altogether.
  EXPECT_EQ(screen.game().playTime(), atTheEnd);
}

// The picture in play ----------------------------------------------------------------

TEST(SlidingSavedBoard, EveryMoveIsSavedAndTheNextOpeningContinuesIt) {
  SlidingScreen first(tapMode());
  first.open();
  EXPECT_EQ(saved(first), sliding::toText(*first.game().state())) << "saved as soon as it is shuffled";
  const std::vector<int> path = first.solution();
  // Three moves and one undo leave two moves done and one undone, so the saved text has to carry
  // both sides of the history.
  first.play({path[0], path[1], path[2]});
  first.host().advance(1.5);
  first.host().tap("undoButton");
  // Taken after the undo, whose save also has to record the 1.5 seconds that passed since the last
  // move.
  const std::string text = saved(first);
  const std::optional<sliding::SlidingState> left = sliding::slidingStateFromText(text);
  ASSERT_TRUE(left) << text;
  EXPECT_EQ(left->board, first.board());
  EXPECT_EQ(left->history, first.game().state()->history);
  ASSERT_EQ(left->moves, 2);
  EXPECT_GE(left->seconds, 1.5);

  // The app ends without the back button: the next opening finds the board.
  SlidingScreen second(savedBoard(text));
  second.open();
  EXPECT_TRUE(second.game().resumed());
  EXPECT_EQ(second.board(), left->board);
  EXPECT_EQ(second.game().moves(), 2);
  // The clock goes on once the tiles are all back, not while they appear.
  EXPECT_GE(second.game().playTime(), left->seconds);
  // open() runs a little past the tiles' appearing, so the clock may already have gained a
  // fraction of a second.
  EXPECT_LT(second.game().playTime(), left->seconds + 0.5);
  EXPECT_TRUE(second.host().findOnScreen("redoButton").interactable()) << "the history came along";
  expectTilesWhereTheBoardSays(second);
  EXPECT_TRUE(second.host().errorLines().empty());
  second.host().tap("redoButton");
  // The move undone on the first screen is made again here, taking the count from 2 to 3.
  EXPECT_EQ(second.game().moves(), 3);
}

TEST(SlidingSavedBoard, LeavingTheScreenOutOfSightSavesTheClockToo) {
  SlidingScreen screen(tapMode());
  screen.open();
  // One move is needed to start the clock. It also saves the board, but with hardly any time on
  // it, so the four seconds found later can only come from the save made on hiding.
  screen.play({screen.solution().front()});
  screen.host().advance(4);
  const double now = screen.game().playTime();
  ASSERT_GT(now, 3.9);
  screen.host().engine().setHidden(true);
  const std::optional<sliding::SlidingState> left = sliding::slidingStateFromText(saved(screen));
  ASSERT_TRUE(left);
  // Exact equality holds because no frame runs between reading the clock and hiding the screen.
  EXPECT_EQ(left->seconds, now) << "a phone may end a hidden app unseen";
}

TEST(SlidingSavedBoard, LeavingOrFinishingEndsIt) {
  // All three ways start from the same resumed board, one slide from done, so each of them has a
  // saved board to clear.
  const struct {
    const char* how;
    void (*leave)(SlidingScreen&);
  } cases[] = {
      {"back button", [](SlidingScreen& s) { s.host().tap("botonBack"); }},
      {"back key", [](SlidingScreen& s) { s.host().pressBack(); }},
      {"finishing", [](SlidingScreen& s) { s.play({8}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    SlidingScreen screen(savedBoard(kOneFromDone));
    screen.open();
    ASSERT_TRUE(screen.game().resumed());
    c.leave(screen);
    // Gives the leaving a frame to take effect before the preference is read.
    screen.host().frame();
    EXPECT_EQ(saved(screen), "");
  }
  SlidingScreen reopened(tapMode());
  reopened.open();
  EXPECT_FALSE(reopened.game().resumed());
}

TEST(SlidingSavedBoard, ABoardThatCannotBeReadIsDroppedWithOneErrorLine) {
  // The first two fail as text: one has no board in it, the other has tile 8 twice and no free
  // slot. The last two are well formed but do not fit the game: four slots where the picture has
  // nine, and a level it does not know.
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"not a board", "hello"},
      {"damaged", "sliding 1 level=0 tiles=1,2,3,4,5,6,7,8,8 moves=4 seconds=20 done= undone="},
      {"another size than the picture's", "sliding 1 level=0 tiles=1,2,3,0 moves=1 seconds=1 done= undone="},
      {"a picture the game does not have",
       "sliding 1 level=999 tiles=1,2,3,4,5,6,7,0,8 moves=1 seconds=1 done= undone="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SlidingScreen screen(savedBoard(c.text));
    screen.open();
    EXPECT_FALSE(screen.game().resumed());
    // The whole list is compared, so a second error line would fail the test as well.
    EXPECT_EQ(screen.host().errorLines(),
              std::vector<std::string>{"Sliding Puzzle: the saved board cannot be read; a new one starts"});
    EXPECT_EQ(screen.host().text("levelLabel"), "- Level 1 -");
    EXPECT_EQ(saved(screen), sliding::toText(*screen.game().state())) << "the fresh board takes its place";
  }
}

// Personal bests ---------------------------------------------------------------------

TEST(SlidingBest, EachBestIsReplacedOnlyByABetterOne) {
  const std::string moves = sliding::keys::bestMoves(3), time = sliding::keys::bestTime(3);
  using Writes = std::vector<platform::PrefWrite>;
  // Every case judges the same result for picture 3: 30 moves in 45000 milliseconds. Moves and
  // time are decided apart, so one may be written without the other. The writes are compared in
  // order, moves before time.
  const struct {
    const char* why;
    testing_support::Stored stored;
    Writes writes;
  } cases[] = {
      {"the first result", {}, {{moves, 30}, {time, 45000}}},
      {"better in both", {{moves, 40}, {time, 60000}}, {{moves, 30}, {time, 45000}}},
      {"fewer moves, slower", {{moves, 40}, {time, 10000}}, {{moves, 30}}},
      {"more moves, faster", {{moves, 20}, {time, 60000}}, {{time, 45000}}},
      {"equal is no better", {{moves, 30}, {time, 45000}}, {}},
      {"a stored zero was never a result", {{moves, 0}, {time, -5}}, {{moves, 30}, {time, 45000}}},
      {"another picture's bests do not count", {{sliding::keys::bestMoves(2), 1}}, {{moves, 30}, {time, 45000}}},
  };
  for (const auto& c : cases) {
    testing_support::StoredValues stored(c.stored);
    // bestDecision() gives back a function from the stored values to the writes, so the rule can
    // be tried without opening a screen.
    EXPECT_EQ(sliding::bestDecision(3, 30, 45000)(stored), c.writes) << c.why;
  }
}

TEST(SlidingBest, AFinishedPictureKeepsItsBestsAndShowsThem) {
  SlidingSetup setup = savedBoard(kOneFromDone);
  // Both bests can be beaten: the saved board has 4 moves and 20 seconds, and one more slide makes
  // 5 moves in just over 20000 milliseconds, against 9 and 60000.
  setup.ints[sliding::keys::bestMoves(0)] = 9;
  setup.ints[sliding::keys::bestTime(0)] = 60000;
  SlidingScreen screen(setup);
  screen.open();
  EXPECT_EQ(screen.host().text("bestLabel"), "Best: 9 · 1:00");
  screen.play({8});
  ASSERT_TRUE(screen.game().completed());
  auto& prefs = screen.host().prefs();
  EXPECT_EQ(prefs.getInt(sliding::keys::bestMoves(0)), 5);
  EXPECT_GE(prefs.getInt(sliding::keys::bestTime(0)), 20000);
  EXPECT_LT(prefs.getInt(sliding::keys::bestTime(0)), 20500);
  // The end panel takes a moment to appear, so its texts are read only after this wait.
  screen.host().advance(2);
  EXPECT_TRUE(screen.host().visible("endBest"));
  EXPECT_EQ(screen.host().text("endBest"), "New best!");
  EXPECT_EQ(screen.host().text("bestLabel"), "Best: 5 · 0:20");
}

TEST(SlidingBest, AResultThatBettersNothingIsNotAnnounced) {
  SlidingSetup setup = savedBoard(kOneFromDone);
  // Out of reach for the same slide, which again ends at 5 moves and about 20 seconds, against 3
  // moves and 5 seconds here.
  setup.ints[sliding::keys::bestMoves(0)] = 3;
  setup.ints[sliding::keys::bestTime(0)] = 5000;
  SlidingScreen screen(setup);
  screen.open();
  screen.play({8});
  screen.host().advance(2);
  EXPECT_EQ(screen.host().text("endBest"), "Best: 3 · 0:05") << "no new best: the ones it did not reach";
  EXPECT_EQ(screen.host().prefs().getInt(sliding::keys::bestMoves(0)), 3);
  EXPECT_EQ(screen.host().prefs().getInt(sliding::keys::bestTime(0)), 5000);
}

}  // namespace
