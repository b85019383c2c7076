// The sudoku as a solver plays it: taps in either order, highlights of the
// choice, used-up digits, pencil marks, auto notes, hints and the clock.
#include <gtest/gtest.h>

#include <string>

#include "SudokuHarness.h"
#include "puzzle/PlayTime.h"
#include "sudoku/Groups.h"
#include "sudoku/Keys.h"
#include "sudoku/SudokuStateText.h"

namespace {

using platform::Element;
using sudoku::kCells;
using sudoku::SudokuState;
using sudoku_testing::puzzleWithout;
using sudoku_testing::SudokuScreen;
using sudoku_testing::SudokuSetup;

// A puzzle of the harness's grid with the top band empty but cell 0 and
// cell 40's box empty too: plenty to tap into, known digits everywhere.
SudokuSetup withBoard(const SudokuState& state) {
  // Hands the board over as saved text under the board key, so the screen meets it the way it
  // meets a game left earlier. The turn test below reads the same key back with
  // sudokuStateFromText.
  SudokuSetup setup;
  setup.strings[std::string(sudoku::keys::board)] = sudoku::toText(state);
  return setup;
}

// Leaves 45 clues: the 54 cells of rows 3 to 8 without the nine of box 4. Boxes 0, 1, 2 and 4 are
// empty, so each digit stands five times and needs four more. The tests below lean on both
// numbers.
SudokuState openBand() {
  SudokuState state = puzzleWithout({});
  for (int i = 0; i < kCells; ++i) state.clues[i] = sudoku::gridRow(i) >= 3 && i / 9 != 4;
  return state;
}

// Opens the board and waits for its reveal before the taps begin. The helpers read a cell by child
// position: 0 is the digit, 2 the pencil marks, 3 the ring. A change to the order of a cell's
// children breaks them.
struct Tapped : ::testing::Test {
  void SetUp() override {
    screen.open();
    screen.waitForReveal();
  }
  // Returns a reference into the running game, so it follows later moves; a test that needs the
  // board as it was must copy it, as the hint test does.
  const SudokuState& state() { return *screen.game().state(); }
  std::string digit(int index) { return screen.cellAt(index).child(0).text(); }
  std::string marks(int index) { return screen.cellAt(index).child(2).text(); }
  Element ring(int index) { return screen.cellAt(index).child(3); }
  void tapCell(int index) { screen.host().tap(std::to_string(index)); }
  // 0 stands for the eraser, which has an object name of its own; 1 to 9 become "number1" to
  // "number9".
  void tapNumber(int d) { screen.host().tap(d == 0 ? std::string("eraser") : "number" + std::to_string(d)); }
  bool chosen(int d) { return screen.number(d).child(0).outlineShown(); }

  SudokuScreen screen{withBoard(openBand())};
};

TEST_F(Tapped, ACellThenANumberOrANumberThenCellsWriteTheDigit) {
  tapCell(0);
  tapNumber(4);
  EXPECT_EQ(digit(0), "4") << "a cell, then a number";
  // Cell 0 is still the choice after the 4, so the 7 goes into it without a second tap on the
  // cell.
  tapNumber(7);
  EXPECT_EQ(digit(0), "7") << "another number replaces it";
  tapNumber(0);
  EXPECT_EQ(digit(0), "") << "the eraser";

  // With cell 0 still chosen, the 5 would be written there instead of becoming the chosen number.
  tapCell(0);  // let it go
  tapNumber(5);
  EXPECT_TRUE(chosen(5));
  tapCell(1);
  // Cells 1 and 2 share box 0, so the second 5 clashes with the first and is written all the same.
  tapCell(2);
  EXPECT_EQ(digit(1), "5");
  EXPECT_EQ(digit(2), "5") << "the chosen number goes on into each cell tapped";
  tapCell(2);
  EXPECT_EQ(digit(2), "") << "tapped into a cell that shows it, it comes out again";
  tapCell(80);
  EXPECT_EQ(digit(80), std::to_string(state().solution[80])) << "a clue takes nothing";
  EXPECT_EQ(screen.game().choice().cell, 80) << "but is chosen for its highlight";
  tapNumber(5);
  EXPECT_FALSE(chosen(5)) << "the chosen number tapped again ends the choice";
  tapNumber(3);
  tapNumber(0);
  EXPECT_FALSE(chosen(3)) << "the eraser ends the choice";

  // The last change to the board was the 5 coming out of cell 2. The clue tap and the choices made
  // since wrote nothing, so a single undo reaches past them.
  screen.undoKey();
  EXPECT_EQ(digit(2), "5") << "a tap is a move like a drop";
}

// Cell (4,0) has index 30, in box 3. Its row runs through the empty box 4, so the colours are
// checked on empty cells as well as on clues.
TEST_F(Tapped, TheChoiceLightsItsGroupsItsDigitAndItself) {
  const int clue = sudoku::indexAt(4, 0);  // a clue in the middle band's left box
  const int digitShown = state().solution[clue];
  tapCell(clue);
  const sudoku::Sudoku& game = screen.game();
  EXPECT_TRUE(ring(clue).outlineShown());
  int lit = 0;
  for (int i = 0; i < kCells; ++i) {
    const bool inGroups = sudoku::gridRow(i) == 4 || sudoku::gridColumn(i) == 0 || i / 9 == clue / 9;
    const bool same = sudoku::shownDigit(state(), i) == digitShown;
    const platform::Color base = state().clues[i] ? game.clueColor : game.emptyColor;
    // The background differs from its base exactly when the cell is in a group or shows the digit;
    // the comparison fails on a light too many as well as on one left out.
    EXPECT_EQ(screen.cellAt(i).imageColor() == base, !(inGroups || same)) << "cell " << i;
    // Colour is never the only cue for the same digit.
    if (same) {
      EXPECT_TRUE(ring(i).outlineShown()) << "cell " << i;
    }
    lit += same;
  }
  EXPECT_EQ(lit, 5) << "once in each of the bottom six rows, but in the empty box 4";

  // The second tap takes the cell out of the choice, so the 9 that follows is lit as a chosen
  // number without any cell.
  tapCell(clue);
  for (int i = 0; i < kCells; ++i) EXPECT_FALSE(ring(i).outlineShown()) << "let go: cell " << i;
  tapNumber(9);
  for (int i = 0; i < kCells; ++i) {
    EXPECT_EQ(ring(i).outlineShown(), sudoku::shownDigit(state(), i) == 9) << "a chosen number: cell " << i;
  }
}

TEST_F(Tapped, ADigitStandingNineTimesShowsUsedUpOnItsTile) {
  const auto usedUp = [&](int d) { return screen.number(d).child(0).child(1).activeSelf(); };
  EXPECT_FALSE(usedUp(1));
  for (int i = 0; i < kCells; ++i) {
    // Five 1s are clues, so this fills four, one in each empty box, and brings the count to nine.
    // One undo then leaves eight.
    if (!state().clues[i] && state().solution[i] == 1) screen.game().fill(i, "1");
  }
  EXPECT_TRUE(usedUp(1));
  EXPECT_LT(screen.number(1).child(0).imageColor().a, 1) << "faded as well as marked";
  EXPECT_FALSE(usedUp(2));
  screen.undoKey();
  EXPECT_FALSE(usedUp(1));
}

TEST_F(Tapped, NotesPencilMarksThatADigitClearsAndUndoAndATurnKeep) {
  screen.host().tap("botonNotes");
  EXPECT_NE(screen.game().notesButton.findText().text().find("✓"), std::string::npos) << "the switch shows it is on";
  tapCell(0);
  tapNumber(1);
  tapNumber(2);
  tapNumber(4);
  // A second 2 takes the mark out again, which leaves 1 and 4.
  tapNumber(2);
  EXPECT_EQ(digit(0), "");
  EXPECT_EQ(state().marks[0], sudoku::markOf(1) | sudoku::markOf(4));
  EXPECT_EQ(marks(0).substr(0, 1), "1");
  EXPECT_NE(marks(0).find("\n4"), std::string::npos) << "4 starts the second line: " << marks(0);
  tapCell(0);  // let it go: the number comes first now
  tapNumber(5);
  tapCell(1);
  tapCell(10);
  EXPECT_EQ(state().marks[1], sudoku::markOf(5));
  EXPECT_EQ(state().marks[10], sudoku::markOf(5));

  screen.host().tap("botonNotes");
  // The 5 has to go first: with it still chosen, the tap on cell 2 would write a 5 there.
  tapNumber(5);  // the choice ends
  tapCell(2);
  tapNumber(1);
  EXPECT_EQ(state().marks[0], sudoku::markOf(4)) << "a 1 written in its row takes the 1 out";
  EXPECT_EQ(state().marks[1], sudoku::markOf(5));
  // The written 1 and the mark it cleared from cell 0 form one move, so one undo restores both.
  screen.undoKey();
  EXPECT_EQ(state().marks[0], sudoku::markOf(1) | sudoku::markOf(4)) << "undo puts it back";

  const std::string before = marks(0);
  const auto markSize = [&](Element e) { return e.child(2).view<platform::Text>()->fontSize; };
  const float sizeBefore = markSize(screen.cellAt(0));
  // Cells are looked up again after the turn instead of being held across it. The marks' font size
  // is compared with that of the game's own model cell, so cells resized in place and cells made
  // later have to agree.
  screen.turn({1080, 1440});
  EXPECT_EQ(marks(0), before) << "a turn keeps them";
  EXPECT_LT(markSize(screen.cellAt(0)), sizeBefore) << "at the size of the smaller cells";
  EXPECT_FLOAT_EQ(markSize(screen.cellAt(0)), markSize(screen.game().cell)) << "as a cell made now would have";
  EXPECT_EQ(sudoku::sudokuStateFromText(screen.host().prefs().getString(sudoku::keys::board))->marks, state().marks)
      << "the saved board keeps them";
}

TEST_F(Tapped, AutoNotesMarkEveryEmptyCellAndUndoTakesThemAllBack) {
  screen.host().tap("botonAutoNotes");
  for (int i = 0; i < kCells; ++i) {
    if (state().clues[i]) continue;
    EXPECT_EQ(state().marks[i], sudoku::candidates(state(), i)) << "cell " << i;
    EXPECT_FALSE(marks(i).empty()) << "cell " << i;
  }
  // The marks of all 36 empty cells came from one tap and leave with one undo.
  screen.undoKey();
  for (int i = 0; i < kCells; ++i) EXPECT_EQ(marks(i), "") << "cell " << i;
}

TEST_F(Tapped, AHintPointsOutAWrongEntryFirstThenFillsACellWithItsDigit) {
  const int wrong = 0;
  // Adding one after the remainder gives a wrong digit that stays within 1 to 9: 1 becomes 2, and
  // 9 becomes 1.
  screen.game().fill(wrong, std::to_string(state().solution[wrong] % 9 + 1));
  screen.host().tap("botonHint");
  EXPECT_EQ(screen.game().choice().cell, wrong);
  EXPECT_EQ(digit(wrong), std::to_string(state().solution[wrong] % 9 + 1)) << "pointed out, not changed";
  EXPECT_FALSE(screen.game().hintText.text().empty());

  // Pointing out an entry adds nothing to the history, so this undo takes back the wrong digit
  // itself. The copy on the next line then shows which cells were empty before the second hint.
  screen.undoKey();
  const SudokuState before = state();
  screen.host().tap("botonHint");
  const int filled = screen.game().choice().cell;
  ASSERT_GE(filled, 0);
  EXPECT_EQ(before.entries[filled], 0);
  EXPECT_EQ(state().entries[filled], state().solution[filled]) << "the hint's digit is right";
  EXPECT_FALSE(screen.game().hintText.text().empty());
  screen.game().fill(sudoku::indexAt(0, 8), "");
  tapCell(sudoku::indexAt(1, 8));
  tapNumber(state().solution[sudoku::indexAt(1, 8)]);
  EXPECT_EQ(screen.game().hintText.text(), "") << "the next move clears the line";
  // The first undo takes back the tapped digit and the second the hint. Two are enough only
  // because erasing a cell that is already empty adds no move.
  screen.undoKey();
  screen.undoKey();
  EXPECT_EQ(state().entries[filled], 0) << "a hint is a move to take back";
}

TEST_F(Tapped, TheClockCountsPlayTimeSleepsWhileHiddenAndStopsAtTheSolve) {
  const Element clock = screen.game().timerLabel;
  const double start = state().seconds;
  screen.host().advance(5);
  EXPECT_EQ(clock.text(), puzzle::playTimeText(state().seconds));
  EXPECT_NEAR(state().seconds - start, 5, 0.1);
  screen.host().engine().setHidden(true);
  screen.host().advance(30);
  screen.host().engine().setHidden(false);
  // A short step after coming back would let the 30 hidden seconds in if they had merely been put
  // off; the sum has to stay near 5.1.
  screen.host().advance(0.1);
  EXPECT_NEAR(state().seconds - start, 5.1, 0.1) << "no time while hidden";
  for (int i = 0; i < kCells; ++i) {
    if (!state().clues[i]) screen.game().fill(i, std::to_string(state().solution[i]));
  }
  const std::string atSolve = clock.text();
  screen.host().advance(5);
  EXPECT_EQ(clock.text(), atSolve);
}

}  // namespace
