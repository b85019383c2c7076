#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "sudoku/cell.h"

// A count of completions written apart from the model's, so that the clue
// selection's puzzles are checked by something that shares none of its code.
namespace sudoku_testing {

using Board = std::vector<sudoku::cell>;
using Grid = std::array<int, 81>;  // row-major digits, 0 for empty

// The index formulas, written out here rather than taken from the model.
inline int boxMajor(int row, int column) { return 9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3; }
inline int rowOf(int index) { return 3 * (index / 9 / 3) + index % 9 / 3; }
inline int columnOf(int index) { return 3 * (index / 9 % 3) + index % 9 % 3; }
inline int rowMajor(int index) { return 9 * rowOf(index) + columnOf(index); }

// Completions of a row-major grid, found by backtracking on its own
// bookkeeping, always at the empty square with the fewest digits left.
class Completions {
 public:
  Completions(const Grid& givens, int limit);

  int count();
  const Grid& first() const { return first_; }

 private:
  static int boxAt(int i) { return i / 27 * 3 + i % 9 / 3; }
  std::uint16_t used(int i) const { return rows_[i / 9] | columns_[i % 9] | boxes_[boxAt(i)]; }
  bool fits(int i, int digit) const { return (used(i) & (1u << digit)) == 0; }
  void mark(int i, int digit);
  void unmark(int i, int digit);
  void search();

  Grid grid_;
  int limit_;
  bool clash_ = false;
  int found_ = 0;
  Grid first_{};
  std::array<std::uint16_t, 9> rows_{}, columns_{}, boxes_{};
};

Grid cluesOf(const Board& board);
Grid solutionOf(const Board& board);
int cluesIn(const Board& board);
bool isCompleteSolution(const Grid& grid);

// The puzzle has one completion, and it is the board's solution; the labels
// show the clues and nothing else.
::testing::AssertionResult isSoundPuzzle(const Board& board);
// Every clue left is needed: without any one of them there are two completions.
::testing::AssertionResult everyClueIsNeeded(const Board& board);

}  // namespace sudoku_testing
