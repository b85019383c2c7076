// Taps on cells and numbers, in either order, and the highlights that follow the choice.
#include <gtest/gtest.h>

#include <vector>

#include "SudokuHarness.h"
#include "sudoku/Groups.h"
#include "sudoku/Highlights.h"
#include "sudoku/TapChoice.h"

namespace {

using sudoku::Highlight;
using sudoku::TapAction;
using sudoku::TapChoice;
using sudoku::TapKind;

// Only index 80 counts as a clue in the table of taps, which needs no board. The cell value -1,
// for nothing chosen, is not a clue either.
constexpr int kClue = 80, kEmpty = 0, kOther = 40;

struct Tap {
  bool onNumber;
  int what;  // the cell, or the number (0 the eraser)
};
Tap cellTap(int index) { return {false, index}; }
Tap numberTap(int digit) { return {true, digit}; }

bool isClue(int index) { return index == kClue; }

// Each case plays its taps on a fresh choice and checks the action of the last tap together with
// the choice it leaves. Actions of earlier taps are not compared, so a case that cares about one
// has to end on it.
TEST(TapChoice, TapsInEitherOrderWriteWhatThePlayerMeant) {
  // A default action asks for nothing. Taps that only move or end the choice are expected to
  // return it.
  const TapAction none;
  const struct {
    const char* what;
    bool notes;
    std::vector<Tap> taps;
    TapAction last;  // what the last tap asks
    // Holds the cell, the number and the notes switch, with -1 and 0 for no cell and no number.
    // Whichever came first stays in charge: cell 0 then 7 leaves the number at 0, so a 3 is
    // written too. After 7 then cell 0 the number is 7, so a 2 replaces the choice and writes
    // nothing.
    TapChoice after;
  } cases[] = {
      {"a cell, then a number",
       false,
       {cellTap(kEmpty), numberTap(7)},
       {TapKind::write, kEmpty, 7},
       {kEmpty, 0, false}},
      {"a cell, then another number",
       false,
       {cellTap(kEmpty), numberTap(7), numberTap(3)},
       {TapKind::write, kEmpty, 3},
       {kEmpty, 0, false}},
      {"a cell, then the eraser",
       false,
       {cellTap(kEmpty), numberTap(0)},
       {TapKind::erase, kEmpty, 0},
       {kEmpty, 0, false}},
      {"a number, then a cell",
       false,
       {numberTap(7), cellTap(kEmpty)},
       {TapKind::write, kEmpty, 7},
       {kEmpty, 7, false}},
      {"a chosen number goes on into the next cell",
       false,
       {numberTap(7), cellTap(kEmpty), cellTap(kOther)},
       {TapKind::write, kOther, 7},
       {kOther, 7, false}},
      {"the chosen number tapped again ends the choice", false, {numberTap(7), numberTap(7)}, none, {-1, 0, false}},
      {"the eraser ends the choice", false, {numberTap(7), numberTap(0)}, none, {-1, 0, false}},
      {"another number takes the choice", false, {numberTap(7), numberTap(2)}, none, {-1, 2, false}},
      {"another number with a cell chosen still only takes the choice",
       false,
       {numberTap(7), cellTap(kEmpty), numberTap(2)},
       none,
       {kEmpty, 2, false}},
      {"a clue is chosen for its highlight only", false, {numberTap(7), cellTap(kClue)}, none, {kClue, 7, false}},
      {"with a clue chosen a number is chosen", false, {cellTap(kClue), numberTap(7)}, none, {kClue, 7, false}},
      {"the chosen cell tapped again lets it go", false, {cellTap(kEmpty), cellTap(kEmpty)}, none, {-1, 0, false}},
      {"another cell moves the choice", false, {cellTap(kEmpty), cellTap(kOther)}, none, {kOther, 0, false}},
      {"the eraser with nothing chosen", false, {numberTap(0)}, none, {-1, 0, false}},
      {"notes: a cell, then a number",
       true,
       {cellTap(kEmpty), numberTap(7)},
       {TapKind::mark, kEmpty, 7},
       {kEmpty, 0, true}},
      {"notes: a number, then cells",
       true,
       {numberTap(4), cellTap(kEmpty), cellTap(kOther)},
       {TapKind::mark, kOther, 4},
       {kOther, 4, true}},
      {"notes: the eraser still erases",
       true,
       {cellTap(kEmpty), numberTap(0)},
       {TapKind::erase, kEmpty, 0},
       {kEmpty, 0, true}},
  };
  for (const auto& c : cases) {
    TapChoice choice;
    choice.notes = c.notes;
    // Declared outside the tap loop so that it still holds the final tap's answer when the loop
    // ends.
    TapAction last;
    for (const Tap& tap : c.taps) {
      // A number tap asks whether the cell already chosen is a clue, a cell tap whether the cell
      // being tapped is one. Swapping the two would let a number be written onto a chosen clue.
      last = tap.onNumber ? sudoku::tapNumber(choice, tap.what, isClue(choice.cell))
                          : sudoku::tapCell(choice, tap.what, isClue(tap.what));
    }
    EXPECT_EQ(last, c.last) << c.what;
    EXPECT_EQ(choice, c.after) << c.what;
  }
}

// The highlights -----------------------------------------------------------------

TEST(Highlights, TheChosenCellLightsItsGroupsAndItsDigitEverywhere) {
  sudoku::SudokuState state = sudoku_testing::puzzleWithout({0, 1, 2});
  const int chosen = 40;  // the centre: row 4, column 4, box 4
  const int digit = state.solution[chosen];
  const auto looks = sudoku::highlights(state, {chosen, 0, false});
  int same = 0;
  for (int i = 0; i < sudoku::kCells; ++i) {
    const bool inGroups = sudoku::gridRow(i) == 4 || sudoku::gridColumn(i) == 4 || i / 9 == 4;
    // The order of the tests is the order of precedence: the chosen cell, then the same digit,
    // then the groups. The chosen cell fits all three descriptions and must come out as chosen.
    const Highlight expected = i == chosen                             ? Highlight::chosen
                               : sudoku::shownDigit(state, i) == digit ? Highlight::sameDigit
                               : inGroups                              ? Highlight::group
                                                                       : Highlight::none;
    EXPECT_EQ(looks[i], expected) << "cell " << i;
    // The chosen cell is not counted here, so nine places give eight. That also relies on the
    // empty cells 0 to 2 not being places of this digit.
    same += looks[i] == Highlight::sameDigit;
  }
  EXPECT_EQ(same, 8) << "the digit's other eight places";
}

// With cell -1 no groups are lit, so a cell is either the same digit or nothing. The entry in cell
// 0 counts by what it shows, not by whether it is right.
TEST(Highlights, AChosenNumberLightsItsDigitWithoutACell) {
  sudoku::SudokuState state = sudoku_testing::puzzleWithout({0, 1, 2});
  // A wrong 5 in cell 0 shows as a 5 all the same.
  state.entries[0] = 5;
  const auto looks = sudoku::highlights(state, {-1, 5, false});
  for (int i = 0; i < sudoku::kCells; ++i) {
    EXPECT_EQ(looks[i], sudoku::shownDigit(state, i) == 5 ? Highlight::sameDigit : Highlight::none) << i;
  }
  // The chosen number wins over the cell's digit, and 0 means there is nothing to light. Cell 1 is
  // empty, so it gives 0 by itself and 3 once a 3 is chosen.
  EXPECT_EQ(sudoku::highlightedDigit(state, {0, 0, false}), 5) << "a chosen cell's own digit";
  EXPECT_EQ(sudoku::highlightedDigit(state, {1, 0, false}), 0) << "an empty cell points at none";
  EXPECT_EQ(sudoku::highlightedDigit(state, {1, 3, false}), 3) << "the chosen number before the cell";
}

TEST(Highlights, ADigitStandingNineTimesIsUsedUpRightlyOrNot) {
  sudoku::SudokuState state = sudoku_testing::puzzleWithout({0, 1, 2});
  auto counts = sudoku::digitCounts(state);
  // Cells 0 to 2 hold 1, 2 and 3 in the solution, so those digits stand eight times while 4 to 9
  // stand nine.
  for (const int d : {1, 2, 3}) EXPECT_FALSE(sudoku::usedUp(counts, d)) << d;
  for (int d = 4; d <= 9; ++d) EXPECT_TRUE(sudoku::usedUp(counts, d)) << d;
  state.entries[0] = 2;  // wrong: cell 0 is a 1
  state.entries[1] = 2;
  counts = sudoku::digitCounts(state);
  // Eight clues and two entries make ten. The limit has to be nine or more: a test for exactly
  // nine would bring the tile back when the player writes one too many.
  EXPECT_EQ(counts[2], 10);
  EXPECT_TRUE(sudoku::usedUp(counts, 2));
  EXPECT_FALSE(sudoku::usedUp(counts, 1));
}

}  // namespace
