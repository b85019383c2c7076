// The puzzle in play kept in the store: saved after every move, continued
// at the next opening, ended by leaving or finishing; and the best solve
// time of each band of clue counts.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "RevisingPrefs.h"
#include "SudokuHarness.h"
#include "platform/local/SqlitePrefs.h"
#include "puzzle/PlayTime.h"
#include "sudoku/ClueBands.h"
#include "sudoku/Keys.h"
#include "sudoku/SudokuStateText.h"

namespace {

using sudoku::SudokuState;
using sudoku_testing::puzzleWithout;
using sudoku_testing::SudokuScreen;
using sudoku_testing::SudokuSetup;

const std::string kBoardKey(sudoku::keys::board);

// A setup whose store already holds this text, as if an earlier run had left it there.
SudokuSetup withBoard(const std::string& text) {
  SudokuSetup setup;
  setup.strings[kBoardKey] = text;
  return setup;
}

std::string saved(SudokuScreen& screen) { return screen.host().prefs().getString(kBoardKey); }

// Child 1 of a cell is the cover that hides it until the reveal; child 0 holds the digit's text.
float coverAlpha(SudokuScreen& screen, int index) { return screen.cellAt(index).child(1).imageColor().a; }

// Cell 0 empty, cell 1 holding a 4 that was written over a 9, cell 2 empty:
// one correct entry in cell 0 and one in cell 2 solve it.
SudokuState nearlySolved() {
  SudokuState state = puzzleWithout({0, 1, 2});
  // A move is the cell, the digit before and the digit after. These two leave a history of two
  // moves, ending with the correct digit in cell 1.
  EXPECT_TRUE(sudoku::apply(state, {1, 0, 9}));
  EXPECT_TRUE(sudoku::apply(state, {1, 9, state.solution[1]}));
  // Play time starts at 50 seconds, so the time of a solve can be foretold closely enough to set
  // stored bests on either side of it.
  state.seconds = 50;
  return state;
}

// Runs frames until the puzzle is shown; whether a clue selection ran meanwhile.
bool selectedOnTheWay(SudokuScreen& screen) {
  bool selected = false;
  // The frame limit keeps a puzzle that never appears from hanging the test. Selecting is sampled
  // after each frame, since it may be over by the time the numbers show.
  for (int i = 0; i < 2000 && !(screen.game().ready() && screen.game().numbers.child(0).visible()); ++i) {
    screen.host().frame();
    selected = selected || screen.game().selecting();
  }
  return selected;
}

TEST(SavedSudoku, EveryMoveIsSavedAndTheNextOpeningContinuesTheBoard) {
  SudokuScreen first;
  first.open();
  EXPECT_EQ(saved(first), "") << "nothing saved while the puzzle is made";
  first.waitForReveal();
  std::optional<SudokuState> atReveal = sudoku::sudokuStateFromText(saved(first));
  ASSERT_TRUE(atReveal) << "saved once it is shown: " << saved(first);
  EXPECT_EQ(atReveal->clues, first.game().state()->clues);
  EXPECT_EQ(atReveal->solution, first.game().state()->solution);

  // Two different cells are needed, so that undoing past the entry in one can be told from undoing
  // in the other.
  const int a = first.firstEmptyCell(), b = first.firstEmptyCell(a);
  first.drop(6, a);
  first.host().advance(0.4);
  first.drop(2, b);
  first.host().advance(0.4);
  first.drop(8, a);
  first.host().advance(3);
  // Takes back the 8, so cell a shows 6 again and the 8 waits to be redone. The saved text must
  // carry both sides of the history.
  first.host().tap("undoButton");
  const std::string text = saved(first);
  EXPECT_EQ(sudoku::sudokuStateFromText(text), first.game().state()) << "as it stood at the last move";
  // A copy, to compare with what the second screen builds from the text alone.
  const SudokuState left = *first.game().state();

  // The app ends without the back button: the next start finds the board.
  SudokuScreen second(withBoard(text));
  second.open();
  EXPECT_TRUE(second.game().resumed());
  // Were this undo taken, the history compared below would differ from the one that was saved.
  second.undoKey();  // a board still being built takes no undo
  EXPECT_FALSE(selectedOnTheWay(second)) << "no clue selection for a board that continues";
  for (int i = 0; i < sudoku::kCells; ++i) {
    const sudoku::cell& c = second.game().cells[i];
    EXPECT_EQ(c.clue, left.clues[i]) << "cell " << i;
    EXPECT_EQ(c.solution, left.solution[i]) << "cell " << i;
    // A clue shows its solution digit and another cell its entry; 0 stands for empty and shows as
    // no text.
    const int shown = left.clues[i] ? left.solution[i] : left.entries[i];
    EXPECT_EQ(second.cellAt(i).child(0).text(), shown == 0 ? "" : std::to_string(shown)) << "cell " << i;
  }
  EXPECT_EQ(second.cellAt(a).child(0).text(), "6");
  EXPECT_EQ(second.game().state()->history, left.history);
  EXPECT_GE(second.game().state()->seconds, left.seconds);
  // The frames spent building the board must not count as play: a clock started at opening would
  // run ahead of the saved seconds.
  EXPECT_LT(second.game().state()->seconds, left.seconds + 2) << "the clock went on from the reveal, not the build";
  second.host().advance(1);
  EXPECT_LE(coverAlpha(second, 40), 0) << "the covers fade as for a new puzzle";
  EXPECT_TRUE(second.host().errorLines().empty());

  // The 8 comes back only if the undone move was saved along with the entries.
  second.host().tap("redoButton");
  EXPECT_EQ(second.cellAt(a).child(0).text(), "8");
  // The first undo turns the 8 in cell a back into 6, the second takes the 2 out of cell b. Both
  // moves were made on the first screen.
  second.undoKey();
  second.undoKey();
  EXPECT_EQ(second.cellAt(b).child(0).text(), "") << "the history came along";
  EXPECT_EQ(sudoku::sudokuStateFromText(saved(second)), second.game().state());
}

TEST(SavedSudoku, LeavingAskingForANewPuzzleShowingTheSolutionOrSolvingEndsTheBoard) {
  const struct {
    const char* how;
    void (*end)(SudokuScreen&);
  } cases[] = {
      {"back button", [](SudokuScreen& s) { s.host().tap("botonBack"); }},
      {"back key", [](SudokuScreen& s) { s.host().pressBack(); }},
      {"new puzzle", [](SudokuScreen& s) { s.host().tap("newButton"); }},
      {"solution", [](SudokuScreen& s) { s.host().tap("botonSolution"); }},
      {"solving",
       [](SudokuScreen& s) {
         // Cell 1 already holds its correct digit, so right entries in cells 0 and 2 finish the
         // puzzle.
         s.drop(s.game().cells[0].solution, 0);
         s.host().advance(0.4);
         s.drop(s.game().cells[2].solution, 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    SudokuScreen screen(withBoard(sudoku::toText(nearlySolved())));
    screen.host().boot();
    screen.open();
    screen.waitForReveal();
    ASSERT_TRUE(screen.game().resumed());
    // Without a saved board at this point, the check for an empty one after the ending would prove
    // nothing.
    ASSERT_NE(saved(screen), "");
    c.end(screen);
    screen.host().frame();
    EXPECT_EQ(saved(screen), "") << "closing the app now leaves nothing to continue";
  }
}

TEST(SavedSudoku, ABoardThatCannotBeReadIsDroppedWithOneErrorLine) {
  // Both remaining cells are filled correctly, which gives a well-formed text of a puzzle with
  // nothing left to play.
  SudokuState solved = nearlySolved();
  ASSERT_TRUE(sudoku::apply(solved, {0, 0, solved.solution[0]}));
  ASSERT_TRUE(sudoku::apply(solved, {2, 0, solved.solution[2]}));
  SudokuState shown = nearlySolved();
  sudoku::revealSolution(shown);
  std::string clueOff = sudoku::toText(nearlySolved());
  // The label \" clues=\" has 7 characters, so 7 + 3 leads to the character of cell 3, the first
  // clue after the three emptied cells.
  const std::size_t cell3 = clueOff.find(" clues=") + 7 + 3;
  // Swaps in another digit, so the text keeps its form and fails just on disagreeing with the
  // solution.
  clueOff[cell3] = clueOff[cell3] == '1' ? '2' : '1';
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"not a board", "hello"},
      {"a clue that is not the solution's", clueOff},
      {"another version", "sudoku 7" + sudoku::toText(nearlySolved()).substr(8)},
      {"a solved board", sudoku::toText(solved)},
      {"a shown solution", sudoku::toText(shown)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SudokuScreen screen(withBoard(c.text));
    screen.open();
    EXPECT_FALSE(screen.game().resumed());
    EXPECT_EQ(screen.host().errorLines(),
              std::vector<std::string>{"Sudoku: the saved board cannot be read; a new one starts"});
    // The text goes at opening, before the new puzzle is shown; otherwise a start cut short would
    // meet the same unreadable board again.
    EXPECT_EQ(saved(screen), "") << "dropped";
    screen.waitForReveal();
    // The nearly solved board has 78 clues, so a count of 50 or less also tells the new puzzle
    // from the old one.
    EXPECT_LE(sudoku::clues(screen.game().cells), 50) << "a new puzzle as ever";
    EXPECT_EQ(sudoku::sudokuStateFromText(saved(screen))->clues, screen.game().state()->clues)
        << "the new board takes its place";
  }
}

// Best times ---------------------------------------------------------------------

const std::string kTopBand = "Sudoku Best Time 26-81";  // the band of the nearly solved board's 78 clues

// Solves the nearly solved board after `seconds` more of play.
void solveAfter(SudokuScreen& screen, double seconds) {
  screen.open();
  screen.waitForReveal();
  // The clock runs on from the saved 50 seconds: 12 more and the 0.4 between the drops make about
  // 62.4.
  screen.host().advance(seconds);
  screen.drop(screen.game().cells[0].solution, 0);
  screen.host().advance(0.4);
  screen.drop(screen.game().cells[2].solution, 2);
  screen.host().advance(0.6);
}

TEST(SudokuBest, ASolveTimeIsKeptWhenItBettersTheBandsBest) {
  // The solve takes a little over 62 seconds, so a stored 70000 milliseconds is beaten and 60000
  // is not. A stored 0 must count as no time, or nothing could ever beat it.
  const struct {
    const char* why;
    std::optional<int> stored;
    bool best;
  } cases[] = {
      {"the band's first", std::nullopt, true},
      {"faster than the stored", 70000, true},
      {"slower than the stored", 60000, false},
      {"a stored zero was never a time", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    SudokuSetup setup = withBoard(sudoku::toText(nearlySolved()));
    if (c.stored) setup.ints[kTopBand] = *c.stored;
    // One second is faster than this solve; it would win if the bands were mixed up, and it must
    // still be there at the end.
    setup.ints["Sudoku Best Time 24"] = 1000;  // another band's
    SudokuScreen screen(setup);
    solveAfter(screen, 12);
    ASSERT_TRUE(screen.host().visible("solvedPanel"));
    const double seconds = screen.game().state()->seconds;
    // These bounds hold the solve between the stored 60 and 70 seconds, without which the cases
    // would not test what they say.
    ASSERT_GT(seconds, 60);
    ASSERT_LT(seconds, 70);
    const int kept = c.best ? sudoku::millisecondsOf(seconds) : *c.stored;
    EXPECT_EQ(screen.host().prefs().getInt(kTopBand), kept);
    EXPECT_EQ(screen.game().newBest(), c.best);
    const std::string bestLine = "Best time with 26+ clues: " + puzzle::playTimeText(kept / 1000.0);
    EXPECT_EQ(screen.host().text("bestTimeText"), bestLine);
    // Not a best: the panel shows the one it did not reach.
    EXPECT_EQ(screen.host().text("solvedBest"), c.best ? "New best time!" : bestLine);
    EXPECT_EQ(screen.host().prefs().getInt("Sudoku Best Time 24"), 1000);
  }
}

TEST(SudokuBest, TheScreenShowsTheBestOfThePuzzlesBand) {
  // The time is cut to whole seconds, not rounded: 125900 milliseconds is 125.9 seconds and reads
  // 2:05, not 2:06.
  const struct {
    const char* language;
    std::optional<int> stored;
    const char* line;
  } cases[] = {
      {"en", std::nullopt, "No best time yet with 26+ clues"},
      {"en", 125900, "Best time with 26+ clues: 2:05"},
      {"es", 125900, "Mejor tiempo con 26+ pistas: 2:05"},
      {"de", std::nullopt, "Noch keine Bestzeit bei 26+ Ziffern"},
      {"fr", 59000, "Meilleur temps à 26+ indices : 0:59"},
  };
  for (const auto& c : cases) {
    SudokuSetup setup = withBoard(sudoku::toText(nearlySolved()));
    setup.strings["idioma"] = c.language;
    if (c.stored) setup.ints[kTopBand] = *c.stored;
    SudokuScreen screen(setup);
    screen.open();
    // The band follows from the clue count, so the line stays blank until the puzzle is shown.
    EXPECT_EQ(screen.host().text("bestTimeText"), "") << "no puzzle yet, no band";
    screen.waitForReveal();
    EXPECT_EQ(screen.host().text("bestTimeText"), c.line) << c.language;
  }
  SudokuSetup spanish = withBoard(sudoku::toText(nearlySolved()));
  spanish.strings["idioma"] = "es";
  SudokuScreen screen(spanish);
  solveAfter(screen, 1);
  EXPECT_EQ(screen.host().text("solvedBest"), "¡Nuevo récord!");
}

TEST(SudokuBest, AShownSolutionSetsNoBest) {
  SudokuScreen screen(withBoard(sudoku::toText(nearlySolved())));
  screen.open();
  screen.waitForReveal();
  screen.host().tap("botonSolution");
  screen.host().advance(1);
  // Looks for the key itself rather than a value, so a stored 0 would fail too.
  EXPECT_FALSE(screen.host().prefs().findInt(kTopBand));
  EXPECT_FALSE(screen.host().visible("solvedPanel"));
}

using testing_support::RevisingPrefs;

TEST(SudokuBest, ABestThatAnotherCopyBeatMeanwhileIsNoLongerAnnounced) {
  platform::Log storeLog;
  // Shared with the screen, so the test can write to the store while the game is using it.
  auto store = std::make_shared<RevisingPrefs>(platform::local::SqlitePrefs::inMemory(storeLog));
  SudokuSetup setup = withBoard(sudoku::toText(nearlySolved()));
  setup.prefs = store;
  SudokuScreen screen(setup);
  solveAfter(screen, 1);
  // The solve must have been announced first, so that there is something to take back.
  ASSERT_TRUE(screen.host().visible("solvedBest"));
  // 30 seconds beats this solve, which takes over 51: the saved 50 and the second played here.
  store->setInt(kTopBand, 30000);
  store->revise({});
  // One frame is enough for the screen to take up the change; both the panel and the line on the
  // screen must then show the other time.
  screen.host().frame();
  EXPECT_EQ(screen.host().text("solvedBest"), "Best time with 26+ clues: 0:30");
  EXPECT_EQ(screen.host().text("bestTimeText"), "Best time with 26+ clues: 0:30");
  EXPECT_TRUE(screen.host().logged("Another copy of the game holds a better time; this one is not a best"));
}

}  // namespace
