#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "RatedPuzzles.h"
#include "sudoku/Completions.h"
#include "sudoku/LogicSolver.h"
#include "sudoku/PuzzleLine.h"
#include "sudoku/Rating.h"
#include "sudoku/SolutionCounter.h"

namespace {

using sudoku::Difficulty;
using sudoku::Digits;
using sudoku::Technique;
using sudoku_testing::kRatedPuzzles;
using sudoku_testing::RatedPuzzle;

// The index formula, written out here rather than taken from the model.
int boxMajor(int row, int column) { return 9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3; }

Digits givensOf(const char* line) {
  const sudoku::PuzzleLine read = sudoku::readPuzzleLine(line);
  EXPECT_TRUE(read.givens) << line << ": " << read.problem;
  return read.givens.value_or(Digits{});
}

// The count of the game's own solution counter, which shares nothing with
// the rating's search.
int counted(const Digits& givens) {
  std::vector<sudoku::cell> cells(sudoku::kCells);
  for (int i = 0; i < sudoku::kCells; ++i) cells[i] = {givens[i], givens[i], givens[i] != 0, i / 9};
  return sudoku::countSolutions(cells, 2);
}

// Every row, column and box holds 1 to 9 once, and every given stays.
::testing::AssertionResult solves(const Digits& digits, const Digits& givens) {
  for (int unit = 0; unit < 9; ++unit) {
    std::set<int> row, column, box;
    for (int k = 0; k < 9; ++k) {
      row.insert(digits[boxMajor(unit, k)]);
      column.insert(digits[boxMajor(k, unit)]);
      box.insert(digits[9 * unit + k]);
    }
    for (const auto* seen : {&row, &column, &box}) {
      if (seen->size() != 9 || *seen->begin() != 1) return ::testing::AssertionFailure() << "unit " << unit;
    }
  }
  for (int i = 0; i < sudoku::kCells; ++i) {
    if (givens[i] != 0 && digits[i] != givens[i]) return ::testing::AssertionFailure() << "given " << i << " changed";
  }
  return ::testing::AssertionSuccess();
}

class RatedPuzzles : public ::testing::TestWithParam<RatedPuzzle> {};

TEST_P(RatedPuzzles, RateAtTheirHardestTechniqueWithOneSolution) {
  const RatedPuzzle& puzzle = GetParam();
  const sudoku::Rating rating = sudoku::rate(givensOf(puzzle.line));
  EXPECT_EQ(rating.difficulty, puzzle.difficulty) << sudoku::difficultyName(rating.difficulty);
  EXPECT_EQ(rating.solutions, 1);
  EXPECT_NE(std::find(rating.techniques.begin(), rating.techniques.end(), puzzle.needs), rating.techniques.end())
      << "needs " << sudoku::techniqueName(puzzle.needs);
  EXPECT_TRUE(std::is_sorted(rating.techniques.begin(), rating.techniques.end()));
  EXPECT_EQ(std::adjacent_find(rating.techniques.begin(), rating.techniques.end()), rating.techniques.end());
}

TEST_P(RatedPuzzles, SolveToTheOneSolutionTheCounterFinds) {
  const Digits givens = givensOf(GetParam().line);
  ASSERT_EQ(counted(givens), 1);
  const sudoku::Completions found = sudoku::completions(givens, 2);
  ASSERT_EQ(found.count, 1);
  EXPECT_TRUE(solves(found.first, givens));
  const sudoku::Solve solve = sudoku::solveLikeAPerson(givens, found.first);
  EXPECT_TRUE(solve.solved);
  EXPECT_EQ(solve.digits, found.first);
}

// Only a trial looks at the solution: a puzzle that needs none is solved by
// the techniques alone.
TEST_P(RatedPuzzles, WithoutTheSolutionStopOnlyWhereATrialIsNeeded) {
  const RatedPuzzle& puzzle = GetParam();
  const Digits givens = givensOf(puzzle.line);
  const sudoku::Solve solve = sudoku::solveLikeAPerson(givens, std::nullopt);
  const bool trial = puzzle.difficulty == Difficulty::extreme;
  EXPECT_EQ(solve.solved, !trial);
  EXPECT_EQ(solve.used[static_cast<int>(Technique::guess)], trial);
  if (!trial) {
    EXPECT_TRUE(solves(solve.digits, givens));
  }
}

// With givens taken away one by one, most of these puzzles soon have more
// than one solution: the rating's count follows the game's counter there too.
TEST_P(RatedPuzzles, CountSolutionsAsTheGamesCounterDoesWithFewerGivens) {
  Digits givens = givensOf(GetParam().line);
  for (int at = 0, taken = 0; at < sudoku::kCells && taken < 4; ++at) {
    const int cell = boxMajor(at / 9, at % 9);
    if (givens[cell] == 0) continue;
    givens[cell] = 0;
    ++taken;
    EXPECT_EQ(sudoku::completions(givens, 2).count, counted(givens)) << taken << " taken";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RatedPuzzles, ::testing::ValuesIn(kRatedPuzzles), testing_support::ByName{});

struct FlawedPuzzle {
  const char* name;
  const char* line;
  int solutions;
};
void PrintTo(const FlawedPuzzle& puzzle, std::ostream* os) { *os << puzzle.name; }

class FlawedPuzzles : public ::testing::TestWithParam<FlawedPuzzle> {};

TEST_P(FlawedPuzzles, SayHowManySolutionsTheyHave) {
  const FlawedPuzzle& puzzle = GetParam();
  Digits givens{};
  for (int at = 0; at < sudoku::kCells; ++at) {
    if (puzzle.line[at] != '.') givens[boxMajor(at / 9, at % 9)] = puzzle.line[at] - '0';
  }
  const sudoku::Rating rating = sudoku::rate(givens);
  EXPECT_EQ(rating.solutions, puzzle.solutions);
  EXPECT_EQ(counted(givens), puzzle.solutions);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FlawedPuzzles,
    ::testing::Values(
        FlawedPuzzle{"empty", ".................................................................................", 2},
        // The encyclopaedia example's solution but for four cells of rows 0
        // and 3 that hold 6 7 / 7 6, which may as well hold 7 6 / 6 7.
        FlawedPuzzle{"a_rectangle_that_swaps",
                     "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179", 2},
        // The top row's last cell: its row has 1 to 8, its column a 9.
        FlawedPuzzle{"a_cell_with_no_digit",
                     "12345678.........9...............................................................", 0},
        // The top row's last two cells both need the 9, the 8 being in their columns.
        FlawedPuzzle{"two_cells_for_one_digit",
                     "1234567...........................8...........................8..................", 0},
        FlawedPuzzle{"givens_that_clash",
                     "11...............................................................................", 0}),
    testing_support::ByName{});

TEST(RatingNames, AreDistinctLowerCaseWords) {
  const std::regex word("[a-z]+(-[a-z]+)*");
  std::set<std::string> names;
  for (int t = 0; t < sudoku::kTechniqueCount; ++t) {
    const std::string name(sudoku::techniqueName(static_cast<Technique>(t)));
    EXPECT_TRUE(std::regex_match(name, word)) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(sudoku::kTechniqueCount));
  EXPECT_EQ(sudoku::techniqueName(Technique::xWing), "x-wing");
  EXPECT_EQ(sudoku::techniqueName(Technique::nakedSingle), "naked-single");
  const std::array<std::string_view, 5> difficulties{"easy", "medium", "hard", "expert", "extreme"};
  for (int d = 0; d < 5; ++d) EXPECT_EQ(sudoku::difficultyName(static_cast<Difficulty>(d)), difficulties[d]);
}

}  // namespace
