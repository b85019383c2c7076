// Entries taken back and made again on the sudoku screen, by the buttons and
// by the keys; what the solution and a solved puzzle leave of them; and the
// clock the solved panel reads.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "SudokuHarness.h"

namespace {

using sudoku_testing::Element;
using sudoku_testing::SudokuScreen;

// Runs on a board the screen makes itself, so the tests ask for empty cells and solutions instead
// of naming fixed indices.
struct SudokuUndo : ::testing::Test {
  void SetUp() override {
    screen.open();
    screen.waitForReveal();
  }
  std::string label(int index) { return screen.cellAt(index).child(0).text(); }
  int entry(int index) { return screen.game().state()->entries[index]; }
  Element button(const char* name) { return screen.host().findOnScreen(name); }
  // A digit of 0 erases. The 0.4 seconds afterwards let the screen move on before labels and
  // buttons are read; the clock test counts them as play time too.
  void drop(int digit, int index) {
    screen.drop(digit, index);
    screen.host().advance(0.4);
  }
  SudokuScreen screen;
};

// The four drops leave the first cell empty and the second at 5. Going back gives 3 and 5, then 3
// and empty, then 7 and empty, then both empty, so the order of moves is kept across cells and not
// per cell.
TEST_F(SudokuUndo, ButtonsAndKeysTakeEntriesBackAndMakeThemAgain) {
  const int first = screen.firstEmptyCell();
  const int second = screen.firstEmptyCell(first);
  EXPECT_FALSE(button("undoButton").interactable()) << "nothing to take back yet";
  EXPECT_FALSE(button("redoButton").interactable());
  drop(7, first);
  EXPECT_TRUE(button("undoButton").interactable());
  drop(3, first);  // changed
  drop(5, second);
  drop(0, first);  // erased

  // By the button and by the key, in turn: each takes back one entry.
  const struct {
    bool key;
    const char* first;
    const char* second;
  } back[] = {{false, "3", "5"}, {true, "3", ""}, {false, "7", ""}, {true, "", ""}};
  for (const auto& step : back) {
    if (step.key) {
      screen.undoKey();
    } else {
      screen.host().tap("undoButton");
    }
    EXPECT_EQ(label(first), step.first);
    EXPECT_EQ(label(second), step.second);
    // Compares the cell's own number with the state's entry, because a label with the right text
    // could still hide the two drifting apart.
    EXPECT_EQ(screen.game().cells[first].label, entry(first)) << "the cells show the state";
  }
  EXPECT_FALSE(button("undoButton").interactable());
  EXPECT_TRUE(button("redoButton").interactable());
  screen.undoKey();
  EXPECT_EQ(label(first), "") << "nothing more to take back";

  screen.redoKey();
  EXPECT_EQ(label(first), "7");
  screen.host().tap("redoButton");
  EXPECT_EQ(label(first), "3");
  // Two moves are still ahead here, the 5 and the erasing. The 9 dropped next has to discard both,
  // or the redo key would empty the first cell.
  EXPECT_TRUE(button("redoButton").interactable());
  drop(9, second);
  EXPECT_FALSE(button("redoButton").interactable()) << "a new entry ends what could be made again";
  screen.redoKey();
  EXPECT_EQ(label(first), "3");
  EXPECT_EQ(label(second), "9");
}

TEST_F(SudokuUndo, ATakenBackEntryShowsItsConflictsAsItStands) {
  const int index = screen.firstEmptyCell();
  int clash = 0;
  // Takes the digit of the first clue in the same box, which is sure to clash. The loop ends at
  // the first find because clash is then no longer 0.
  for (int i = 0; i < sudoku::kCells && clash == 0; ++i) {
    if (screen.game().cells[i].clue && (i / 9 == index / 9)) clash = screen.game().cells[i].solution;
  }
  ASSERT_NE(clash, 0);
  drop(clash, index);
  // Writing the right digit over the clash turns the label back to its normal colour. The undo
  // must then work the colour out again for the restored digit; keeping the colour from before the
  // undo would fail.
  drop(screen.game().cells[index].solution, index);
  EXPECT_EQ(screen.cellAt(index).child(0).textColor(), screen.game().labelColor);
  screen.undoKey();
  EXPECT_EQ(screen.cellAt(index).child(0).textColor(), screen.game().conflictColor);
}

TEST_F(SudokuUndo, OnceSolvedTheButtonsRestAndTheKeysDoNothing) {
  const int last = screen.firstEmptyCell();
  screen.fillAllBut(last);
  // The wrong digit fills the board without solving it and leaves something in the history. With
  // no earlier move there, buttons at rest after the solve would prove less.
  drop(screen.game().cells[last].solution % 9 + 1, last);
  drop(screen.game().cells[last].solution, last);
  ASSERT_TRUE(screen.host().visible("solvedPanel"));
  EXPECT_FALSE(button("undoButton").interactable());
  EXPECT_FALSE(button("redoButton").interactable());
  screen.undoKey();
  screen.redoKey();
  EXPECT_EQ(label(last), std::to_string(screen.game().cells[last].solution));
  EXPECT_EQ(screen.game().state()->entries[last], screen.game().cells[last].solution);
}

TEST_F(SudokuUndo, TheSolutionIsNeverTakenBack) {
  const int written = screen.firstEmptyCell();
  const int wrong = screen.game().cells[written].solution % 9 + 1;
  drop(wrong, written);
  screen.host().tap("botonSolution");
  EXPECT_FALSE(button("undoButton").interactable()) << "the solution ends the history at once";
  // Pressed while the solution is still coming out, so an undo let through here would show in the
  // label once the effect time has passed.
  screen.undoKey();
  screen.host().advance(screen.game().effectTime + 0.5);
  EXPECT_EQ(label(written), std::to_string(screen.game().cells[written].solution));
  EXPECT_EQ(screen.cellAt(written).imageColor(), screen.game().wrongColor) << "judged as the player left it";

  // A drop after it writes as ever, and only that drop is taken back.
  drop(wrong, written);
  EXPECT_EQ(label(written), std::to_string(wrong));
  screen.host().tap("undoButton");
  EXPECT_EQ(label(written), std::to_string(screen.game().cells[written].solution));
  // One undo already brought the solution's digit back. A second must find nothing, or it would
  // reach the entry made before the solution was shown.
  screen.undoKey();
  EXPECT_EQ(label(written), std::to_string(screen.game().cells[written].solution));
}

// With 0.5 to 3 seconds on the clock, 70 more and at most 0.4 for the drop, the total lies between
// 70.5 and 73.4 if filling the board takes no time. The pattern therefore accepts 1:10 to 1:13.
TEST_F(SudokuUndo, TheClockCountsFromTheRevealUntilTheSolve) {
  const double played = screen.game().state()->seconds;
  EXPECT_GT(played, 0.5) << "it runs while the numbers come out";
  EXPECT_LT(played, 3.0) << "and not while the board was made";
  const int last = screen.firstEmptyCell();
  screen.fillAllBut(last);
  screen.host().advance(70);
  drop(screen.game().cells[last].solution, last);
  const double solvedAt = screen.game().state()->seconds;
  EXPECT_GT(solvedAt, played + 70);
  EXPECT_TRUE(std::regex_match(screen.host().text("solvedTime"), std::regex("Time: 1:1[0-3]")))
      << screen.host().text("solvedTime");
  // The comparison is exact, so even one frame counted after the solve fails it.
  screen.host().advance(5);
  EXPECT_EQ(screen.game().state()->seconds, solvedAt) << "the clock stops at the solve";
}

}  // namespace
