#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "IndependentCount.h"
#include "sudoku/CellSet.h"
#include "sudoku/ClueChecks.h"
#include "sudoku/ClueExchange.h"
#include "sudoku/ClueRemoval.h"
#include "sudoku/SolutionCounter.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/SolvedGrid.h"

namespace {

using sudoku::CellSet;
using sudoku::ClueExchange;
using sudoku_testing::Board;
using sudoku_testing::isSoundPuzzle;

constexpr long kNoLimit = sudoku::ClueRemoval::kNoLimit;

sudoku::IntDraw seededDraw(std::mt19937& engine) {
  return [&engine](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(engine); };
}

// A solution and the first puzzle a pass makes of it.
struct Start {
  Board board;
  sudoku::ClueChecks checks;
  CellSet puzzle;
};

Start startFrom(unsigned seed, std::mt19937& engine) {
  engine.seed(seed);
  Board board;
  sudoku::generate(board, seededDraw(engine));
  sudoku::ClueChecks checks(sudoku::SolvedGrid::of(board));
  sudoku::ClueRemoval pass(CellSet::all(), CellSet::all(), sudoku::RemovalOrder::mostSurroundedFirst);
  pass.run(checks, seededDraw(engine));
  return {board, checks, pass.clues()};
}

Board withClues(Board board, CellSet clues) {
  for (int i = 0; i < sudoku::kCells; ++i) {
    board[i].clue = clues.has(i);
    board[i].label = board[i].clue ? board[i].solution : 0;
  }
  return board;
}

// Exchanges until none is left, each puzzle with a clue fewer checked by the
// independent count and tidied; then no pair of clues and cell, tried one by
// one, leaves one completion.
TEST(SudokuClueExchange, FindsAClueFewerUntilNoPairAndCellDoes) {
  for (const unsigned seed : {1u, 2u}) {
    std::mt19937 engine;
    Start start = startFrom(seed, engine);
    CellSet puzzle = start.puzzle;
    ClueExchange near;
    near.start(puzzle, seededDraw(engine));
    for (ClueExchange::Outcome outcome;
         (outcome = near.run(start.checks, kNoLimit)) != ClueExchange::Outcome::exhausted;) {
      ASSERT_EQ(outcome, ClueExchange::Outcome::fewer);
      const CellSet fewer = near.puzzle();
      EXPECT_EQ(fewer.size(), puzzle.size() - 1) << "seed " << seed;
      EXPECT_EQ((puzzle - fewer).size(), 2) << "two clues out";
      EXPECT_EQ((fewer - puzzle).size(), 1) << "one cell in";
      ASSERT_TRUE(isSoundPuzzle(withClues(start.board, fewer))) << "seed " << seed;
      sudoku::ClueRemoval tidy(fewer, fewer, sudoku::RemovalOrder::random);
      tidy.run(start.checks, seededDraw(engine));
      puzzle = tidy.clues();
      near.start(puzzle, seededDraw(engine));
    }
    const Board last = withClues(start.board, puzzle);
    for (const int a : puzzle) {
      for (const int b : puzzle) {
        if (b <= a) continue;
        for (int in = 0; in < sudoku::kCells; ++in) {
          if (puzzle.has(in)) continue;
          const CellSet tried = (puzzle - CellSet::of(a) - CellSet::of(b)) | CellSet::of(in);
          ASSERT_EQ(sudoku::countSolutions(withClues(last, tried)), 2)
              << "seed " << seed << ": " << a << " and " << b << " out, " << in << " in";
        }
      }
    }
  }
}

// A search cut into slices of one step ends where a whole one does.
TEST(SudokuClueExchange, ASlicedSearchEndsWhereAWholeOneDoes) {
  std::mt19937 engine;
  const Start start = startFrom(3, engine);
  const std::mt19937 afterPass = engine;

  sudoku::ClueChecks wholeChecks = start.checks;
  std::mt19937 wholeEngine = afterPass;
  ClueExchange whole;
  whole.start(start.puzzle, seededDraw(wholeEngine));
  const ClueExchange::Outcome wholeOutcome = whole.run(wholeChecks, kNoLimit);

  sudoku::ClueChecks slicedChecks = start.checks;
  std::mt19937 slicedEngine = afterPass;
  ClueExchange sliced;
  sliced.start(start.puzzle, seededDraw(slicedEngine));
  int slices = 0;
  ClueExchange::Outcome slicedOutcome = ClueExchange::Outcome::paused;
  while (slicedOutcome == ClueExchange::Outcome::paused) {
    slicedOutcome = sliced.run(slicedChecks, slicedChecks.steps() + 1);
    ++slices;
  }
  EXPECT_GT(slices, 1);
  EXPECT_EQ(slicedOutcome, wholeOutcome);
  EXPECT_EQ(sliced.puzzle(), whole.puzzle());
  EXPECT_EQ(slicedChecks.steps(), wholeChecks.steps());
}

// A swap keeps the number of clues, one out and one in, and one completion.
TEST(SudokuClueExchange, ASwapKeepsTheCountAndOneCompletion) {
  int swapped = 0;
  for (const unsigned seed : {4u, 5u, 6u}) {
    std::mt19937 engine;
    Start start = startFrom(seed, engine);
    ClueExchange near;
    near.start(start.puzzle, seededDraw(engine));
    for (int round = 0; round < 10; ++round) {
      const auto swap = near.swapOne(start.checks, seededDraw(engine), kNoLimit);
      if (!swap) continue;
      ++swapped;
      EXPECT_EQ(swap->size(), start.puzzle.size());
      EXPECT_EQ((start.puzzle - *swap).size(), 1);
      EXPECT_TRUE(isSoundPuzzle(withClues(start.board, *swap))) << "seed " << seed << " round " << round;
    }
  }
  EXPECT_GT(swapped, 0);
}

}  // namespace
