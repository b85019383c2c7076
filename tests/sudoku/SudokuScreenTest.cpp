// The sudoku screen as the player meets it: the board built cell by cell,
// the reveal, numbers dragged onto cells, the solution, the solved panel.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "SudokuHarness.h"
#include "sudoku/ClueLimit.h"
#include "sudoku/Groups.h"

namespace {

using platform::Color;
using sudoku_testing::Element;
using sudoku_testing::Hand;
using sudoku_testing::SudokuScreen;
using sudoku_testing::SudokuSetup;
using sudoku_testing::Vec2;

// Counts by tag, so the result is the number of cells made so far, whether or not their covers
// have faded.
int shownCells(SudokuScreen& screen) {
  return static_cast<int>(screen.host().engine().tree().findAllWithTag("cell").size());
}

// A cell's child 0 is its label and child 1 the cover that hides it until the reveal.
float coverAlpha(SudokuScreen& screen, int index) { return screen.cellAt(index).child(1).imageColor().a; }

// Board build ---------------------------------------------------------------------

TEST(SudokuBoard, CellsComeOneByOneInBoxOrderOverTheEffectTime) {
  SudokuScreen screen;
  screen.open();
  const double started = screen.host().engine().time().gameTime();
  // The whole build takes effectTime, shared equally by the 81 cells.
  const double step = screen.game().effectTime / 81.0;
  EXPECT_EQ(shownCells(screen), 0) << "the first cell waits one step";

  std::vector<double> shownAt;
  for (int frame = 0; frame < 400 && shownAt.size() < 81; ++frame) {
    screen.host().frame();
    const int count = shownCells(screen);
    // One frame can bring several cells, and each gets that frame's time. Looking up the next
    // index by name also proves the order: with 5 recorded and 7 shown, cells 5 and 6 must both
    // exist.
    while (static_cast<int>(shownAt.size()) < count) {
      const int index = static_cast<int>(shownAt.size());
      ASSERT_TRUE(screen.cellAt(index)) << "cell " << index << " should come next";
      shownAt.push_back(screen.host().engine().time().gameTime() - started);
    }
  }
  ASSERT_EQ(shownAt.size(), 81u);
  const double frameStep = screen.host().frontEnd().step();
  for (int i = 0; i < 81; ++i) {
    // Cell 0 is due after one step and cell 80 after 81 steps, the full effectTime. A cell can
    // appear only on a frame, so it may be up to one frame late but never early; 1e-6 absorbs
    // rounding.
    EXPECT_GE(shownAt[i] + 1e-6, (i + 1) * step) << "cell " << i;
    EXPECT_LT(shownAt[i], (i + 1) * step + frameStep + 1e-6) << "cell " << i;
    // Indices run box by box, nine to a box: cell 13 belongs to box1.
    EXPECT_EQ(screen.cellAt(i).parent().name(), "box" + std::to_string(i / 9));
  }
}

TEST(SudokuBoard, BoxesAndCellsFillTheWidthAndLieInReadingOrder) {
  // The width stays the same while the height varies, so the same grid must fit a usual, a short
  // and a tall screen.
  for (const Vec2 canvas : {Vec2{1080, 1920}, Vec2{1080, 1440}, Vec2{1080, 2520}}) {
    SudokuSetup setup;
    setup.canvas = canvas;
    SudokuScreen screen(setup);
    screen.open();
    screen.waitForReveal();
    const Element board = screen.game().element();
    const auto* boxes = board.view<platform::GridLayout>();
    const float boardWidth = board.size().x;
    // Three boxes, the two gaps between them and the padding at both sides must add up to the
    // board's width; the cells of a box are checked the same way below.
    EXPECT_NEAR(3 * boxes->cellSize.x + 2 * boxes->spacing.x + boxes->padding.left + boxes->padding.right, boardWidth,
                0.01f);
    const Element box = screen.cellAt(0).parent();
    const auto* cells = box.view<platform::GridLayout>();
    EXPECT_NEAR(3 * cells->cellSize.x + 2 * cells->spacing.x + cells->padding.left + cells->padding.right, box.size().x,
                0.01f);
    EXPECT_EQ(cells->cellSize.x, cells->cellSize.y) << "square cells";

    // Row by row and column by column, as the index's grid row and column say.
    for (int i = 0; i < 81; ++i) {
      const Vec2 at = screen.cellAt(i).worldPosition();
      for (int j = 0; j < 81; ++j) {
        const Vec2 other = screen.cellAt(j).worldPosition();
        // World y grows upwards, so a smaller grid row means a greater y, while columns grow with
        // x.
        if (sudoku::gridRow(i) < sudoku::gridRow(j)) {
          ASSERT_GT(at.y, other.y) << i << " above " << j;
        }
        if (sudoku::gridColumn(i) < sudoku::gridColumn(j)) {
          ASSERT_LT(at.x, other.x) << i << " left of " << j;
        }
      }
    }
    const platform::Rect area = board.worldRect();
    EXPECT_GE(area.y, platform::kBannerHeight) << "the board stays above the banner at " << canvas.y;
    EXPECT_GE(screen.number(1).worldRect().y, platform::kBannerHeight) << "so do the numbers at " << canvas.y;
  }
}

// A device that was slow to come back (a frame after a long rest) runs many
// of the board's timed steps in one frame: a box may be made and filled
// before any layout pass sizes it. Its cells still take its size.
TEST(SudokuBoard, CellsMadeInLongFramesTakeTheSizeOfTheirBox) {
  SudokuScreen steady;
  steady.open();
  steady.waitForReveal();
  SudokuScreen slow;
  slow.open();
  // Half a second a frame, most of it rested: nine cells and more at once.
  for (int i = 0; i < 20 && slow.host().engine().tree().findAllWithTag("cell").size() < 81; ++i) {
    // Each call passes half a second of game time at once, so many build steps fall due before the
    // next layout. Ordinary frames follow in waitForReveal(), and the result is compared with the
    // steadily built board.
    slow.host().engine().frame(0.5, platform::InputFrame{}, 0.45);
  }
  slow.waitForReveal();
  for (int i = 0; i < 81; ++i) {
    const platform::Rect want = steady.cellAt(i).worldRect();
    const platform::Rect got = slow.cellAt(i).worldRect();
    EXPECT_NEAR(got.width, want.width, 0.01f) << "cell " << i;
    EXPECT_NEAR(got.x, want.x, 0.01f) << "cell " << i;
    EXPECT_NEAR(got.y, want.y, 0.01f) << "cell " << i;
  }
}

// Reveal -------------------------------------------------------------------------

TEST(SudokuReveal, TheNumbersComeOneAtATimeAndTheSolutionButtonLast) {
  SudokuScreen screen;
  screen.open();
  // The button is dimmed to 0.3 while the puzzle is being made and turns opaque once it is ready.
  EXPECT_FLOAT_EQ(screen.game().newButton.imageColor().a, 0.3f);
  for (int i = 0; i < 2000 && !screen.game().ready(); ++i) screen.host().frame();
  ASSERT_TRUE(screen.game().ready());
  EXPECT_FLOAT_EQ(screen.game().newButton.imageColor().a, 1);
  EXPECT_FLOAT_EQ(screen.game().loadingText.textColor().a, 0);

  const Element panel = screen.game().numbers;
  const double started = screen.host().engine().time().gameTime();
  // Index 0 is the solution button and 1 to 10 are the numbers; -1 means not seen yet. The loop
  // ends when the button appears, as it comes last.
  std::vector<double> shownAt(11, -1);
  for (int frame = 0; frame < 300 && shownAt[0] < 0; ++frame) {
    for (int child = 0; child <= 10; ++child) {
      // The panel is looked at before the frame runs, so a child already visible when the puzzle
      // became ready is recorded at time 0.
      if (shownAt[child] < 0 && panel.child(child).visible()) shownAt[child] = screen.host().engine().time().gameTime() - started;
    }
    screen.host().frame();
  }
  const double step = screen.game().effectTime / 15.0;
  const double frameStep = screen.host().frontEnd().step();
  for (int child = 1; child <= 10; ++child) {
    // Child 1 is due at once, child 2 after one step and child 10 after nine, each within a frame.
    EXPECT_NEAR(shownAt[child], (child - 1) * step, frameStep + 1e-6) << "child " << child;
  }
  // The button waits for ten steps and then a further half second.
  EXPECT_NEAR(shownAt[0], 10 * step + 0.5, frameStep + 1e-6) << "the solution button";
}

TEST(SudokuReveal, CoversFadeOutAndTheCluesShowTheirDigits) {
  SudokuScreen screen;
  screen.open();
  // waitForReveal() would let the covers fade out, so this stops at ready() and runs one frame
  // more, to catch them half faded.
  for (int i = 0; i < 2000 && !screen.game().ready(); ++i) screen.host().frame();
  screen.host().frame();
  EXPECT_LT(coverAlpha(screen, 40), 1) << "fading";
  EXPECT_GT(coverAlpha(screen, 40), 0);
  screen.host().advance(1);
  for (int i = 0; i < 81; ++i) {
    EXPECT_LE(coverAlpha(screen, i), 0) << "cell " << i;
    const sudoku::cell& c = screen.game().cells[i];
    const Element label = screen.cellAt(i).child(0);
    // A clue shows its solution digit; a cell left to the player shows an empty text, though its
    // solution is already stored.
    EXPECT_EQ(label.text(), c.clue ? std::to_string(c.solution) : "") << "cell " << i;
    EXPECT_EQ(screen.cellAt(i).imageColor(), c.clue ? screen.game().clueColor : screen.game().emptyColor);
    EXPECT_EQ(label.textColor(), c.clue ? screen.game().clueLabelColor : screen.game().labelColor);
    EXPECT_EQ(screen.cellAt(i).picture().name, c.clue ? "" : "sudoku_cell");
  }
}

TEST(SudokuReveal, TheNewPuzzleButtonIsInertUntilThePuzzleIsReady) {
  SudokuScreen screen;
  screen.open();
  // After 0.4 s the board is still being built, so this tap must do nothing.
  screen.host().advance(0.4);
  const sudoku::Sudoku* first = &screen.game();
  screen.host().tap("newButton");
  screen.host().frame();
  // The same address means the tap did not replace the game; the pointer is compared, not
  // followed.
  EXPECT_EQ(&screen.game(), first) << "no new screen while the puzzle is made";
  EXPECT_GT(shownCells(screen), 0) << "the build goes on";

  screen.waitForReveal();
  // The cells are copied, because the second tap loads a new screen with a new game.
  const std::vector<sudoku::cell> before = screen.game().cells;
  screen.host().tap("newButton");
  screen.host().frame();
  EXPECT_EQ(screen.host().screen(), "Sudoku");
  EXPECT_EQ(shownCells(screen), 0) << "a new board starts";
  screen.waitForReveal();
  bool same = true;
  // One differing digit among the 81 is enough to make it another solution.
  for (int i = 0; i < 81; ++i) same = same && before[i].solution == screen.game().cells[i].solution;
  EXPECT_FALSE(same) << "a new solution";
}

// Dragging numbers ---------------------------------------------------------------

struct Revealed : ::testing::Test {
  // Each test gets a screen of its own, so digits written by one test cannot reach the next.
  void SetUp() override {
    screen.open();
    screen.waitForReveal();
  }
  // Reads the text drawn in the cell, which the tests compare separately from the digit stored in
  // cells[index].label.
  std::string label(int index) { return screen.cellAt(index).child(0).text(); }
  SudokuScreen screen;
};

// The first cell the player fills in the board's left column, so that a
// drop to its left has no other cell near.
int leftEdgeCell(SudokuScreen& screen) {
  for (int row = 0; row < 9; ++row) {
    const int index = sudoku::indexAt(row, 0);
    if (!screen.game().cells[index].clue) return index;
  }
  // Clues are placed by the game, so the column could in principle be full of them; throwing fails
  // the test here instead of letting it use a wrong cell.
  throw std::runtime_error("no empty cell in the left column");
}

TEST_F(Revealed, ADropWithinReachWritesTheDigitAndShowsItsEndBeforeGoingHome) {
  const int index = leftEdgeCell(screen);
  const float reach = screen.dragger(7).maxDropDistance;
  const Vec2 home = screen.number(7).worldPosition();
  // One unit inside the reach, and to the left of the board's first column, where no other cell
  // can be nearer.
  screen.drop(7, index, {-(reach - 1), 0});
  EXPECT_EQ(label(index), "7");
  EXPECT_EQ(screen.game().cells[index].label, 7);
  const Element number = screen.number(7);
  EXPECT_TRUE(number.flag("end"));
  EXPECT_LT(platform::distance(number.worldPosition(), screen.cellAt(index).worldPosition()), 0.01f) << "on the cell";
  screen.host().advance(0.25);
  EXPECT_TRUE(number.flag("end")) << "the end shows for 0.3 s";
  // 0.25 s and 0.1 s make 0.35 s, just past the 0.3 s for which the end is shown; by then the
  // number must be home.
  screen.host().advance(0.1);
  EXPECT_FALSE(number.flag("end"));
  EXPECT_TRUE(platform::samePosition(number.worldPosition(), home));
}

TEST_F(Revealed, ADropJustBeyondReachGlidesHomeAtTheResetSpeed) {
  const int index = leftEdgeCell(screen);
  const float reach = screen.dragger(7).maxDropDistance;
  const Vec2 home = screen.number(7).worldPosition();
  // One unit outside the reach, so this and the test above pin the limit from both sides.
  screen.drop(7, index, {-(reach + 1), 0});
  EXPECT_EQ(label(index), "");
  const sudoku::DragNumber& number = screen.dragger(7);
  ASSERT_TRUE(number.gliding());
  const Vec2 from = screen.number(7).worldPosition();
  // The speed is resetSpeed times 100 units a second: at a resetSpeed of 10, a way of 500 units
  // would take half a second.
  const double seconds = platform::distance(from, home) / (number.resetSpeed * 100.0);
  screen.host().advance(seconds / 2);
  EXPECT_TRUE(number.gliding());
  EXPECT_GT(platform::distance(screen.number(7).worldPosition(), home), 1) << "on its way";
  // The second half gets two extra frames, since the glide can end only on a frame and the halves
  // may not be whole frames.
  screen.host().advance(seconds / 2 + 2 * screen.host().frontEnd().step());
  EXPECT_FALSE(number.gliding());
  EXPECT_TRUE(platform::samePosition(screen.number(7).worldPosition(), home));
}

TEST_F(Revealed, AClueTakesNoDropAndNeverLightsUp) {
  const int clue = screen.firstClue();
  const std::string shown = label(clue);
  platform::headless::HeadlessFrontEnd& input = screen.host().frontEnd();
  // The drag is done by hand rather than with drop(), so that the outlines can be checked while
  // the number is still held.
  input.mouseDown(screen.number(3).worldPosition());
  screen.host().frame();
  input.mouseMove(screen.cellAt(clue).worldPosition());
  screen.host().frame();
  for (int i = 0; i < 81; ++i) EXPECT_FALSE(screen.cellAt(i).outlineShown()) << "cell " << i;
  input.mouseUp(screen.cellAt(clue).worldPosition());
  screen.host().frame();
  EXPECT_EQ(label(clue), shown);
  // A refused number glides back instead of staying on the cell.
  EXPECT_TRUE(screen.dragger(3).gliding());
}

TEST_F(Revealed, WhileDraggingOnlyTheCellThatWouldTakeTheNumberIsOutlined) {
  const int index = screen.firstEmptyCell();
  platform::headless::HeadlessFrontEnd& input = screen.host().frontEnd();
  input.mouseDown(screen.number(4).worldPosition());
  screen.host().frame();
  // The 5 unit offset shows that being near the centre is enough to light the cell.
  input.mouseMove(screen.cellAt(index).worldPosition() + Vec2{5, 5});
  screen.host().frame();
  for (int i = 0; i < 81; ++i) EXPECT_EQ(screen.cellAt(i).outlineShown(), i == index) << "cell " << i;
  input.mouseUp(screen.cellAt(index).worldPosition());
  screen.host().frame();
  for (int i = 0; i < 81; ++i) EXPECT_FALSE(screen.cellAt(i).outlineShown()) << "all off after the drop";
}

TEST_F(Revealed, TheEraserClearsACellAndAnotherDigitReplacesOne) {
  const int index = screen.firstEmptyCell();
  screen.drop(2, index);
  EXPECT_EQ(label(index), "2");
  // Outlasts the 0.3 s in which the dropped number stays on the cell, so it no longer lies over
  // the target of the next drag.
  screen.host().advance(0.4);
  screen.drop(9, index);
  EXPECT_EQ(label(index), "9") << "a drop writes over what the cell showed";
  screen.host().advance(0.4);
  screen.drop(0, index);
  EXPECT_EQ(label(index), "");
  // A stored label of 0 means the cell is empty, as digit 0 means the eraser.
  EXPECT_EQ(screen.game().cells[index].label, 0);
}

TEST_F(Revealed, AFingerDropsAsTheMouseDoesAndACancelledTouchWritesNothing) {
  const int index = screen.firstEmptyCell();
  screen.dropByTouch(6, index);
  EXPECT_EQ(label(index), "6");
  screen.host().advance(0.4);
  // firstEmptyCell() looks at clues, not at what is written, so it would return the same cell
  // again unless told to start after it.
  const int other = screen.firstEmptyCell(index);
  // The finger travels the same way as before, but the touch ends as cancelled, so the number must
  // glide home and leave the cell blank.
  screen.dropByTouch(5, other, true);
  EXPECT_EQ(label(other), "");
  EXPECT_TRUE(screen.dragger(5).gliding());
  for (int i = 0; i < 81; ++i) EXPECT_FALSE(screen.cellAt(i).outlineShown());
}

// The middle of the drawn rectangle, which is what the player sees, rather than the element's own
// position.
Vec2 drawnCentre(Element element) { return element.worldRect().center(); }

// The player watches the number, not the pointer: the hand moves until the
// number is drawn over the cell, wherever the number hangs from the hand.
TEST_F(Revealed, ANumberDrawnOverAnEmptyCellLightsItAndIsDroppedCentredThere) {
  for (const bool finger : {false, true}) {
    const int digit = finger ? 8 : 4;
    // On the finger's turn the first empty cell already holds the mouse's 4, so the next one is
    // used.
    const int index = screen.firstEmptyCell(finger ? screen.firstEmptyCell() : -1);
    Hand hand{screen, finger};
    const Element number = screen.number(digit);
    Vec2 at = drawnCentre(number);
    hand.press(at);
    for (int step = 0; step < 3; ++step) {
      // Each move covers half of the gap still seen between number and cell, so a gap of 80
      // shrinks to 40, 20 and 10 if the number keeps pace with the hand. Measuring the number
      // itself allows for any offset it has from the hand.
      at = at + (drawnCentre(screen.cellAt(index)) - drawnCentre(number)) * 0.5f;
      hand.move(at);
    }
    // The last move closes what is left of the gap in full.
    at = at + (drawnCentre(screen.cellAt(index)) - drawnCentre(number));
    hand.move(at);
    ASSERT_LT(platform::distance(drawnCentre(number), drawnCentre(screen.cellAt(index))), 0.5f)
        << "finger " << finger;
    if (finger) {
      // World y grows upwards, so the number must ride more than 50 units above the touch point.
      EXPECT_GT(drawnCentre(number).y, at.y + 50) << "the finger hides no part of the number";
    }
    for (int i = 0; i < 81; ++i) EXPECT_EQ(screen.cellAt(i).outlineShown(), i == index) << "cell " << i;
    hand.release(at);
    EXPECT_EQ(label(index), std::to_string(digit)) << "finger " << finger;
    EXPECT_LT(platform::distance(drawnCentre(number), drawnCentre(screen.cellAt(index))), 0.5f)
        << "the drop shows centred on the cell";
    screen.host().advance(0.4);
  }
}

// A quick player takes the number up again before it is back in its place:
// from the cell it was dropped on, or on its way home, by a press on its
// place in the panel or on the number where it is drawn.
TEST_F(Revealed, ANumberPressedSoonAfterADropOrOnItsWayHomeIsCarriedAtOnce) {
  struct Case {
    const char* what;
    bool refused;       // the first drop lands beyond reach and glides home
    bool pressAtHome;   // else where the number is drawn
  };
  for (const Case& c : {Case{"after a drop, on its place", false, true},
                        Case{"gliding, on its place", true, true},
                        Case{"gliding, where it is", true, false}}) {
    // The clues never change within the test, so every case uses the same two cells, and fill()
    // with an empty text clears them.
    const int first = leftEdgeCell(screen);
    const int second = screen.firstEmptyCell(first);
    const float reach = screen.dragger(7).maxDropDistance;
    const Vec2 home = screen.dragger(7).home();
    screen.game().fill(first, "");
    // The refused drop lands 40 units beyond the reach, which leaves a glide long enough to
    // interrupt; the accepted one lands on the centre.
    screen.drop(7, first, {c.refused ? -(reach + 40) : 0, 0});
    // Short enough that an accepted number is still showing its end and a refused one is still on
    // its way.
    screen.host().advance(0.05);
    ASSERT_TRUE(c.refused ? screen.dragger(7).gliding() : screen.dragger(7).dropping()) << c.what;

    Hand hand{screen, false};
    // Pressing home asks for the number at its place in the panel although it is drawn elsewhere;
    // the other choice presses the picture itself.
    const Vec2 from = c.pressAtHome ? home : drawnCentre(screen.number(7));
    hand.press(from);
    hand.move(from + Vec2{0, 40});
    // After a move of 40 the number must be exactly under the hand, wherever it was drawn when
    // pressed.
    EXPECT_LT(platform::distance(screen.number(7).worldPosition(), from + Vec2{0, 40}), 0.5f)
        << c.what << ": the number is in the hand";
    // Taking the number up must cut its end display short instead of waiting for it to run out.
    EXPECT_FALSE(screen.number(7).flag("end")) << c.what;
    hand.move(screen.cellAt(second).worldPosition());
    hand.release(screen.cellAt(second).worldPosition());
    EXPECT_EQ(label(second), "7") << c.what;
    screen.host().advance(0.4);
    EXPECT_TRUE(platform::samePosition(screen.number(7).worldPosition(), home)) << c.what;
    // Clears the 7 so that the next case can show that its own drop wrote it.
    screen.game().fill(second, "");
  }
}

TEST_F(Revealed, ADigitAgainstItsRowColumnOrBoxShowsTheConflictWhileItStands) {
  const int index = screen.firstEmptyCell();
  // A digit given elsewhere in the cell's box.
  int clash = 0;
  for (const int m : sudoku::boxGroup(index)) {
    // The last clue found in the box wins; any of them would clash. If the box had none, clash
    // would stay 0 and the assert below would stop the test.
    if (screen.game().cells[m].clue) clash = screen.game().cells[m].solution;
  }
  ASSERT_NE(clash, 0);
  screen.drop(clash, index);
  EXPECT_EQ(screen.cellAt(index).child(0).textColor(), screen.game().conflictColor);
  screen.host().advance(0.4);
  screen.drop(0, index);
  screen.host().advance(0.4);
  // Apart from this cell the board holds only clues, so the cell's own solution can clash with
  // nothing.
  screen.drop(screen.game().cells[index].solution, index);
  EXPECT_EQ(screen.cellAt(index).child(0).textColor(), screen.game().labelColor);
}

TEST_F(Revealed, TheSolutionShowsEveryDigitAndMarksWhatThePlayerHadRight) {
  const int right = screen.firstEmptyCell();
  const int wrong = screen.firstEmptyCell(right);
  const int empty = screen.firstEmptyCell(wrong);
  const sudoku::Sudoku& game = screen.game();
  screen.game().fill(right, std::to_string(game.cells[right].solution));
  // Gives a wrong digit that is still within 1 to 9: 4 becomes 5, and 9 becomes 1.
  screen.game().fill(wrong, std::to_string(game.cells[wrong].solution % 9 + 1));
  screen.host().tap("botonSolution");
  const int toShow = 81 - sudoku::clues(game.cells);
  // Clues are already shown, so the steps run over the other cells: with 50 clues there are 31,
  // each lasting effectTime / 81. The extra 0.1 s is slack.
  screen.host().advance(toShow * game.effectTime / 81 + 0.1);
  for (int i = 0; i < 81; ++i) {
    const sudoku::cell& c = game.cells[i];
    EXPECT_EQ(label(i), std::to_string(c.solution)) << "cell " << i;
    if (c.clue) {
      EXPECT_EQ(screen.cellAt(i).imageColor(), game.clueColor) << "clues keep their look";
    }
  }
  EXPECT_EQ(screen.cellAt(right).imageColor(), game.correctColor);
  EXPECT_EQ(screen.cellAt(wrong).imageColor(), game.wrongColor);
  EXPECT_EQ(screen.cellAt(empty).imageColor(), game.wrongColor) << "an empty cell counts as wrong";
  // Every cell now shows its digit, yet the panel must stay away.
  EXPECT_FALSE(screen.host().visible("solvedPanel")) << "a shown solution is not the player's";
}

TEST_F(Revealed, AFilledBoardShowsTheSolvedPanelWithTheTimeAndANewPuzzle) {
  const int last = screen.firstEmptyCell();
  screen.fillAllBut(last);
  EXPECT_FALSE(screen.host().visible("solvedPanel"));
  // More than a minute passes before the last digit, so the time shown has to carry into minutes.
  screen.host().advance(61);
  screen.drop(screen.game().cells[last].solution, last);
  screen.host().advance(0.5);
  ASSERT_TRUE(screen.host().visible("solvedPanel"));
  EXPECT_EQ(screen.host().text("solvedTitle"), "Solved!");
  // The last digit is left open, because the drag and the waiting frames add to the 61 s.
  EXPECT_TRUE(std::regex_match(screen.host().text("solvedTime"), std::regex("Time: 1:0[0-9]")))
      << screen.host().text("solvedTime");

  // The panel covers the board: no number can be picked up.
  const Vec2 home = screen.number(1).worldPosition();
  screen.host().drag(home, screen.cellAt(last).worldPosition(), 0.2);
  // The number has not moved at all, so the panel took the press before it could reach the
  // numbers.
  EXPECT_TRUE(platform::samePosition(screen.number(1).worldPosition(), home));

  screen.host().tap("solvedNew");
  screen.host().frame();
  EXPECT_EQ(shownCells(screen), 0) << "a new puzzle is on its way";
}

// Leaving ------------------------------------------------------------------------

TEST(SudokuLeaving, TheBackKeyAndTheBackButtonReturnToTheMainMenu) {
  for (const bool key : {true, false}) {
    SudokuScreen screen;
    screen.host().boot();
    screen.open();
    screen.host().advance(0.5);
    if (key) {
      screen.host().pressBack();
    } else {
      screen.host().tap("botonBack");
    }
    // The change of screen is checked a frame after the key or the tap.
    screen.host().frame();
    EXPECT_EQ(screen.host().screen(), "Inicio") << (key ? "the back key" : "the back button");
  }
}

// The clue limit -----------------------------------------------------------------

TEST(SudokuLimit, WithNothingStoredTheSliderShowsFiftyAndNothingIsStored) {
  SudokuScreen screen;
  screen.open();
  const sudoku::Sudoku& game = screen.game();
  EXPECT_FLOAT_EQ(game.maxCluesSlider.sliderValue(), 50);
  EXPECT_EQ(game.maxCluesText.text(), "50");
  const Color handle = game.maxCluesHandle.imageColor();
  EXPECT_FLOAT_EQ(handle.r, 0.5f);
  // The handle's colour follows the limit: at 50, red is (100 - 50) / 100 = 0.5 and green is 50 /
  // 130, about 0.38.
  EXPECT_FLOAT_EQ(handle.g, 50.0f / 130.0f);
  EXPECT_FLOAT_EQ(handle.b, 0.2f);
  EXPECT_FLOAT_EQ(handle.a, 1);
  screen.waitForReveal();
  // Falling back to 50 must not write it, so the preference stays absent even after a whole puzzle
  // was made.
  EXPECT_FALSE(screen.host().prefs().findInt("max clues"));
  EXPECT_LE(sudoku::clues(game.cells), 50);
}

TEST(SudokuLimit, MovingTheSliderStoresTheLimitForTheNextPuzzle) {
  SudokuSetup setup;
  setup.ints["max clues"] = 35;
  SudokuScreen screen(setup);
  screen.open();
  EXPECT_FLOAT_EQ(screen.game().maxCluesSlider.sliderValue(), 35);
  EXPECT_EQ(screen.game().maxCluesText.text(), "35");
  screen.waitForReveal();
  const std::vector<sudoku::cell> shown = screen.game().cells;

  // The far left of the slider is its least value.
  const platform::Rect track = screen.game().maxCluesSlider.worldRect();
  // One unit inside the left edge, at half height, so that the press surely lands on the track.
  screen.host().tapAt({track.x + 1, track.y + track.height / 2});
  EXPECT_EQ(screen.host().prefs().getInt("max clues"), sudoku::kSliderMin);
  EXPECT_EQ(screen.game().maxCluesText.text(), std::to_string(sudoku::kSliderMin));
  EXPECT_EQ(screen.game().maxCluesNow(), sudoku::kSliderMin);
  EXPECT_FLOAT_EQ(screen.game().maxCluesHandle.imageColor().r, (100.0f - sudoku::kSliderMin) / 100.0f);
  // The new limit is stored for later, while the clues on the board remain those chosen under 35.
  for (int i = 0; i < 81; ++i) EXPECT_EQ(screen.game().cells[i].clue, shown[i].clue) << "the puzzle stays";
}

TEST(SudokuLimit, ALimitOfEightyOneOrMoreShowsEveryCellAsAClue) {
  SudokuSetup setup;
  setup.ints["max clues"] = 100;
  SudokuScreen screen(setup);
  screen.open();
  EXPECT_EQ(screen.game().maxCluesText.text(), "100");
  screen.waitForReveal();
  // The limit of 100 is shown as stored, but a board has only 81 cells to turn into clues.
  EXPECT_EQ(sudoku::clues(screen.game().cells), 81);
}

// The handle lies inside the track at every limit, takes a press anywhere it
// is drawn, stays put under a tap and follows a finger that moves it.
TEST(SudokuLimit, TheHandleIsTakenWhereItIsDrawnAtEveryLimit) {
  // Both ends and a value between them, since the ends are where the handle could stick out of the
  // track.
  for (const int limit : {sudoku::kSliderMin, 50, sudoku::kSliderMax}) {
    SudokuSetup setup;
    setup.ints["max clues"] = limit;
    SudokuScreen screen(setup);
    screen.open();
    screen.host().frame();
    const Element slider = screen.game().maxCluesSlider;
    const platform::Rect track = slider.worldRect();
    const platform::Rect handle = screen.game().maxCluesHandle.worldRect();
    EXPECT_GE(handle.x, track.x - 0.01f) << limit;
    EXPECT_LE(handle.x + handle.width, track.x + track.width + 0.01f) << limit;

    // A point a quarter of the width right of the centre and 2 units below the handle's top edge.
    // The assert checks that it lies above the track, so a press there can hit the handle alone.
    const Vec2 rim{handle.center().x + handle.width / 4, handle.y + handle.height - 2};
    ASSERT_GT(rim.y, track.y + track.height) << "the rim stands above the track";
    screen.host().tapAt(rim);
    screen.host().tapAt(handle.center());
    // Neither the off-centre tap nor the central one may make the handle jump to the pointer.
    EXPECT_EQ(screen.game().maxCluesNow(), limit) << "a tap on the handle keeps the limit";
    EXPECT_EQ(slider.sliderValue(), static_cast<float>(limit));

    // At the greatest limit there is no room to the right, so the drag goes left.
    const float way = limit == sudoku::kSliderMax ? -120.0f : 120.0f;
    platform::headless::HeadlessFrontEnd& input = screen.host().frontEnd();
    input.mouseDown(rim);
    screen.host().frame();
    input.mouseMove(rim + Vec2{way, 0});
    screen.host().frame();
    input.mouseUp(rim + Vec2{way, 0});
    screen.host().frame();
    // The handle's centre can travel the track's width less its own, shared among the limits
    // between least and greatest.
    const float perClue = (track.width - handle.width) / (sudoku::kSliderMax - sudoku::kSliderMin);
    const float moved = screen.game().maxCluesHandle.worldRect().center().x - handle.center().x;
    // The slider rests on whole limits, so the handle may end up to half a limit's width from the
    // finger.
    EXPECT_NEAR(moved, way, perClue / 2 + 0.01f) << limit << ": the handle moves with the finger";
    EXPECT_NE(screen.game().maxCluesNow(), limit);
    EXPECT_EQ(screen.host().prefs().getInt("max clues"), screen.game().maxCluesNow());
  }
}

// A limit of 17 that sixty attempts, four a frame, never reach.
SudokuSetup unreachableLimit() {
  SudokuSetup setup;
  setup.ints["max clues"] = 17;
  setup.tweak = [](sudoku::Sudoku& game) {
    // Sixty attempts at four a frame need at least 15 frames, few enough to run quickly but enough
    // to see the work spread out.
    game.maxAttempts = 60;
    game.attemptsPerFrame = 4;
  };
  return setup;
}

TEST(SudokuLimit, AnUnreachableLimitEndsWithTheFewestCluesSpreadOverFrames) {
  SudokuScreen screen(unreachableLimit());
  screen.open();
  int frames = 0;
  for (int i = 0; i < 10000 && !screen.game().ready(); ++i) {
    screen.host().frame();
    // Counts only the frames that end with selection still going on, not those spent on building
    // the board or making the solution.
    if (screen.game().selecting()) ++frames;
  }
  ASSERT_TRUE(screen.game().ready());
  // A slow machine may take more frames than the count asks, never fewer.
  EXPECT_GE(frames, 60 / 4) << "selection yields after every four attempts";
  EXPECT_TRUE(screen.host().loggedError("Sudoku: no puzzle with at most 17 clues in 60 attempts; showing one with " +
                                        std::to_string(sudoku::clues(screen.game().cells))));
  // The puzzle shown breaks the limit, which is what the logged line reports along with its real
  // clue count.
  EXPECT_GT(sudoku::clues(screen.game().cells), 17);
}

// A damaged stored limit shows and works as the slider's smallest, with an
// error line, and stays stored until the player moves the slider.
TEST(SudokuLimit, AStoredLimitBelowZeroShowsAndWorksAsTheSlidersSmallest) {
  SudokuSetup setup;
  setup.ints["max clues"] = -1;
  SudokuScreen screen(setup);
  screen.open();
  EXPECT_EQ(screen.game().maxCluesText.text(), "17");
  EXPECT_EQ(screen.game().maxCluesNow(), 17);
  EXPECT_EQ(screen.game().maxCluesSlider.sliderValue(), 17.0f);
  EXPECT_TRUE(screen.host().loggedError("Sudoku: the stored clue limit -1 is below zero; using 17"));
  // Text, slider and game all use 17, but the stored -1 is left as it was.
  EXPECT_EQ(screen.host().prefs().getInt("max clues"), -1);
}

// The player may move the slider while a puzzle is being made; the line
// names the limit that puzzle was made to.
TEST(SudokuLimit, TheLineOfAnUnreachableLimitNamesTheLimitInUse) {
  SudokuScreen screen(unreachableLimit());
  screen.open();
  // Waits until selection has begun, so the puzzle has already taken its limit of 17 when the
  // slider moves.
  for (int i = 0; i < 10000 && !screen.game().selecting(); ++i) screen.host().frame();
  ASSERT_TRUE(screen.game().selecting());
  screen.game().maxCluesSlider.setSliderValue(60);
  // Setting the slider's value by code is followed by this call, which makes 60 the current limit.
  screen.game().updateMaxClues();
  for (int i = 0; i < 10000 && !screen.game().ready(); ++i) screen.host().frame();
  ASSERT_TRUE(screen.game().ready());
  EXPECT_EQ(screen.game().maxCluesNow(), 60);
  // The current limit is now 60, yet the line must still say 17, the limit this puzzle was made
  // to.
  EXPECT_TRUE(screen.host().loggedError("Sudoku: no puzzle with at most 17 clues in 60 attempts; showing one with " +
                                        std::to_string(sudoku::clues(screen.game().cells))));
}

// Texts --------------------------------------------------------------------------

TEST(SudokuTexts, TheScreenSpeaksTheStoredLanguage) {
  struct Case {
    const char* code;
    const char* solution;
    const char* back;
  };
  // Spanish and German have texts of their own; for Japanese the screen falls back to English.
  for (const Case& c : {Case{"es", "Solución", "« Atrás"}, Case{"de", "Lösung", "« Zurück"},
                        Case{"ja", "Solution", "« Back"}}) {
    SudokuSetup setup;
    setup.strings["idioma"] = c.code;
    SudokuScreen screen(setup);
    screen.open();
    EXPECT_EQ(screen.game().botonSolution.findText().text(), c.solution) << c.code;
    EXPECT_EQ(screen.host().find("botonBack").findText().text(), c.back) << c.code;
  }
}

}  // namespace
