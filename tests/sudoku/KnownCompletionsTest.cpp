#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "IndependentCount.h"
#include "sudoku/CellSet.h"
#include "sudoku/KnownCompletions.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/SolvedGrid.h"

namespace {

using sudoku::CellSet;
using sudoku_testing::Board;
using sudoku_testing::boxMajor;
using sudoku_testing::columnOf;
using sudoku_testing::Completions;
using sudoku_testing::Grid;
using sudoku_testing::rowMajor;
using sudoku_testing::rowOf;

Grid givensOutside(const sudoku::SolvedGrid& grid, CellSet left) {
  Grid givens{};
  for (int i = 0; i < sudoku::kCells; ++i) givens[rowMajor(i)] = left.has(i) ? 0 : grid.digits[i];
  return givens;
}

std::vector<sudoku::SolvedGrid> seededGrids() {
  std::vector<sudoku::SolvedGrid> grids;
  for (unsigned seed = 0; seed < 8; ++seed) {
    std::mt19937 engine(seed);
    Board board;
    sudoku::generate(board,
                     [&engine](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(engine); });
    grids.push_back(sudoku::SolvedGrid::of(board));
  }
  return grids;
}

// The boards it starts with swap digits between two rows of a band or two
// columns of a stack: each set is real (the grid with it emptied completes
// twice) and lies in two such lines, a pair of cells in each place.
TEST(SudokuKnownCompletions, StartWithTheSwapsOfTwoLinesOfABandOrStack) {
  for (const sudoku::SolvedGrid& grid : seededGrids()) {
    const sudoku::KnownCompletions known(grid);
    // Two lines of nine places each part into cycles: every pair of lines
    // gives one set at least, at most four.
    EXPECT_GE(known.sets().size(), 18u);
    EXPECT_LE(known.sets().size(), 72u);
    for (const CellSet set : known.sets()) {
      std::set<int> rows, columns;
      for (const int index : set) {
        rows.insert(rowOf(index));
        columns.insert(columnOf(index));
      }
      const bool twoRows = rows.size() == 2 && *rows.begin() / 3 == *rows.rbegin() / 3;
      const bool twoColumns = columns.size() == 2 && *columns.begin() / 3 == *columns.rbegin() / 3;
      EXPECT_TRUE(twoRows || twoColumns);
      EXPECT_EQ(set.size() % 2, 0);
      EXPECT_GE(set.size(), 4);
      EXPECT_EQ(Completions(givensOutside(grid, set), 2).count(), 2) << "the set is another board's";
    }
  }
}

TEST(SudokuKnownCompletions, HoldTheRectangleOfAKnownGrid) {
  const char* const solved[9] = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                 "713924856", "961537284", "287419635", "345286179"};
  sudoku::SolvedGrid grid;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      grid.digits[boxMajor(row, column)] = static_cast<std::uint8_t>(solved[row][column] - '0');
      grid.cellsOf[solved[row][column] - '1'].add(boxMajor(row, column));
    }
  }
  CellSet rectangle;
  for (const auto& [row, column] : {std::pair{0, 3}, {0, 4}, {3, 3}, {3, 4}}) rectangle.add(boxMajor(row, column));
  const sudoku::KnownCompletions known(grid);
  const auto& sets = known.sets();
  EXPECT_NE(std::find(sets.begin(), sets.end(), rectangle), sets.end());
  EXPECT_TRUE(known.completesOtherwise(CellSet::all() - rectangle));
  const int corner = boxMajor(0, 3);
  EXPECT_TRUE(known.needs((CellSet::all() - rectangle) | CellSet::of(corner), corner));
  EXPECT_FALSE(known.completesOtherwise((CellSet::all() - rectangle) | CellSet::of(corner)));
}

// What the known boards say is true of the clues, by the independent count:
// clues they complete otherwise have two completions, and a clue they call
// needed leaves two without it.
TEST(SudokuKnownCompletions, AnswerOnlyWhatTheCountConfirms) {
  std::mt19937 engine(9);
  int otherwise = 0;
  int needed = 0;
  for (const sudoku::SolvedGrid& grid : seededGrids()) {
    sudoku::KnownCompletions known(grid);
    for (int round = 0; round < 30; ++round) {
      CellSet left;
      const int empty = 10 + 2 * round;
      while (left.size() < empty) left.add(std::uniform_int_distribution<int>(0, sudoku::kCells - 1)(engine));
      const CellSet clues = CellSet::all() - left;
      if (known.completesOtherwise(clues)) {
        ++otherwise;
        EXPECT_EQ(Completions(givensOutside(grid, left), 2).count(), 2);
      }
      for (const int index : clues) {
        if (!known.needs(clues, index)) continue;
        ++needed;
        EXPECT_EQ(Completions(givensOutside(grid, left | CellSet::of(index)), 2).count(), 2);
      }
    }
  }
  EXPECT_GT(otherwise, 0);
  EXPECT_GT(needed, 0);
}

}  // namespace
