// A puzzle in play as a value: its moves, the outcome, undo and redo, the
// clock, the shown solution, and the text it is saved in.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SudokuHarness.h"
#include "puzzle/StateText.h"
#include "sudoku/Groups.h"
#include "sudoku/SudokuState.h"
#include "sudoku/SudokuStateText.h"

namespace {

using sudoku::kCells;
using sudoku::Outcome;
using sudoku::SudokuMove;
using sudoku::SudokuState;
using sudoku_testing::gridDigit;
using sudoku_testing::puzzleWithout;

// Cells 0, 1 and 2: the top row of the first box. Cell 80 the bottom right.
constexpr int kA = 0, kB = 1, kC = 2, kLast = 80;
// Cells run box by box, so 0, 1 and 2 share one row and one box, and their solution digits are 1,
// 2 and 3. The other 78 cells are clues. Each call builds a fresh board, so a test can also use it
// as the untouched state to compare with.
SudokuState threeEmpty() { return puzzleWithout({kA, kB, kC}); }

// A digit that the cell's solution is not.
int wrongDigit(const SudokuState& state, int index) { return state.solution[index] % 9 + 1; }

// Plays the solution through apply rather than setting the entries, so the moves also land in the
// history. The default -1 matches no index and fills the whole board; passing a cell leaves that
// one open and the puzzle unsolved.
void fillWithSolution(SudokuState& state, int except = -1) {
  for (int i = 0; i < kCells; ++i) {
    if (state.clues[i] || i == except) continue;
    // The move must start from the digit held, and a move that changes nothing is refused, so a
    // cell already holding its solution digit would fail here. ASSERT_TRUE leaves only this helper
    // on failure; the calling test runs on.
    ASSERT_TRUE(sudoku::apply(state, {i, state.entries[i], state.solution[i]}));
  }
}

TEST(SudokuState, AMoveChangesOneEntryBesideTheCluesFromTheDigitItHolds) {
  SudokuState state = threeEmpty();
  // Gives the table a written cell: with 4 in cell 1, the cases can change it, erase it, repeat it
  // or name a wrong starting digit.
  ASSERT_TRUE(sudoku::apply(state, {kB, 0, 4}));
  const struct {
    // Cell, digit it holds now, digit to write, with 0 for empty on either side. So {1, 4, 0}
    // erases the 4 and {0, 0, 5} writes into an empty cell.
    SudokuMove move;
    bool legal;
    const char* why;
  } cases[] = {
      {{kA, 0, 5}, true, "writes an empty cell"},
      {{kB, 4, 7}, true, "changes an entry"},
      {{kB, 4, 0}, true, "erases an entry"},
      {{kA, 0, 9}, true, "the highest digit"},
      {{kLast, 0, 5}, false, "on a clue"},
      {{kLast, state.solution[kLast], 5}, false, "on a clue, from its digit"},
      {{kA, 0, 10}, false, "a digit past 9"},
      {{kA, 0, -1}, false, "a digit below 0"},
      {{kB, 14, 3}, false, "from a digit past 9"},
      {{kA, 3, 5}, false, "from a digit the cell does not hold"},
      {{kB, 0, 7}, false, "as if the written cell were empty"},
      {{kB, 4, 4}, false, "changes nothing"},
      {{kA, 0, 0}, false, "erases an empty cell"},
      {{-1, 0, 1}, false, "before the board"},
      {{kCells, 0, 1}, false, "past the board"},
  };
  for (const auto& c : cases) {
    // The question and the act must agree: whatever legal answers for a move, apply has to return
    // the same.
    EXPECT_EQ(sudoku::legal(state, c.move), c.legal) << c.why;
    // Each case plays on its own copy, so a legal move early in the table cannot change what later
    // cases start from.
    SudokuState tried = state;
    EXPECT_EQ(sudoku::apply(tried, c.move), c.legal) << c.why;
    if (!c.legal) {
      EXPECT_EQ(tried, state) << c.why << ": a refused move changes nothing";
    }
  }
  EXPECT_EQ(sudoku::writing(state, kB, 9), (SudokuMove{kB, 4, 9})) << "a write starts from what the cell holds";
}

TEST(SudokuState, UndoAndRedoWalkTheEntriesBackAndForth) {
  SudokuState state = threeEmpty();
  EXPECT_FALSE(sudoku::canUndo(state));
  EXPECT_FALSE(sudoku::undo(state));
  // seen[n] holds the entries after n moves, with seen[0] the board before the first. Undo is
  // checked against these snapshots rather than against digits worked out by hand.
  std::vector<sudoku::Digits> seen{state.entries};
  // Cell 0 goes empty, 5, 6, empty, with a write to cell 1 in between. That covers writing,
  // changing and erasing, and shows that undo follows the order of the moves, not one cell's own
  // past.
  for (const SudokuMove& move :
       {SudokuMove{kA, 0, 5}, SudokuMove{kA, 5, 6}, SudokuMove{kB, 0, 2}, SudokuMove{kA, 6, 0}}) {
    ASSERT_TRUE(sudoku::apply(state, move));
    seen.push_back(state.entries);
  }
  // Four moves were made, so the first undo must land on seen[3] and the fourth on seen[0], the
  // empty start.
  for (int back = 3; back >= 0; --back) {
    ASSERT_TRUE(sudoku::undo(state));
    EXPECT_EQ(state.entries, seen[back]) << "back to after move " << back;
  }
  EXPECT_FALSE(sudoku::undo(state));
  EXPECT_TRUE(sudoku::canRedo(state));
  // Two of the four undone moves are made again, which leaves cell 0 at 6 and two moves still
  // waiting to be redone.
  ASSERT_TRUE(sudoku::redo(state));
  ASSERT_TRUE(sudoku::redo(state));
  EXPECT_EQ(state.entries, seen[2]);

  // Played while two moves could still be redone. Both must go, since the last of them was made on
  // a board without this 8.
  ASSERT_TRUE(sudoku::apply(state, {kC, 0, 8}));
  EXPECT_FALSE(sudoku::canRedo(state)) << "a new move ends what could be made again";
  EXPECT_FALSE(sudoku::redo(state));
  // Only the redo side was dropped: the new move sits on top of the two redone ones, so a single
  // undo gives seen[2] again.
  ASSERT_TRUE(sudoku::undo(state));
  EXPECT_EQ(state.entries, seen[2]);
}

// Two rows of one band swapped is a grid by the rules, though not the one
// the puzzle was made from.
SudokuState rowsSwapped() {
  // Starts from a board of clues alone and turns the top two rows into entries. Column 0 then
  // reads 4, 1 where the solution has 1, 4. Columns and boxes keep their digits because both rows
  // lie in the same band, while state.solution still holds the old grid.
  SudokuState state = puzzleWithout({});
  for (int column = 0; column < 9; ++column) {
    for (const int row : {0, 1}) {
      const int index = sudoku::indexAt(row, column);
      // The clue flag has to go, as a clue cell shows the solution's digit and not an entry.
      state.clues[index] = false;
      state.entries[index] = gridDigit(1 - row, column);
    }
  }
  return state;
}

TEST(SudokuState, SolvedIsEveryCellFilledWithoutAConflict) {
  // Lets a table row make its board in place: the change works on a fresh threeEmpty, and the
  // finished state is returned by value.
  const auto build = [](auto change) {
    SudokuState state = threeEmpty();
    change(state);
    return state;
  };
  // The outcome is judged by the rules and not against the stored solution, which is why the
  // swapped rows count as solved. A full board with a conflict is still in play, and a shown
  // solution takes precedence even over a board filled correctly.
  const struct {
    const char* what;
    SudokuState state;
    Outcome outcome;
  } cases[] = {
      {"three cells empty", threeEmpty(), Outcome::playing},
      {"one cell empty", build([](SudokuState& s) { fillWithSolution(s, kC); }), Outcome::playing},
      {"filled with the solution", build([](SudokuState& s) { fillWithSolution(s); }), Outcome::solved},
      {"filled, two digits swapped within a row", build([](SudokuState& s) {
         fillWithSolution(s);
         // Swapped directly, since a solved board refuses moves. Cells 0 and 1 now hold 2 and 1;
         // their row and box still have nine different digits, so only the columns give the
         // mistake away.
         std::swap(s.entries[kA], s.entries[kB]);
       }),
       Outcome::playing},
      {"filled, one digit wrong", build([](SudokuState& s) {
         fillWithSolution(s);
         // Cell 2 gets 4 in place of 3, which repeats the 4 in cell 3 of the same box.
         s.entries[kC] = wrongDigit(s, kC);
       }),
       Outcome::playing},
      {"another grid by the rules", rowsSwapped(), Outcome::solved},
      {"every cell a clue", puzzleWithout({}), Outcome::solved},
      {"the solution shown, cells still empty", build([](SudokuState& s) { sudoku::revealSolution(s); }),
       Outcome::shown},
      {"the solution shown over a filled board", build([](SudokuState& s) {
         fillWithSolution(s);
         sudoku::revealSolution(s);
       }),
       Outcome::shown},
  };
  for (const auto& c : cases) EXPECT_EQ(sudoku::outcome(c.state), c.outcome) << c.what;
}

TEST(SudokuState, ASolvedPuzzleTakesNoMoveAndNoUndo) {
  SudokuState state = threeEmpty();
  fillWithSolution(state, kC);
  // A full board with a wrong digit is not solved, so the undo on the next line must still work.
  // It is the right digit, not the last empty cell being filled, that closes the puzzle.
  ASSERT_TRUE(sudoku::apply(state, {kC, 0, wrongDigit(state, kC)}));
  ASSERT_TRUE(sudoku::undo(state));
  ASSERT_TRUE(sudoku::apply(state, {kC, 0, state.solution[kC]}));
  ASSERT_EQ(sudoku::outcome(state), Outcome::solved);
  const SudokuState solved = state;
  // The history does hold moves at this point; it is the solved outcome that blocks undo.
  EXPECT_FALSE(sudoku::canUndo(state));
  EXPECT_FALSE(sudoku::undo(state));
  // The move names the digit the cell really holds, and erasing an entry is legal in play, so the
  // refusal comes from the puzzle being solved.
  EXPECT_FALSE(sudoku::apply(state, {kC, state.solution[kC], 0}));
  EXPECT_EQ(state, solved);
}

TEST(SudokuState, ConflictsAreJudgedOnWhatEveryCellShows) {
  SudokuState state = threeEmpty();
  // The clue at cell 3, below cell 0 in the same box and column.
  const int clash = state.solution[3];
  // Cell 3 holds 4, so a 4 goes into cell 0. The move is accepted: legal checks the form of a
  // move, not whether the digit fits.
  ASSERT_TRUE(sudoku::apply(state, {kA, 0, clash}));
  // One flag per cell, set on both sides of a repeat, clue or entry. Empty cells are not marked as
  // repeating each other.
  const std::vector<bool> found = sudoku::conflicts(state);
  EXPECT_TRUE(found[kA]);
  EXPECT_TRUE(found[3]) << "the clue it repeats";
  EXPECT_FALSE(found[kB]) << "an empty cell";
  EXPECT_FALSE(found[kLast]);
}

TEST(SudokuState, TheClockRunsOnlyWhileThePuzzleIsInPlay) {
  SudokuState state = threeEmpty();
  sudoku::tick(state, 1.25);
  sudoku::tick(state, 0.5);
  EXPECT_DOUBLE_EQ(state.seconds, 1.75);
  // Time that is negative, zero or not a number must leave the clock alone. NaN needs care when
  // the check is changed: it compares false with everything, so a test for "zero or less" alone
  // would let it through and spoil the sum for good.
  for (const double odd : {-3.0, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
    sudoku::tick(state, odd);
    EXPECT_DOUBLE_EQ(state.seconds, 1.75) << odd;
  }
  // A huge step stops at the reader's own limit; a larger value could be saved but not read back.
  sudoku::tick(state, 1e300);
  EXPECT_EQ(state.seconds, puzzle::StateReader::kMaxSeconds) << "no further than a saved board reads back";

  SudokuState solved = threeEmpty();
  fillWithSolution(solved);
  sudoku::tick(solved, 2);
  // The clock never started here, as filling the board adds no time, so a tick after the end must
  // leave exactly 0.
  EXPECT_EQ(solved.seconds, 0);
  SudokuState shown = threeEmpty();
  sudoku::revealSolution(shown);
  sudoku::tick(shown, 2);
  EXPECT_EQ(shown.seconds, 0);
}

TEST(SudokuState, TheSolutionShownEndsTheHistoryAndLaterMovesStartANewOne) {
  SudokuState state = threeEmpty();
  // Leaves one move to undo and one to redo, so the two checks after revealSolution show that both
  // sides of the history are emptied.
  ASSERT_TRUE(sudoku::apply(state, {kA, 0, state.solution[kA]}));
  ASSERT_TRUE(sudoku::apply(state, {kB, 0, wrongDigit(state, kB)}));
  ASSERT_TRUE(sudoku::undo(state));
  sudoku::revealSolution(state);
  EXPECT_FALSE(sudoku::canUndo(state));
  EXPECT_FALSE(sudoku::canRedo(state));

  // Cell by cell, each judged as the player left it.
  EXPECT_TRUE(sudoku::revealCell(state, kA));
  // Starts from 0, which shows that revealSolution marks the puzzle as shown without filling
  // cells. Unlike a solved puzzle, a shown one still takes moves.
  ASSERT_TRUE(sudoku::apply(state, {kC, 0, wrongDigit(state, kC)})) << "a drop still writes";
  EXPECT_TRUE(sudoku::canUndo(state));
  EXPECT_FALSE(sudoku::revealCell(state, kB)) << "an empty cell is wrong";
  EXPECT_FALSE(sudoku::canUndo(state)) << "each cell shown ends the history again";
  EXPECT_FALSE(sudoku::revealCell(state, kC));
  EXPECT_TRUE(sudoku::revealCell(state, kLast)) << "a clue is right and stays";
  // By now the empty cell 1 and the wrong cell 2 have been overwritten with their solution digits,
  // while cell 0 kept its own.
  for (const int i : {kA, kB, kC}) EXPECT_EQ(state.entries[i], state.solution[i]);
  // A clue's digit lives in the solution and its flag, never in the entries, so showing a clue
  // must write nothing there.
  EXPECT_EQ(state.entries[kLast], 0);
  EXPECT_EQ(sudoku::outcome(state), Outcome::shown);
}

TEST(SudokuState, TheCellsShowTheCluesAndTheEntries) {
  SudokuState state = threeEmpty();
  ASSERT_TRUE(sudoku::apply(state, {kB, 0, 6}));
  const std::vector<sudoku::cell> cells = sudoku::cellsOf(state);
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(kCells));
  EXPECT_EQ(cells[kA].label, 0);
  EXPECT_EQ(cells[kB].label, 6);
  EXPECT_FALSE(cells[kB].clue);
  EXPECT_EQ(cells[kLast].label, state.solution[kLast]);
  EXPECT_TRUE(cells[kLast].clue);
  // gridIndex is the box, and boxes hold nine consecutive cells: cell 8 is in box 0, cell 9 in box
  // 1.
  for (int i = 0; i < kCells; ++i) EXPECT_EQ(cells[i].gridIndex, i / 9);
  // The cells came from a board with a 6 in cell 1. Starting anew from them drops that entry but
  // must recover the solution, including the digits of the three empty cells.
  EXPECT_EQ(sudoku::newState(cells), threeEmpty()) << "the clues and the solution, nothing written";
  EXPECT_EQ(sudoku::clueCount(state), 78);
}

// Pencil marks -----------------------------------------------------------------

using sudoku::markOf;
using sudoku::Marks;

// Marks are a set of bits, one per digit, so they can be joined with | and compared as one number.
// The mark for 4 is 16.
Marks marksOf(std::initializer_list<int> digits) {
  Marks marks = 0;
  for (const int d : digits) marks |= markOf(d);
  return marks;
}

// Cell 0's row holds 1 and 2 (cells 1, 2), its column 4 (cell 3); cell 9 is
// in its row but another box, cell 40 in neither.
TEST(SudokuMarks, AMarkTogglesInAnEmptyCellOnly) {
  SudokuState state = puzzleWithout({0, 1, 2, 9, 40});
  // toggling only builds the move; apply checks it and records it, so marks share one history with
  // digits.
  ASSERT_TRUE(sudoku::apply(state, sudoku::toggling(state, 0, 7)));
  ASSERT_TRUE(sudoku::apply(state, sudoku::toggling(state, 0, 3)));
  EXPECT_EQ(state.marks[0], marksOf({3, 7}));
  ASSERT_TRUE(sudoku::apply(state, sudoku::toggling(state, 0, 7)));
  EXPECT_EQ(state.marks[0], marksOf({3})) << "a second toggle takes the mark out";
  EXPECT_EQ(state.entries[0], 0);

  // Cell 1 shares a row with cell 0, but 5 is not among the marks there, so the 3 stays.
  ASSERT_TRUE(sudoku::apply(state, {1, 0, 5}));
  const SudokuState before = state;
  for (const auto& [index, digit, why] : {std::tuple{1, 4, "a cell with a digit"}, std::tuple{80, 4, "a clue"},
                                          std::tuple{0, 0, "no digit"}, std::tuple{0, 10, "past 9"},
                                          std::tuple{-1, 3, "before the board"}}) {
    EXPECT_FALSE(sudoku::apply(state, sudoku::toggling(state, index, digit))) << why;
    EXPECT_EQ(state, before) << why;
  }
  // The first undo takes back the 5 in cell 1, the second the toggle that removed the 7. The
  // refused moves in between must have left nothing in the history.
  ASSERT_TRUE(sudoku::undo(state));
  ASSERT_TRUE(sudoku::undo(state));
  EXPECT_EQ(state.marks[0], marksOf({3, 7})) << "undo puts a mark taken out back";
}

TEST(SudokuMarks, ADigitWrittenClearsItsCellAndThatDigitAcrossItsGroups) {
  SudokuState state = puzzleWithout({0, 1, 2, 9, 40});
  for (const int index : {0, 1, 2, 9, 40}) {
    // All five cells get 5 and 6, so that after a 5 is written the 6 shows the clearing took one
    // digit and not the whole cell.
    for (const int digit : {5, 6}) ASSERT_TRUE(sudoku::apply(state, sudoku::toggling(state, index, digit)));
  }
  const SudokuState marked = state;
  // Cells 1 and 2 share a row and a box with cell 0, and cell 9 shares only the row; all three
  // lose the 5.
  ASSERT_TRUE(sudoku::apply(state, sudoku::writing(state, 0, 5)));
  EXPECT_EQ(state.marks[0], 0) << "the written cell shows its digit alone";
  for (const int peer : {1, 2, 9}) EXPECT_EQ(state.marks[peer], marksOf({6})) << "peer " << peer;
  EXPECT_EQ(state.marks[40], marksOf({5, 6})) << "a cell outside its groups";

  ASSERT_TRUE(sudoku::apply(state, sudoku::writing(state, 0, 0)));
  EXPECT_EQ(state.marks[1], marksOf({6})) << "erasing puts no mark back";
  ASSERT_TRUE(sudoku::undo(state));
  // Two undos for two moves: the erasure, then the write together with the marks it cleared.
  ASSERT_TRUE(sudoku::undo(state));
  EXPECT_EQ(state, [&] {
    SudokuState expected = marked;
    // The board is back as it was, but the history now also holds two undone moves. It is copied
    // over so that the comparison covers the rest of the state.
    expected.history = state.history;
    return expected;
  }()) << "one undo takes the digit and every mark it cleared back";
  ASSERT_TRUE(sudoku::redo(state));
  EXPECT_EQ(state.marks[9], marksOf({6}));
}

TEST(SudokuMarks, AutoNotesMarkEveryEmptyCellWithWhatItsGroupsAllow) {
  // Cells 0, 1 and 2 of the top row empty; on a board otherwise full, each
  // allows only its own digit, until a wrong digit rules one out.
  SudokuState state = puzzleWithout({0, 1, 2, 40});
  // A note the groups do not allow, since the row already has a 9. Auto notes must replace the
  // cell's marks, not add to them.
  ASSERT_TRUE(sudoku::apply(state, sudoku::toggling(state, 0, 9)));
  // Puts 3, the digit of cell 2, into cell 1, which leaves cell 2 with no digit its groups allow.
  ASSERT_TRUE(sudoku::apply(state, {1, 0, state.solution[2]}));
  ASSERT_TRUE(sudoku::apply(state, sudoku::autoNoting(state)));
  EXPECT_EQ(state.marks[0], marksOf({state.solution[0]})) << "the 9 it had is replaced";
  EXPECT_EQ(state.marks[1], 0) << "a cell with a digit";
  EXPECT_EQ(state.marks[2], 0) << "its digit stands wrongly beside it";
  EXPECT_EQ(state.marks[40], marksOf({state.solution[40]}));
  EXPECT_EQ(state.marks[80], 0) << "a clue";
  // A second run would give the same marks, and a move that changes nothing is refused.
  EXPECT_FALSE(sudoku::legal(state, sudoku::autoNoting(state))) << "nothing left to add";
  // The whole pass is one move, so a single undo restores the hand-made 9 in cell 0 and empties
  // cell 40.
  ASSERT_TRUE(sudoku::undo(state));
  EXPECT_EQ(state.marks[0], marksOf({9}));
  EXPECT_EQ(state.marks[40], 0);

  // On an empty row the marks are every digit the column and box leave.
  SudokuState open = puzzleWithout({});
  // Only rows 3 to 8 stay clues. The entries are empty, so the top three rows lie open and their
  // boxes rule nothing out.
  for (int i = 0; i < kCells; ++i) open.clues[i] = sudoku::gridRow(i) >= 3;
  ASSERT_TRUE(sudoku::apply(open, sudoku::autoNoting(open)));
  EXPECT_EQ(open.marks[0], marksOf({1, 4, 7})) << "what the column leaves";
  // Checks that no cell has a mark beyond its candidates. A missing mark would pass here; the line
  // above covers that for cell 0.
  for (int i = 0; i < kCells; ++i) EXPECT_EQ(open.marks[i], open.marks[i] & sudoku::candidates(open, i)) << i;
}

// The text form -----------------------------------------------------------------

TEST(SudokuStateText, ReadsBackWithItsEntriesClockAndHistory) {
  SudokuState state = threeEmpty();
  for (const SudokuMove& move :
       {SudokuMove{kA, 0, 5}, SudokuMove{kB, 0, 2}, SudokuMove{kA, 5, 0}, SudokuMove{kC, 0, 9}}) {
    ASSERT_TRUE(sudoku::apply(state, move));
  }
  // Taking back two of the four moves leaves 5 and 2 on the board with two moves on each side of
  // the history, so both lists are written and read.
  ASSERT_TRUE(sudoku::undo(state));
  ASSERT_TRUE(sudoku::undo(state));
  // A fraction that must survive the text exactly, because the states are compared with ==.
  state.seconds = 83.4567;
  const std::string text = sudoku::toText(state);
  const std::optional<SudokuState> back = sudoku::sudokuStateFromText(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(*back, state);

  SudokuState shown = state;
  sudoku::revealSolution(shown);
  EXPECT_EQ(sudoku::sudokuStateFromText(sudoku::toText(shown)), shown);
  EXPECT_EQ(sudoku::sudokuStateFromText(sudoku::toText(threeEmpty())), threeEmpty());
}

TEST(SudokuStateText, WritesTheBoardsInBoxOrderWithDotsForNone) {
  SudokuState state = threeEmpty();
  ASSERT_TRUE(sudoku::apply(state, {kB, 0, 7}));
  const std::string text = sudoku::toText(state);
  // rfind from position 0 can match only at the start, so this checks the prefix and the version
  // number.
  EXPECT_EQ(text.rfind("sudoku 2 ", 0), 0u) << text;
  // The first box, rows 0 to 2 of columns 0 to 2, then the second.
  EXPECT_NE(text.find(" solution=123456789456789123"), std::string::npos) << text;
  EXPECT_NE(text.find(" clues=...456789"), std::string::npos) << text;
  // One character per cell: the 7 in cell 1 and a dot for the other 80. Clue cells are dots here
  // too, as clues have their own board.
  EXPECT_NE(text.find(" entries=.7." + std::string(78, '.') + " "), std::string::npos) << text;
  EXPECT_NE(text.find(" marks=0,0,0,"), std::string::npos) << text;
  // A move is written as cell, old digit, new digit and the number of mark changes, here none. In
  // the first form the same move has three numbers.
  EXPECT_NE(text.find(" done=1,0,7,0 undone="), std::string::npos) << text;
}

// The parts of a text of the first form, without marks, which boards saved
// before marks still read in; damaged one at a time.
struct Parts {
  std::string solution;
  std::string clues;
  std::string entries;
  std::string rest;  // shown, seconds and the history
  // rest brings its own leading space. The entries come just before it, so a case can blank or
  // lengthen one part without touching the next.
  std::string text() const {
    return "sudoku 1 solution=" + solution + " clues=" + clues + " entries=" + entries + rest;
  }
};

Parts goodParts() {
  SudokuState state = threeEmpty();
  std::string solution, clues;
  for (int i = 0; i < kCells; ++i) {
    solution += std::to_string(state.solution[i]);
    clues += state.clues[i] ? std::to_string(state.solution[i]) : ".";
  }
  // Cell 0 holds 5, written after a 3; a 2 in cell 1 was taken back.
  return {solution, clues, "5" + std::string(80, '.'), " shown=0 seconds=12.5 done=0,0,3,0,3,5 undone=1,0,2"};
}

std::string withCell(std::string board, int index, char c) {
  // The board is taken by value, so the good parts stay whole for the next case.
  board[static_cast<std::size_t>(index)] = c;
  return board;
}

TEST(SudokuStateText, RefusesATextThatNoPlayCanLeadTo) {
  const Parts good = goodParts();
  // Comes first because a fault in the good text would make the refusals below pass for the wrong
  // reason.
  ASSERT_TRUE(sudoku::sudokuStateFromText(good.text())) << good.text();
  // Each case changes a copy of the good parts, so no damage carries over to another row.
  const auto with = [&](auto change) {
    Parts parts = good;
    change(parts);
    return parts.text();
  };
  // The solution's first two cells swapped: a row, a column and a box repeat.
  std::string swapped = good.solution;
  std::swap(swapped[0], swapped[1]);
  // Most rows break one rule and keep the rest readable. The made moves are checked against the
  // entries: 0,0,3 then 0,3,5 must end on the 5 in cell 0. An undone move must fit the present
  // board, so 1,4,2 fails because cell 1 is empty.
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"another game", "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,8 moves=3 seconds=1 done= undone="},
      {"a later version", good.text().replace(0, 8, "sudoku 3")},
      {"the version with marks, without them", good.text().replace(0, 8, "sudoku 2")},
      {"a solution that is no grid", with([&](Parts& p) { p.solution = swapped; })},
      {"a solution of one digit everywhere", with([](Parts& p) { p.solution = std::string(81, '5'); })},
      {"a solution with a hole", with([](Parts& p) { p.solution = withCell(p.solution, 40, '.'); })},
      {"a solution with a 0", with([](Parts& p) { p.solution = withCell(p.solution, 40, '0'); })},
      {"a solution too short", with([](Parts& p) { p.solution.pop_back(); })},
      {"a solution too long", with([](Parts& p) { p.solution += "1"; })},
      {"a clue that is not the solution's digit",
       with([](Parts& p) { p.clues = withCell(p.clues, 80, p.solution[79]); })},
      {"a clue board too short", with([](Parts& p) { p.clues.pop_back(); })},
      {"a clue that is no digit", with([](Parts& p) { p.clues = withCell(p.clues, 80, 'x'); })},
      {"an entry on a clue", with([](Parts& p) { p.entries = withCell(p.entries, 80, '4'); })},
      {"an entry past 9", with([](Parts& p) { p.entries = withCell(p.entries, 2, ':'); })},
      {"an entry board too long", with([](Parts& p) { p.entries += "."; })},
      {"no entries", with([](Parts& p) { p.entries = ""; })},
      {"shown neither 0 nor 1", with([](Parts& p) { p.rest.replace(p.rest.find("shown=0"), 7, "shown=2"); })},
      {"a clock gone wrong", with([](Parts& p) { p.rest.replace(p.rest.find("12.5"), 4, "nan"); })},
      {"a clock below zero", with([](Parts& p) { p.rest.replace(p.rest.find("12.5"), 4, "-1"); })},
      {"no clock", with([](Parts& p) { p.rest.replace(p.rest.find(" seconds=12.5"), 13, ""); })},
      {"a key twice", with([](Parts& p) { p.rest += " shown=0"; })},
      {"a move cut short", with([](Parts& p) { p.rest.replace(p.rest.find("undone=1,0,2"), 12, "undone=1,0"); })},
      {"a move on a clue", with([](Parts& p) { p.rest.replace(p.rest.find("undone=1,0,2"), 12, "undone=80,0,2"); })},
      {"a move past the board",
       with([](Parts& p) { p.rest.replace(p.rest.find("undone=1,0,2"), 12, "undone=81,0,2"); })},
      {"a move to a digit past 9",
       with([](Parts& p) { p.rest.replace(p.rest.find("undone=1,0,2"), 12, "undone=1,0,12"); })},
      {"a move that changes nothing",
       with([](Parts& p) { p.rest.replace(p.rest.find("undone=1,0,2"), 12, "undone=1,0,0"); })},
      {"a made move that does not lead to the entries",
       with([](Parts& p) { p.rest.replace(p.rest.find("done=0,0,3,0,3,5"), 16, "done=0,0,3,0,3,6"); })},
      {"made moves out of order",
       with([](Parts& p) { p.rest.replace(p.rest.find("done=0,0,3,0,3,5"), 16, "done=0,3,5,0,0,3"); })},
      {"an undone move that cannot be made again",
       with([](Parts& p) { p.rest.replace(p.rest.find("undone=1,0,2"), 12, "undone=1,4,2"); })},
      {"more moves kept than any history holds", with([](Parts& p) {
         std::string moves = "0,5,6,0,6,5";
         // Makes 501 pairs, 1002 moves. Each pair takes cell 0 from 5 to 6 and back, so the chain
         // agrees with the entry and it is the length that is put to the test.
         for (int i = 0; i < 500; ++i) moves += ",0,5,6,0,6,5";
         p.rest = " shown=0 seconds=1 done=" + moves + " undone=";
       })},
  };
  for (const auto& c : cases) EXPECT_FALSE(sudoku::sudokuStateFromText(c.text)) << c.why << ": " << c.text;
}

// Whatever a player does, the board left behind reads back as it was.
TEST(SudokuStateText, EveryStatePlayReachesReadsBack) {
  // A fixed seed: mt19937 gives the same numbers everywhere, so a failing step can be played
  // again.
  std::mt19937 random(7);
  SudokuState state = puzzleWithout({0, 1, 2, 10, 20, 30, 40, 50, 60, 70, 79, 80});
  // Moves are drawn from the open cells only; drawn from the whole board, most would hit a clue
  // and be refused.
  std::vector<int> open;
  for (int i = 0; i < kCells; ++i) {
    if (!state.clues[i]) open.push_back(i);
  }
  for (int step = 0; step < 400; ++step) {
    // Twelve choices set the weights: one each for undo, redo and auto notes, three for toggling a
    // mark (3 to 5) and six for writing a digit (6 to 11).
    const int choice = static_cast<int>(random() % 12);
    const int index = open[random() % open.size()];
    // 0 is drawn as well: it erases when written and is refused as a mark. Refused moves are part
    // of the run, so the results are not checked.
    const int digit = static_cast<int>(random() % 10);
    if (choice == 0) {
      sudoku::undo(state);
    } else if (choice == 1) {
      sudoku::redo(state);
    } else if (choice == 2) {
      sudoku::apply(state, sudoku::autoNoting(state));
    } else if (choice < 6) {
      sudoku::apply(state, sudoku::toggling(state, index, digit));
    } else {
      // Mostly wrong digits, so the board seldom ends solved.
      sudoku::apply(state, sudoku::writing(state, index, digit));
    }
    // Added directly, so the clock moves even when tick would hold it. The sum gathers rounding
    // error, which the text has to carry exactly.
    state.seconds += 0.37;
    const std::string text = sudoku::toText(state);
    ASSERT_EQ(sudoku::sudokuStateFromText(text), state) << "step " << step << ": " << text;
  }
}

}  // namespace

namespace {

// A text of the form with marks, from a board with marks and a history of them.
std::string markedText() {
  SudokuState state = threeEmpty();
  // EXPECT_TRUE and not ASSERT_TRUE, because a fatal assertion can be used only in a function that
  // returns void.
  EXPECT_TRUE(sudoku::apply(state, sudoku::toggling(state, kA, 4)));
  EXPECT_TRUE(sudoku::apply(state, sudoku::toggling(state, kB, 4)));
  // Writing the 4 clears the mark in cell 0 and in its neighbour cell 1, which gives a move with
  // two mark changes.
  EXPECT_TRUE(sudoku::apply(state, sudoku::writing(state, kA, 4)));
  return sudoku::toText(state);
}

std::string replacedIn(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from << " in " << text;
  // Replaces the first match only. When nothing matches, the text comes back unchanged, since
  // replace would throw at npos; the check above has already failed the test.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(SudokuStateText, MarksReadBackAndAreRefusedWhereNoPlayLeavesThem) {
  const std::string good = markedText();
  ASSERT_TRUE(sudoku::sudokuStateFromText(good)) << good;
  // Cell 0 holds 4, whose mark went from cell 0 (16) and cell 1 (16) as it was written.
  ASSERT_NE(good.find(" done=0,0,0,1,0,0,16,1,0,0,1,1,0,16,0,0,4,2,0,16,0,1,16,0 "), std::string::npos) << good;
  const std::string marks = " marks=0,0,0,";
  // Marks are bits, so 1 would stand for digit 0 and 1024 for digit 10, both refused. In the
  // history, 1,8,0 claims cell 1 held another mark than the 16 set before, and a count of 3 asks
  // for more changes than the two that follow.
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"a mark beside a digit", replacedIn(good, marks, " marks=16,0,0,")},
      {"a mark on a clue", replacedIn(good, " marks=0,0,0,0,", " marks=0,0,0,16,")},
      {"a mark for no digit", replacedIn(good, marks, " marks=0,1,0,")},
      {"a mark past 9", replacedIn(good, marks, " marks=0,1024,0,")},
      {"too few cells of marks", replacedIn(good, marks, " marks=0,0,")},
      {"a move whose marks do not lead to the board", replacedIn(good, "2,0,16,0,1,16,0 ", "2,0,16,0,1,8,0 ")},
      {"a move with more mark changes than it carries", replacedIn(good, ",4,2,0,16,0,1,16,0 ", ",4,3,0,16,0,1,16,0 ")},
      {"a mark change that changes nothing", replacedIn(good, "0,0,0,1,0,0,16,", "0,0,0,1,0,16,16,")},
  };
  for (const auto& c : cases) EXPECT_FALSE(sudoku::sudokuStateFromText(c.text)) << c.why << ": " << c.text;
}

// A long history of auto notes is more than a saved board may hold: the
// oldest moves go, the board itself is kept whole.
TEST(SudokuStateText, AHistoryTooLongToSaveLosesItsOldestMoves) {
  SudokuState state = puzzleWithout({});
  // Rows 0 to 5 lie open, 54 cells, so one auto notes move carries many mark changes and the
  // history grows long quickly.
  for (int i = 0; i < kCells; ++i) state.clues[i] = sudoku::gridRow(i) > 5;
  ASSERT_TRUE(sudoku::apply(state, sudoku::autoNoting(state)));
  // Each digit written clears its marks across the cell's groups; erased,
  // the auto notes bring them back.
  for (int round = 0; round < 333; ++round) {
    ASSERT_TRUE(sudoku::apply(state, sudoku::writing(state, 0, state.solution[0])));
    ASSERT_TRUE(sudoku::apply(state, sudoku::writing(state, 0, 0)));
    // Legal in each round because erasing brings no marks back, so there is always something to
    // add.
    ASSERT_TRUE(sudoku::apply(state, sudoku::autoNoting(state)));
  }
  const std::string text = sudoku::toText(state);
  EXPECT_LE(text.size(), puzzle::StateReader::kMaxText);
  const std::optional<SudokuState> back = sudoku::sudokuStateFromText(text);
  // Dropping moves must still leave a text the reader accepts, with the kept moves leading to the
  // saved board.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->entries, state.entries);
  EXPECT_EQ(back->marks, state.marks);
  // Sets a bound on both sides: some moves must go, or the case would not test the limit, but
  // dropping the whole history to make room would be wrong too.
  EXPECT_GT(back->history.done().size(), 10u);
  EXPECT_LT(back->history.done().size(), state.history.done().size());
  EXPECT_EQ(back->history.done().back(), state.history.done().back()) << "the newest moves stay";
}

}  // namespace
