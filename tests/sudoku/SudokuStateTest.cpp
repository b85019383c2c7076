// A puzzle in play as a value: its moves, the outcome, undo and redo, the
// clock, the shown solution, and the text it is saved in.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <set>
#include <string>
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
SudokuState threeEmpty() { return puzzleWithout({kA, kB, kC}); }

// A digit that the cell's solution is not.
int wrongDigit(const SudokuState& state, int index) { return state.solution[index] % 9 + 1; }

void fillWithSolution(SudokuState& state, int except = -1) {
  for (int i = 0; i < kCells; ++i) {
    if (state.clues[i] || i == except) continue;
    ASSERT_TRUE(sudoku::apply(state, {i, state.entries[i], state.solution[i]}));
  }
}

TEST(SudokuState, AMoveChangesOneEntryBesideTheCluesFromTheDigitItHolds) {
  SudokuState state = threeEmpty();
  ASSERT_TRUE(sudoku::apply(state, {kB, 0, 4}));
  const struct {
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
    EXPECT_EQ(sudoku::legal(state, c.move), c.legal) << c.why;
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
  std::vector<sudoku::Digits> seen{state.entries};
  for (const SudokuMove move :
       {SudokuMove{kA, 0, 5}, SudokuMove{kA, 5, 6}, SudokuMove{kB, 0, 2}, SudokuMove{kA, 6, 0}}) {
    ASSERT_TRUE(sudoku::apply(state, move));
    seen.push_back(state.entries);
  }
  for (int back = 3; back >= 0; --back) {
    ASSERT_TRUE(sudoku::undo(state));
    EXPECT_EQ(state.entries, seen[back]) << "back to after move " << back;
  }
  EXPECT_FALSE(sudoku::undo(state));
  EXPECT_TRUE(sudoku::canRedo(state));
  ASSERT_TRUE(sudoku::redo(state));
  ASSERT_TRUE(sudoku::redo(state));
  EXPECT_EQ(state.entries, seen[2]);

  ASSERT_TRUE(sudoku::apply(state, {kC, 0, 8}));
  EXPECT_FALSE(sudoku::canRedo(state)) << "a new move ends what could be made again";
  EXPECT_FALSE(sudoku::redo(state));
  ASSERT_TRUE(sudoku::undo(state));
  EXPECT_EQ(state.entries, seen[2]);
}

// Two rows of one band swapped is a grid by the rules, though not the one
// the puzzle was made from.
SudokuState rowsSwapped() {
  SudokuState state = puzzleWithout({});
  for (int column = 0; column < 9; ++column) {
    for (const int row : {0, 1}) {
      const int index = sudoku::indexAt(row, column);
      state.clues[index] = false;
      state.entries[index] = gridDigit(1 - row, column);
    }
  }
  return state;
}

TEST(SudokuState, SolvedIsEveryCellFilledWithoutAConflict) {
  const auto build = [](auto change) {
    SudokuState state = threeEmpty();
    change(state);
    return state;
  };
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
         std::swap(s.entries[kA], s.entries[kB]);
       }),
       Outcome::playing},
      {"filled, one digit wrong", build([](SudokuState& s) {
         fillWithSolution(s);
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
  ASSERT_TRUE(sudoku::apply(state, {kC, 0, wrongDigit(state, kC)}));
  ASSERT_TRUE(sudoku::undo(state));
  ASSERT_TRUE(sudoku::apply(state, {kC, 0, state.solution[kC]}));
  ASSERT_EQ(sudoku::outcome(state), Outcome::solved);
  const SudokuState solved = state;
  EXPECT_FALSE(sudoku::canUndo(state));
  EXPECT_FALSE(sudoku::undo(state));
  EXPECT_FALSE(sudoku::apply(state, {kC, state.solution[kC], 0}));
  EXPECT_EQ(state, solved);
}

TEST(SudokuState, ConflictsAreJudgedOnWhatEveryCellShows) {
  SudokuState state = threeEmpty();
  // The clue at cell 3, below cell 0 in the same box and column.
  const int clash = state.solution[3];
  ASSERT_TRUE(sudoku::apply(state, {kA, 0, clash}));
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
  for (const double odd : {-3.0, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
    sudoku::tick(state, odd);
    EXPECT_DOUBLE_EQ(state.seconds, 1.75) << odd;
  }
  sudoku::tick(state, 1e300);
  EXPECT_EQ(state.seconds, puzzle::StateReader::kMaxSeconds) << "no further than a saved board reads back";

  SudokuState solved = threeEmpty();
  fillWithSolution(solved);
  sudoku::tick(solved, 2);
  EXPECT_EQ(solved.seconds, 0);
  SudokuState shown = threeEmpty();
  sudoku::revealSolution(shown);
  sudoku::tick(shown, 2);
  EXPECT_EQ(shown.seconds, 0);
}

TEST(SudokuState, TheSolutionShownEndsTheHistoryAndLaterMovesStartANewOne) {
  SudokuState state = threeEmpty();
  ASSERT_TRUE(sudoku::apply(state, {kA, 0, state.solution[kA]}));
  ASSERT_TRUE(sudoku::apply(state, {kB, 0, wrongDigit(state, kB)}));
  ASSERT_TRUE(sudoku::undo(state));
  sudoku::revealSolution(state);
  EXPECT_FALSE(sudoku::canUndo(state));
  EXPECT_FALSE(sudoku::canRedo(state));

  // Cell by cell, each judged as the player left it.
  EXPECT_TRUE(sudoku::revealCell(state, kA));
  ASSERT_TRUE(sudoku::apply(state, {kC, 0, wrongDigit(state, kC)})) << "a drop still writes";
  EXPECT_TRUE(sudoku::canUndo(state));
  EXPECT_FALSE(sudoku::revealCell(state, kB)) << "an empty cell is wrong";
  EXPECT_FALSE(sudoku::canUndo(state)) << "each cell shown ends the history again";
  EXPECT_FALSE(sudoku::revealCell(state, kC));
  EXPECT_TRUE(sudoku::revealCell(state, kLast)) << "a clue is right and stays";
  for (const int i : {kA, kB, kC}) EXPECT_EQ(state.entries[i], state.solution[i]);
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
  for (int i = 0; i < kCells; ++i) EXPECT_EQ(cells[i].gridIndex, i / 9);
  EXPECT_EQ(sudoku::newState(cells), threeEmpty()) << "the clues and the solution, nothing written";
  EXPECT_EQ(sudoku::clueCount(state), 78);
}

// The text form -----------------------------------------------------------------

TEST(SudokuStateText, ReadsBackWithItsEntriesClockAndHistory) {
  SudokuState state = threeEmpty();
  for (const SudokuMove move :
       {SudokuMove{kA, 0, 5}, SudokuMove{kB, 0, 2}, SudokuMove{kA, 5, 0}, SudokuMove{kC, 0, 9}}) {
    ASSERT_TRUE(sudoku::apply(state, move));
  }
  ASSERT_TRUE(sudoku::undo(state));
  ASSERT_TRUE(sudoku::undo(state));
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
  EXPECT_EQ(text.rfind("sudoku 1 ", 0), 0u) << text;
  // The first box, rows 0 to 2 of columns 0 to 2, then the second.
  EXPECT_NE(text.find(" solution=123456789456789123"), std::string::npos) << text;
  EXPECT_NE(text.find(" clues=...456789"), std::string::npos) << text;
  EXPECT_NE(text.find(" entries=.7." + std::string(78, '.') + " "), std::string::npos) << text;
  EXPECT_NE(text.find(" done=1,0,7 undone="), std::string::npos) << text;
}

// The parts of a text, to damage one at a time.
struct Parts {
  std::string solution;
  std::string clues;
  std::string entries;
  std::string rest;  // shown, seconds and the history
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
  board[static_cast<std::size_t>(index)] = c;
  return board;
}

TEST(SudokuStateText, RefusesATextThatNoPlayCanLeadTo) {
  const Parts good = goodParts();
  ASSERT_TRUE(sudoku::sudokuStateFromText(good.text())) << good.text();
  const auto with = [&](auto change) {
    Parts parts = good;
    change(parts);
    return parts.text();
  };
  // The solution's first two cells swapped: a row, a column and a box repeat.
  std::string swapped = good.solution;
  std::swap(swapped[0], swapped[1]);
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"another game", "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,8 moves=3 seconds=1 done= undone="},
      {"a later version", good.text().replace(0, 8, "sudoku 2")},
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
         for (int i = 0; i < 500; ++i) moves += ",0,5,6,0,6,5";
         p.rest = " shown=0 seconds=1 done=" + moves + " undone=";
       })},
  };
  for (const auto& c : cases) EXPECT_FALSE(sudoku::sudokuStateFromText(c.text)) << c.why << ": " << c.text;
}

// Whatever a player does, the board left behind reads back as it was.
TEST(SudokuStateText, EveryStatePlayReachesReadsBack) {
  std::mt19937 random(7);
  SudokuState state = puzzleWithout({0, 1, 2, 10, 20, 30, 40, 50, 60, 70, 79, 80});
  std::vector<int> open;
  for (int i = 0; i < kCells; ++i) {
    if (!state.clues[i]) open.push_back(i);
  }
  for (int step = 0; step < 400; ++step) {
    const int choice = static_cast<int>(random() % 10);
    if (choice == 0) {
      sudoku::undo(state);
    } else if (choice == 1) {
      sudoku::redo(state);
    } else {
      const int index = open[random() % open.size()];
      // Mostly wrong digits, so the board seldom ends solved.
      sudoku::apply(state, sudoku::writing(state, index, static_cast<int>(random() % 10)));
    }
    state.seconds += 0.37;
    const std::string text = sudoku::toText(state);
    ASSERT_EQ(sudoku::sudokuStateFromText(text), state) << "step " << step << ": " << text;
  }
}

}  // namespace
