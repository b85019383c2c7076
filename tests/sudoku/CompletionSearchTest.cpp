#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "IndependentCount.h"
#include "sudoku/CellSet.h"
#include "sudoku/SolutionCounter.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/SolvedGrid.h"

namespace {

using sudoku::CellSet;
using sudoku_testing::boxMajor;
using sudoku_testing::Completions;
using sudoku_testing::Grid;
using sudoku_testing::rowMajor;
using Square = std::pair<int, int>;  // grid row, grid column

// ---------------------------------------------------------------------------
// The set of cells: the two words meet between cells 63 and 64.

struct SetCase {
  const char* name;
  std::vector<int> cells;
  bool hasOne;
};
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class SudokuCellSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(SudokuCellSet, HoldsItsCellsAcrossBothWords) {
  const SetCase& c = GetParam();
  CellSet set;
  for (const int index : c.cells) set.add(index);
  std::vector<int> walked;
  for (const int index : set) walked.push_back(index);
  EXPECT_EQ(walked, c.cells) << "from the smallest up";
  EXPECT_EQ(set.size(), static_cast<int>(c.cells.size()));
  EXPECT_EQ(set.empty(), c.cells.empty());
  EXPECT_EQ(set.hasOne(), c.hasOne);
  if (!c.cells.empty()) {
    EXPECT_EQ(set.first(), c.cells.front());
  }
  for (int index = 0; index < sudoku::kCells; ++index) {
    const bool held = std::find(c.cells.begin(), c.cells.end(), index) != c.cells.end();
    EXPECT_EQ(set.has(index), held) << index;
    EXPECT_EQ((set & CellSet::of(index)).empty(), !held) << index;
  }
  EXPECT_EQ((CellSet::all() - set).size(), sudoku::kCells - static_cast<int>(c.cells.size()));
  EXPECT_EQ(set | (CellSet::all() - set), CellSet::all());
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuCellSet,
                         ::testing::Values(SetCase{"empty", {}, false}, SetCase{"cell_0", {0}, true},
                                           SetCase{"cell_63", {63}, true}, SetCase{"cell_64", {64}, true},
                                           SetCase{"cell_80", {80}, true}, SetCase{"either_side", {63, 64}, false},
                                           SetCase{"ends", {0, 80}, false},
                                           SetCase{"spread", {5, 40, 63, 64, 70, 80}, false}),
                         testing_support::ByName{});

TEST(SudokuCellSetAll, HoldsTheEightyOneCellsAndNoMore) {
  EXPECT_EQ(CellSet::all().size(), sudoku::kCells);
  int last = -1;
  for (const int index : CellSet::all()) {
    EXPECT_EQ(index, last + 1);
    last = index;
  }
  EXPECT_EQ(last, sudoku::kCells - 1);
}

// ---------------------------------------------------------------------------
// Another completion of a solved grid's clues, as the cells where it differs.

// A solved grid whose rows 0 and 3 hold 6 7 / 7 6 at columns 3 and 4: a
// rectangle over two boxes whose digits can swap.
const char* const kSolved[9] = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                "713924856", "961537284", "287419635", "345286179"};

sudoku::SolvedGrid solvedGrid() {
  sudoku::SolvedGrid grid;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      const int index = boxMajor(row, column);
      grid.digits[index] = static_cast<std::uint8_t>(kSolved[row][column] - '0');
      grid.cellsOf[kSolved[row][column] - '1'].add(index);
    }
  }
  return grid;
}

CellSet cellsAt(const std::vector<Square>& squares) {
  CellSet cells;
  for (const auto& [row, column] : squares) cells.add(boxMajor(row, column));
  return cells;
}

// The grid's digits outside the cells, for the independent count.
Grid givensOutside(const sudoku::SolvedGrid& grid, CellSet left) {
  Grid givens{};
  for (int i = 0; i < sudoku::kCells; ++i) givens[rowMajor(i)] = left.has(i) ? 0 : grid.digits[i];
  return givens;
}

struct OtherCase {
  const char* name;
  std::vector<Square> left;     // the cells without a clue
  std::vector<Square> changed;  // among them, where the other board must differ
  std::optional<std::vector<Square>> differing;
};
void PrintTo(const OtherCase& c, std::ostream* os) { *os << c.name; }

class SudokuOtherCompletion : public ::testing::TestWithParam<OtherCase> {};

TEST_P(SudokuOtherCompletion, FindsTheCellsWhereAnotherBoardDiffers) {
  const OtherCase& c = GetParam();
  const sudoku::SolvedGrid grid = solvedGrid();
  long steps = 0;
  const auto found = sudoku::otherCompletion(grid, CellSet::all() - cellsAt(c.left), cellsAt(c.changed), steps);
  ASSERT_EQ(found.has_value(), c.differing.has_value());
  if (c.differing) {
    EXPECT_EQ(*found, cellsAt(*c.differing));
  }
  EXPECT_GT(steps, 0) << "a search was made";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SudokuOtherCompletion,
    ::testing::Values(
        OtherCase{"one_cell", {{4, 4}}, {{4, 4}}, std::nullopt},
        OtherCase{"the_rectangle", {{0, 3}, {0, 4}, {3, 3}, {3, 4}}, {{0, 3}}, {{{0, 3}, {0, 4}, {3, 3}, {3, 4}}}},
        OtherCase{"the_rectangle_from_its_last_corner",
                  {{0, 3}, {0, 4}, {3, 3}, {3, 4}},
                  {{3, 4}},
                  {{{0, 3}, {0, 4}, {3, 3}, {3, 4}}}},
        // Only a board that changes the rectangle completes, and it keeps the
        // cells away from it.
        OtherCase{"the_rectangle_and_a_cell_away",
                  {{0, 3}, {0, 4}, {3, 3}, {3, 4}, {8, 8}},
                  {{8, 8}, {0, 3}},
                  {{{0, 3}, {0, 4}, {3, 3}, {3, 4}}}},
        OtherCase{"a_cell_that_cannot_change", {{0, 3}, {0, 4}, {3, 3}, {3, 4}, {8, 8}}, {{8, 8}}, std::nullopt},
        OtherCase{"three_corners", {{0, 3}, {0, 4}, {3, 3}}, {{0, 3}, {0, 4}, {3, 3}}, std::nullopt}),
    testing_support::ByName{});

// With many cells empty the answer is checked rather than named: a board
// found differs in the changed cell and keeps every clue, and the grid with
// its cells emptied has a second completion; when none is found, no other
// digit in the changed cell completes.
TEST(SudokuOtherCompletionWide, AgreesWithTheIndependentCount) {
  const sudoku::SolvedGrid grid = solvedGrid();
  std::mt19937 engine(4);
  int found = 0;
  for (int round = 0; round < 40; ++round) {
    const int empty = 20 + round;
    CellSet left;
    while (left.size() < empty) left.add(std::uniform_int_distribution<int>(0, sudoku::kCells - 1)(engine));
    const CellSet clues = CellSet::all() - left;
    const int changed = left.first();
    long steps = 0;
    const auto other = sudoku::otherCompletion(grid, clues, CellSet::of(changed), steps);
    if (other) {
      ++found;
      EXPECT_TRUE((*other & clues).empty()) << "round " << round;
      EXPECT_TRUE(other->has(changed)) << "round " << round;
      EXPECT_GT(Completions(givensOutside(grid, *other), 2).count(), 1) << "round " << round;
      continue;
    }
    for (int digit = 1; digit <= 9; ++digit) {
      if (digit == grid.digits[changed]) continue;
      Grid givens = givensOutside(grid, left);
      givens[rowMajor(changed)] = digit;
      EXPECT_EQ(Completions(givens, 1).count(), 0) << "round " << round << " digit " << digit;
    }
  }
  EXPECT_GT(found, 0);
  EXPECT_LT(found, 40);
}

}  // namespace
