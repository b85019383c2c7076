/*
 * Checks which hint hintFor gives for a board: a wrong entry before anything else, otherwise a
 * digit found by the easiest technique that leads to one, and nothing once the board is solved or
 * its solution shown. stateOf turns a puzzle line into a state with its solution, the tests write
 * entries into it, and fillsRight judges a placement against that solution. The last test feeds
 * each hint back into the board until no hint is left. Cells are numbered box by box, while puzzle
 * lines and the order of wrong entries go row by row.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CaseNames.h"
#include "RatedPuzzles.h"
#include "sudoku/Completions.h"
#include "sudoku/Hint.h"
#include "sudoku/PuzzleLine.h"
#include "sudoku/SudokuState.h"

namespace {

using sudoku::HintKind;
using sudoku::HouseKind;
using sudoku::SudokuState;
using sudoku::Technique;

// The index formula, written out here rather than taken from the model.
int at(int row, int column) { return 9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3; }

// A puzzle in play with nothing written: its digits are the clues.
SudokuState stateOf(const char* line) {
  // value() throws when the line did not yield givens, so a mistyped puzzle fails its test at
  // once.
  const sudoku::Digits givens = sudoku::readPuzzleLine(line).givens.value();
  // Two is the smallest limit that tells a single completion from several. The check below is an
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  const sudoku::Completions found = sudoku::completions(givens, 2);
  EXPECT_EQ(found.count, 1) << line;
  SudokuState state;
  state.solution = found.first;
  // A clue is only a flag here: its digit is read from the solution, and its entry stays 0.
  for (int i = 0; i < sudoku::kCells; ++i) state.clues[i] = givens[i] != 0;
  return state;
}

// The encyclopaedia's example: (0,5) is an 8, (1,1) a 7.
constexpr const char* kExample = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

::testing::AssertionResult fillsRight(const std::optional<sudoku::Hint>& hint, const SudokuState& state) {
  // The missing hint is ruled out first because the later checks read through it. The solution is
  // the only completion, so a digit that differs from it is wrong even if it breaks no rule yet.
  if (!hint) return ::testing::AssertionFailure() << "no hint";
  if (hint->kind != HintKind::placement) return ::testing::AssertionFailure() << "not a placement";
  if (state.clues[hint->cell] || state.entries[hint->cell] != 0) {
    return ::testing::AssertionFailure() << "cell " << hint->cell << " is not empty";
  }
  if (hint->digit != state.solution[hint->cell]) {
    return ::testing::AssertionFailure() << hint->digit << " at " << hint->cell << ", not "
                                         << state.solution[hint->cell];
  }
  return ::testing::AssertionSuccess();
}

struct HintCase {
  const char* name;
  const char* line;
  Technique technique;
  HouseKind house;
  int cell;  // -1: any
};
// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class Hints : public ::testing::TestWithParam<HintCase> {};

// Boards met on the way through generated puzzles, where the technique is
// the easiest that leads to a digit.
TEST_P(Hints, TakeTheEasiestTechniqueThatLeadsToADigit) {
  const HintCase& c = GetParam();
  const SudokuState state = stateOf(c.line);
  const auto hint = sudoku::hintFor(state);
  // ASSERT ends the test here when there is no hint, so the lines below can read through it.
  ASSERT_TRUE(fillsRight(hint, state));
  EXPECT_EQ(hint->technique, c.technique) << sudoku::hintLine(*hint, "en");
  EXPECT_EQ(hint->house, c.house);
  // With -1 the hint's cell is compared with itself and passes; fillsRight has already checked
  // that the cell was empty and the digit right.
  EXPECT_EQ(hint->cell, c.cell < 0 ? hint->cell : c.cell);
}

// The first two boards name their cell because the choice among several is the point. In the
// first, (8,1) sees 1 and 8 in its row, 2, 4 and 7 in its column and 5, 6 and 9 in its box, which
// leaves 3; its index is 9 * 6 + 6 + 1 = 61. In the second, the upper middle box can take its 5
// only at (0,5), index 11. The trial board is that second one with more digits filled in.
INSTANTIATE_TEST_SUITE_P(
    Boards, Hints,
    ::testing::Values(
        // A hidden single in row 1 comes earlier in reading order; the naked
        // single is the easier.
        HintCase{"naked_single_before_an_earlier_hidden_single",
                 ".74....1....7..8.3.2.6.1.....5..36.............75..3..54..7....6.9.2...4...1...8.",
                 Technique::nakedSingle, HouseKind::cell, at(8, 1)},
        HintCase{"hidden_single_in_a_box",
                 "1..3....9..48...5...9..26..4.7...........12.....58..4.5......71....9.....3..54...",
                 Technique::hiddenSingle, HouseKind::box, at(0, 5)},
        HintCase{"naked_pair", ".6.4.2....2..67.3.78.31..62846...2.3...6.39.89...2.6..1.8..632.6...3178...7...196",
                 Technique::nakedPair, HouseKind::box, -1},
        HintCase{"hidden_pair", ".......453....761..9..1....4...2.1.........9..2...5..7..79.1.261.6.........64.871",
                 Technique::hiddenPair, HouseKind::box, -1},
        HintCase{"pointing", ".8.927...492...7.....84.9.2..378..96.2.3......7...4.5...1.....99....8.1....1795..",
                 Technique::pointing, HouseKind::box, -1},
        HintCase{"box_line_reduction",
                 ".....1..4.....86..6...3..7.46..87.1....9....7..8..24....3....592...5..4..4.7.32..",
                 Technique::boxLineReduction, HouseKind::row, -1},
        HintCase{"naked_triple", "..75..9....9..7.4.3..91...77.3..9..68.4..6..1.6.7..3..23........7...8.3.....7.52.",
                 Technique::nakedTriple, HouseKind::box, -1},
        HintCase{"x_wing", "19..478.3.346985.1..81.394.3..8.4192.4...13858129354..42..86719..14.9238.8..12654",
                 Technique::xWing, HouseKind::row, -1},
        HintCase{"xy_wing", "4.96.781.8...14.951.3..9...5.6..1...21...596.9347621583415762896....3571795128...",
                 Technique::xyWing, HouseKind::cell, -1},
        HintCase{"swordfish", "1..2458.7.2.137.4.457968123.745..2..2.5.764.13614.2.7.5..6..7.461.7.435.74..59612",
                 Technique::swordfish, HouseKind::row, -1},
        HintCase{"xyz_wing", "46178923557...4...89....47.924....1813589..4.687.4.5..218...954746915...359428167",
                 Technique::xyzWing, HouseKind::cell, -1},
        HintCase{"simple_colouring",
                 "5.671.84.74389561281..4657.657..9184..8451367.3.678925.6.5872.1.7.96.458.851.47.6",
                 Technique::simpleColouring, HouseKind::cell, -1},
        // Nothing but a trial goes on from here; it takes the cell with the
        // fewest candidates.
        HintCase{"a_trial", "1..3.5..9..48.9.5..59..26..4.7........5..12....358..4.5......71....9.....3..54...",
                 Technique::guess, HouseKind::cell, -1}),
    testing_support::ByName{});

// Box-major order would take (1,1) first; reading order takes (0,5).
TEST(WrongEntries, AreShownFirstInReadingOrderBeforeAnyDigit) {
  // The indices are 4 for (1,1) and 11 for (0,5), so the two orders disagree about which wrong
  // entry comes first.
  SudokuState state = stateOf(kExample);
  state.entries[at(1, 1)] = 1;
  state.entries[at(0, 5)] = 2;
  auto hint = sudoku::hintFor(state);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->kind, HintKind::wrongEntry);
  EXPECT_EQ(hint->cell, at(0, 5));
  EXPECT_EQ(hint->digit, 2);

  // 8 is right for (0,5), so the hint must move on to the entry still wrong.
  state.entries[at(0, 5)] = 8;
  hint = sudoku::hintFor(state);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->kind, HintKind::wrongEntry);
  EXPECT_EQ(hint->cell, at(1, 1));
  EXPECT_EQ(hint->digit, 1);

  // 0 empties the cell; with no wrong entry left, the next hint is a placement again.
  state.entries[at(1, 1)] = 0;
  EXPECT_TRUE(fillsRight(sudoku::hintFor(state), state));
}

TEST(WrongEntries, AreShownOnAFullBoard) {
  SudokuState state = stateOf(kExample);
  for (int i = 0; i < sudoku::kCells; ++i) state.entries[i] = state.clues[i] ? 0 : state.solution[i];
  // The remainder and the added one turn any digit into a different one from 1 to 9: the 3 here
  // becomes 4, and a 9 would become 1.
  state.entries[at(8, 0)] = state.solution[at(8, 0)] % 9 + 1;
  const auto hint = sudoku::hintFor(state);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->kind, HintKind::wrongEntry);
  EXPECT_EQ(hint->cell, at(8, 0));
}

TEST(HintsEnd, OnceTheBoardIsSolvedOrItsSolutionShown) {
  SudokuState state = stateOf(kExample);
  for (int i = 0; i < sudoku::kCells; ++i) state.entries[i] = state.clues[i] ? 0 : state.solution[i];
  EXPECT_FALSE(sudoku::hintFor(state));

  SudokuState shown = stateOf(kExample);
  // This 2 is wrong and would be reported, so the missing hint below can only come from
  // solutionShown.
  shown.entries[at(0, 5)] = 2;
  shown.solutionShown = true;
  EXPECT_FALSE(sudoku::hintFor(shown));
}

// Writing every hint's digit solves each puzzle of the table, the
// hardest included, one right digit at a time.
TEST(HintsEnd, AfterOneRightDigitForEachEmptyCell) {
  for (const auto& puzzle : sudoku_testing::kRatedPuzzles) {
    SudokuState state = stateOf(puzzle.line);
    int empty = 0;
    for (int i = 0; i < sudoku::kCells; ++i) empty += state.clues[i] ? 0 : 1;
    int hints = 0;
    // Each pass fills one empty cell, so the hints should run out after as many passes as there
    // were empty cells. The bound lets one extra pass begin, which keeps the loop finite and still
    // makes a surplus hint fail.
    for (auto hint = sudoku::hintFor(state); hint && hints <= empty; hint = sudoku::hintFor(state), ++hints) {
      ASSERT_TRUE(fillsRight(hint, state)) << puzzle.name << ", hint " << hints;
      state.entries[hint->cell] = hint->digit;
    }
    // A count below empty means the hints stopped before the board was full.
    EXPECT_EQ(hints, empty) << puzzle.name;
  }
}

}  // namespace
