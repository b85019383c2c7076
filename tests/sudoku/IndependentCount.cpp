/*
 * Counts the completions of a 9x9 grid by backtracking over masks of used digits, and builds the
 * puzzle assertions on that count. Boards arrive box-major and are turned into row-major grids
 * before a Completions takes them. The search stops at its limit, so with limit 2 a count of 2
 * means two or more. The tally is not reset, so an object serves one call of count().
 */
#include "IndependentCount.h"

#include <algorithm>
#include <bit>

namespace sudoku_testing {

Completions::Completions(const Grid& givens, int limit) : grid_(givens), limit_(limit) {
  for (int i = 0; i < 81; ++i) {
    if (grid_[i] == 0) continue;
    // Two equal givens in a unit end the marking here; count() then skips the search and returns
    // 0.
    if (!fits(i, grid_[i])) {
      clash_ = true;
      return;
    }
    mark(i, grid_[i]);
  }
}

int Completions::count() {
  if (!clash_) search();
  return found_;
}

void Completions::mark(int i, int digit) {
  rows_[i / 9] |= static_cast<std::uint16_t>(1u << digit);
  columns_[i % 9] |= static_cast<std::uint16_t>(1u << digit);
  boxes_[boxAt(i)] |= static_cast<std::uint16_t>(1u << digit);
}

void Completions::unmark(int i, int digit) {
  const auto keep = static_cast<std::uint16_t>(~(1u << digit));
  rows_[i / 9] &= keep;
  columns_[i % 9] &= keep;
  boxes_[boxAt(i)] &= keep;
}

void Completions::search() {
  int square = -1;
  int fewest = 10;
  for (int i = 0; i < 81 && fewest > 1; ++i) {
    if (grid_[i] != 0) continue;
    // 0x3FE keeps bits 1 to 9: with 1, 2 and 3 used, 9 - 3 leaves 6 options.
    const int options = 9 - std::popcount(static_cast<unsigned>(used(i) & 0x3FE));
    if (options == 0) return;
    if (options < fewest) {
      fewest = options;
      square = i;
    }
  }
  if (square < 0) {
    if (found_++ == 0) first_ = grid_;
    return;
  }
  // Testing the limit before each digit also ends the loops of the outer calls once enough are
  // found.
  for (int digit = 1; digit <= 9 && found_ < limit_; ++digit) {
    if (!fits(square, digit)) continue;
    grid_[square] = digit;
    mark(square, digit);
    search();
    // Clearing the bits frees no other square's digit, since fits() found none in these units.
    unmark(square, digit);
    grid_[square] = 0;
  }
}

Grid cluesOf(const Board& board) {
  Grid grid{};
  // Cell 9 opens box 1, so its digit goes to row 0, column 3: place 3.
  for (int i = 0; i < sudoku::kCells; ++i) grid[rowMajor(i)] = board[i].clue ? board[i].solution : 0;
  return grid;
}

Grid solutionOf(const Board& board) {
  Grid grid{};
  for (int i = 0; i < sudoku::kCells; ++i) grid[rowMajor(i)] = board[i].solution;
  return grid;
}

int cluesIn(const Board& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](const sudoku::cell& c) { return c.clue; }));
}

bool isCompleteSolution(const Grid& grid) {
  const bool digits = std::all_of(grid.begin(), grid.end(), [](int d) { return d >= 1 && d <= 9; });
  return digits && Completions(grid, 2).count() == 1;
}

::testing::AssertionResult isSoundPuzzle(const Board& board) {
  if (board.size() != 81u) return ::testing::AssertionFailure() << board.size() << " records";
  if (!isCompleteSolution(solutionOf(board)))
    return ::testing::AssertionFailure() << "the solution is not a solved grid";
  for (int i = 0; i < sudoku::kCells; ++i) {
    const int shown = board[i].clue ? board[i].solution : 0;
    if (board[i].label != shown) {
      return ::testing::AssertionFailure() << "cell " << i << " shows " << board[i].label << ", not " << shown;
    }
  }
  Completions puzzle(cluesOf(board), 2);
  const int count = puzzle.count();
  if (count != 1) return ::testing::AssertionFailure() << count << " completions of " << cluesIn(board) << " clues";
  if (puzzle.first() != solutionOf(board)) return ::testing::AssertionFailure() << "it completes to another grid";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult everyClueIsNeeded(const Board& board) {
  const Grid clues = cluesOf(board);
  for (int i = 0; i < 81; ++i) {
    if (clues[i] == 0) continue;
    Grid fewer = clues;
    fewer[i] = 0;
    // Taking a clue away cannot lose a completion, so a count still at 1 shows the clue was spare.
    if (Completions(fewer, 2).count() < 2) {
      return ::testing::AssertionFailure() << "the clue at row " << i / 9 << " column " << i % 9 << " can go";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace sudoku_testing
