#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "sudoku/ClueLimit.h"
#include "sudoku/ClueSelection.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/cell.h"

namespace {

using sudoku::cell;
using sudoku::clueGenerator;
using Board = std::vector<cell>;
using Square = std::pair<int, int>;  // grid row, grid column
using Grid = std::array<int, 81>;    // row-major digits, 0 for empty

// The index formulas, written out here rather than taken from the model.
int boxMajor(int row, int column) { return 9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3; }
int rowOf(int index) { return 3 * (index / 9 / 3) + index % 9 / 3; }
int columnOf(int index) { return 3 * (index / 9 % 3) + index % 9 % 3; }
int rowMajor(int index) { return 9 * rowOf(index) + columnOf(index); }

// Completions of a row-major grid, found by backtracking on its own
// bookkeeping, always at the empty square with the fewest digits left.
class Completions {
 public:
  Completions(const Grid& givens, int limit) : grid_(givens), limit_(limit) {
    for (int i = 0; i < 81; ++i) {
      if (grid_[i] == 0) continue;
      if (!fits(i, grid_[i])) {
        clash_ = true;
        return;
      }
      mark(i, grid_[i]);
    }
  }

  int count() {
    if (!clash_) search();
    return found_;
  }
  const Grid& first() const { return first_; }

 private:
  static int boxAt(int i) { return i / 27 * 3 + i % 9 / 3; }
  std::uint16_t used(int i) const { return rows_[i / 9] | columns_[i % 9] | boxes_[boxAt(i)]; }
  bool fits(int i, int digit) const { return (used(i) & (1u << digit)) == 0; }
  void mark(int i, int digit) {
    rows_[i / 9] |= static_cast<std::uint16_t>(1u << digit);
    columns_[i % 9] |= static_cast<std::uint16_t>(1u << digit);
    boxes_[boxAt(i)] |= static_cast<std::uint16_t>(1u << digit);
  }
  void unmark(int i, int digit) {
    const auto keep = static_cast<std::uint16_t>(~(1u << digit));
    rows_[i / 9] &= keep;
    columns_[i % 9] &= keep;
    boxes_[boxAt(i)] &= keep;
  }

  void search() {
    int square = -1;
    int fewest = 10;
    for (int i = 0; i < 81 && fewest > 1; ++i) {
      if (grid_[i] != 0) continue;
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
    for (int digit = 1; digit <= 9 && found_ < limit_; ++digit) {
      if (!fits(square, digit)) continue;
      grid_[square] = digit;
      mark(square, digit);
      search();
      unmark(square, digit);
      grid_[square] = 0;
    }
  }

  Grid grid_;
  int limit_;
  bool clash_ = false;
  int found_ = 0;
  Grid first_{};
  std::array<std::uint16_t, 9> rows_{}, columns_{}, boxes_{};
};

Grid cluesOf(const Board& board) {
  Grid grid{};
  for (int i = 0; i < sudoku::kCells; ++i) grid[rowMajor(i)] = board[i].clue ? board[i].solution : 0;
  return grid;
}

Grid solutionOf(const Board& board) {
  Grid grid{};
  for (int i = 0; i < sudoku::kCells; ++i) grid[rowMajor(i)] = board[i].solution;
  return grid;
}

int cluesIn(const Board& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](const cell& c) { return c.clue; }));
}

bool isCompleteSolution(const Grid& grid) {
  const bool digits = std::all_of(grid.begin(), grid.end(), [](int d) { return d >= 1 && d <= 9; });
  return digits && Completions(grid, 2).count() == 1;
}

// The puzzle has one completion, and it is the board's solution; the labels
// show the clues and nothing else.
::testing::AssertionResult isSoundPuzzle(const Board& board) {
  if (board.size() != 81u) return ::testing::AssertionFailure() << board.size() << " records";
  if (!isCompleteSolution(solutionOf(board))) return ::testing::AssertionFailure() << "the solution is not a solved grid";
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

// Every clue left is needed: without any one of them there are two completions.
::testing::AssertionResult everyClueIsNeeded(const Board& board) {
  const Grid clues = cluesOf(board);
  for (int i = 0; i < 81; ++i) {
    if (clues[i] == 0) continue;
    Grid fewer = clues;
    fewer[i] = 0;
    if (Completions(fewer, 2).count() < 2) {
      return ::testing::AssertionFailure() << "the clue at row " << i / 9 << " column " << i % 9 << " can go";
    }
  }
  return ::testing::AssertionSuccess();
}

bool sameBoard(const Board& a, const Board& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const cell& x, const cell& y) {
    return x.label == y.label && x.solution == y.solution && x.clue == y.clue && x.gridIndex == y.gridIndex;
  });
}

sudoku::IntDraw seededDraw(std::mt19937& engine) {
  return [&engine](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(engine); };
}

// A solved grid whose rows 0 and 3 hold 6 7 / 7 6 at columns 3 and 4: a
// rectangle over two boxes whose digits can swap.
const char* const kSolved[9] = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                "713924856", "961537284", "287419635", "345286179"};
const std::vector<Square> kRectangle = {{0, 3}, {0, 4}, {3, 3}, {3, 4}};

Board solvedBoard() {
  Board board(sudoku::kCells);
  for (int i = 0; i < sudoku::kCells; ++i) {
    const int digit = kSolved[rowOf(i)][columnOf(i)] - '0';
    board[i] = cell{digit, digit, true, i / 9};
  }
  return board;
}

void leaveOut(Board& board, const std::vector<Square>& squares) {
  for (const auto& [row, column] : squares) {
    board[boxMajor(row, column)].clue = false;
    board[boxMajor(row, column)].label = 0;
  }
}

// The count the checks below rely on, on boards whose answer is known.
TEST(SudokuIndependentCount, SeesOneTwoOrMoreCompletions) {
  Board board = solvedBoard();
  leaveOut(board, {{4, 4}, {8, 0}});
  Completions one(cluesOf(board), 2);
  EXPECT_EQ(one.count(), 1);
  EXPECT_EQ(one.first(), solutionOf(board));
  board = solvedBoard();
  leaveOut(board, kRectangle);
  EXPECT_EQ(Completions(cluesOf(board), 10).count(), 2);
  board[boxMajor(0, 0)].solution = 3;  // 3 is already in row 0
  EXPECT_EQ(Completions(cluesOf(board), 2).count(), 0);
  EXPECT_EQ(Completions(Grid{}, 5).count(), 5);
}

// ---------------------------------------------------------------------------
// The clues around a cell.

struct SurroundingCase {
  const char* name;
  void (*setup)(Board&);
  Square square;
  int expected;
};
void PrintTo(const SurroundingCase& c, std::ostream* os) { *os << c.name; }

class SudokuSurrounding : public ::testing::TestWithParam<SurroundingCase> {};

TEST_P(SudokuSurrounding, CountsTheCluesOfTheRowColumnAndBox) {
  const SurroundingCase& c = GetParam();
  Board board = solvedBoard();
  c.setup(board);
  EXPECT_EQ(sudoku::surroundingClueCount(board, boxMajor(c.square.first, c.square.second)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SudokuSurrounding,
    ::testing::Values(
        SurroundingCase{"full_board", [](Board&) {}, {4, 4}, 27},
        SurroundingCase{"full_board_corner", [](Board&) {}, {8, 0}, 27},
        SurroundingCase{"the_cell_itself_out", [](Board& b) { leaveOut(b, {{4, 4}}); }, {4, 4}, 24},
        SurroundingCase{"row_and_box_neighbour_out", [](Board& b) { leaveOut(b, {{4, 5}}); }, {4, 4}, 25},
        SurroundingCase{"row_neighbour_out", [](Board& b) { leaveOut(b, {{4, 0}}); }, {4, 4}, 26},
        SurroundingCase{"column_neighbour_out", [](Board& b) { leaveOut(b, {{0, 4}}); }, {4, 4}, 26},
        SurroundingCase{"unrelated_cell_out", [](Board& b) { leaveOut(b, {{0, 0}}); }, {4, 4}, 27},
        SurroundingCase{"only_the_cell_itself",
                        [](Board& b) {
                          for (cell& c : b) c.clue = false;
                          b[boxMajor(4, 4)].clue = true;
                        },
                        {4, 4},
                        3},
        SurroundingCase{"labels_without_clues", [](Board& b) { for (cell& c : b) c.clue = false; }, {4, 4}, 0}),
    testing_support::ByName{});

// ---------------------------------------------------------------------------
// One removal.

struct RemovalCase {
  const char* name;
  std::vector<Square> out;  // already taken away
  bool staleLabels;         // the cells taken away still show their digits
  Square tried;
  bool stands;
};
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class SudokuCheckForClue : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(SudokuCheckForClue, KeepsTheRemovalOnlyWithOneCompletion) {
  const RemovalCase& c = GetParam();
  Board board = solvedBoard();
  leaveOut(board, c.out);
  if (c.staleLabels) {
    for (const auto& [row, column] : c.out) board[boxMajor(row, column)].label = board[boxMajor(row, column)].solution;
  }
  const int tried = boxMajor(c.tried.first, c.tried.second);
  board[tried].label = 1 + board[tried].solution % 9;  // whatever it showed before
  Board expected = board;
  expected[tried].clue = !c.stands;
  expected[tried].label = c.stands ? 0 : expected[tried].solution;

  EXPECT_EQ(sudoku::checkForClue(board, tried), c.stands);
  EXPECT_TRUE(sameBoard(board, expected)) << "only the tried cell changes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SudokuCheckForClue,
    ::testing::Values(RemovalCase{"first_removal", {}, false, {4, 4}, true},
                      RemovalCase{"third_corner_of_a_rectangle", {{0, 3}, {0, 4}}, false, {3, 3}, true},
                      RemovalCase{"last_corner_of_a_rectangle", {{0, 3}, {0, 4}, {3, 3}}, false, {3, 4}, false},
                      // The old fault: the digits still shown by the other
                      // corners let this removal stand with two completions.
                      RemovalCase{"last_corner_with_stale_labels", {{0, 3}, {0, 4}, {3, 3}}, true, {3, 4}, false},
                      RemovalCase{"a_whole_row_out", {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}},
                                  false, {6, 8}, true}),
    testing_support::ByName{});

TEST(SudokuCheckForClue, AnyFirstRemovalStands) {
  for (int i = 0; i < sudoku::kCells; ++i) {
    Board board = solvedBoard();
    EXPECT_TRUE(sudoku::checkForClue(board, i)) << i;
    EXPECT_FALSE(board[i].clue) << i;
    EXPECT_EQ(board[i].label, 0) << i;
  }
}

// ---------------------------------------------------------------------------
// One attempt.

struct FirstTryCase {
  const char* name;
  clueGenerator type;
  int drawn;  // the first draw; the rest are 0
};
void PrintTo(const FirstTryCase& c, std::ostream* os) { *os << c.name; }

class SudokuFirstTry : public ::testing::TestWithParam<FirstTryCase> {};

// On a board of clues every cell ties and any one can go, so the first draw
// names the cell and its removal always stands.
TEST_P(SudokuFirstTry, TheFirstCellTriedComesOutRemoved) {
  const FirstTryCase& c = GetParam();
  Board board = solvedBoard();
  leaveOut(board, kRectangle);  // left over from an earlier attempt
  std::vector<std::pair<int, int>> asked;
  const sudoku::IntDraw draw = [&](int min, int max) {
    asked.emplace_back(min, max);
    return asked.size() == 1 ? c.drawn : 0;
  };
  sudoku::generateClues(board, c.type, draw);
  EXPECT_FALSE(board[c.drawn].clue);
  EXPECT_EQ(board[c.drawn].label, 0);
  ASSERT_EQ(asked.size(), 81u) << "one draw per cell";
  EXPECT_EQ(asked.front(), (std::pair<int, int>{0, 81}));
  EXPECT_TRUE(isSoundPuzzle(board));
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuFirstTry,
                         ::testing::Values(FirstTryCase{"simple_first", clueGenerator::simple, 0},
                                           FirstTryCase{"simple_middle", clueGenerator::simple, 40},
                                           FirstTryCase{"simple_last", clueGenerator::simple, 80},
                                           FirstTryCase{"efficient_first", clueGenerator::efficient, 0},
                                           FirstTryCase{"efficient_middle", clueGenerator::efficient, 40},
                                           FirstTryCase{"efficient_last", clueGenerator::efficient, 80}),
                         testing_support::ByName{});

struct OrderCase {
  const char* name;
  clueGenerator type;
  unsigned seed;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class SudokuClueOrder : public ::testing::TestWithParam<OrderCase> {};

// The attempt against a reference kept beside it: the same draws pick the same
// cells (simple: candidate k of those left; efficient: tie k among the cells
// whose row, column and box hold the most clues), and each removal stands
// exactly when the independent count finds one completion.
TEST_P(SudokuClueOrder, FollowsTheStrategyAndKeepsOnlyNeededClues) {
  const OrderCase& c = GetParam();
  std::mt19937 engine(c.seed);
  Board board;
  sudoku::generate(board, seededDraw(engine));
  sudoku::generateClues(board, c.type, seededDraw(engine));
  for (cell& each : board) each.label = each.solution;  // digits the player typed in

  std::vector<int> peers[81];
  for (int n = 0; n < 81; ++n) {
    for (int m = 0; m < 81; ++m) {
      if (rowOf(m) == rowOf(n)) peers[n].push_back(m);
      if (columnOf(m) == columnOf(n)) peers[n].push_back(m);
      if (m / 9 == n / 9) peers[n].push_back(m);
    }
  }
  std::vector<bool> reference(81, true);
  std::vector<int> left(81);
  for (int i = 0; i < 81; ++i) left[i] = i;
  auto tryOnReference = [&](int index) {
    reference[index] = false;
    Grid givens{};
    for (int i = 0; i < 81; ++i) givens[rowMajor(i)] = reference[i] ? board[i].solution : 0;
    if (Completions(givens, 2).count() != 1) reference[index] = true;
  };
  auto sameClues = [&] {
    for (int i = 0; i < 81; ++i) {
      if (board[i].clue != reference[i]) return false;
    }
    return true;
  };

  std::vector<int> order;
  const sudoku::IntDraw draw = [&](int min, int max) {
    EXPECT_EQ(min, 0);
    std::vector<int> ties = left;
    if (c.type == clueGenerator::efficient) {
      EXPECT_TRUE(sameClues()) << "before draw " << order.size();
      auto score = [&](int n) {
        return std::count_if(peers[n].begin(), peers[n].end(), [&](int m) { return reference[m]; });
      };
      std::ptrdiff_t best = 0;
      for (const int n : left) best = std::max(best, score(n));
      ties.clear();
      for (const int n : left) {
        if (score(n) == best) ties.push_back(n);
      }
    }
    EXPECT_EQ(max, static_cast<int>(ties.size())) << "draw " << order.size();
    if (max <= 0 || ties.empty()) return 0;
    const int k = std::uniform_int_distribution<int>(0, static_cast<int>(ties.size()) - 1)(engine) % max;
    order.push_back(ties[k]);
    left.erase(std::find(left.begin(), left.end(), ties[k]));
    if (c.type == clueGenerator::efficient) tryOnReference(ties[k]);
    return k;
  };
  sudoku::generateClues(board, c.type, draw);
  ASSERT_EQ(order.size(), 81u);
  if (c.type == clueGenerator::simple) {
    for (const int index : order) tryOnReference(index);
  }
  EXPECT_TRUE(sameClues());
  EXPECT_TRUE(isSoundPuzzle(board));
  EXPECT_TRUE(everyClueIsNeeded(board));
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuClueOrder,
                         ::testing::Values(OrderCase{"simple_seed1", clueGenerator::simple, 1},
                                           OrderCase{"simple_seed2", clueGenerator::simple, 2},
                                           OrderCase{"simple_seed3", clueGenerator::simple, 3},
                                           OrderCase{"efficient_seed1", clueGenerator::efficient, 1},
                                           OrderCase{"efficient_seed2", clueGenerator::efficient, 2},
                                           OrderCase{"efficient_seed3", clueGenerator::efficient, 3}),
                         testing_support::ByName{});

// ---------------------------------------------------------------------------
// The strategy under automatic.

struct AutomaticCase {
  const char* name;
  clueGenerator type;
  int maxClues;
  int simpleMin;
  clueGenerator expected;
};
void PrintTo(const AutomaticCase& c, std::ostream* os) { *os << c.name; }

class SudokuAutomatic : public ::testing::TestWithParam<AutomaticCase> {};

TEST_P(SudokuAutomatic, ChoosesEfficientOnlyBelowTheThreshold) {
  const AutomaticCase& c = GetParam();
  EXPECT_EQ(sudoku::resolveAutomatic(c.type, c.maxClues, c.simpleMin), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SudokuAutomatic,
    ::testing::Values(
        AutomaticCase{"one_below_the_threshold", clueGenerator::automatic, 29, 30, clueGenerator::efficient},
        AutomaticCase{"at_the_threshold", clueGenerator::automatic, 30, 30, clueGenerator::simple},
        AutomaticCase{"one_above_the_threshold", clueGenerator::automatic, 31, 30, clueGenerator::simple},
        AutomaticCase{"other_threshold", clueGenerator::automatic, 40, 45, clueGenerator::efficient},
        AutomaticCase{"screen_at_twenty_nine", clueGenerator::automatic, 29, sudoku::kSimpleClueGeneratorMinClues,
                      clueGenerator::efficient},
        AutomaticCase{"screen_at_thirty", clueGenerator::automatic, 30, sudoku::kSimpleClueGeneratorMinClues,
                      clueGenerator::simple},
        AutomaticCase{"simple_stays_simple", clueGenerator::simple, 17, 30, clueGenerator::simple},
        AutomaticCase{"efficient_stays_efficient", clueGenerator::efficient, 81, 30, clueGenerator::efficient}),
    testing_support::ByName{});

// ---------------------------------------------------------------------------
// The attempts.

TEST(SudokuSelection, ALimitOfAllTheCellsMakesNoAttempt) {
  for (const int limit : {81, 82, 200}) {
    std::mt19937 engine(7);
    Board board;
    sudoku::generate(board, seededDraw(engine));
    const Board before = board;
    sudoku::ClueSelection selection(clueGenerator::efficient, limit);
    EXPECT_TRUE(selection.done(board)) << limit;
    EXPECT_TRUE(selection.finish(board)) << limit;
    EXPECT_EQ(selection.attempts(), 0) << limit;
    EXPECT_TRUE(sameBoard(board, before)) << limit;
  }
}

TEST(SudokuSelection, ALimitOfEightyIsReachedInOneAttempt) {
  for (const clueGenerator type : {clueGenerator::simple, clueGenerator::efficient}) {
    std::mt19937 engine(8);
    Board board;
    sudoku::generate(board, seededDraw(engine));
    sudoku::ClueSelection selection(type, 80);
    EXPECT_FALSE(selection.done(board));
    selection.attempt(board, seededDraw(engine));
    EXPECT_TRUE(selection.done(board));
    EXPECT_TRUE(selection.finish(board));
    EXPECT_EQ(selection.attempts(), 1);
    EXPECT_TRUE(isSoundPuzzle(board));
  }
}

struct RedrawCase {
  const char* name;
  clueGenerator type;
  bool redraws;
};
void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }

class SudokuRedraw : public ::testing::TestWithParam<RedrawCase> {};

// The limit 17 is never reached here, so every attempt is a full one.
TEST_P(SudokuRedraw, EfficientDrawsANewSolutionEveryThirtiethAttempt) {
  const RedrawCase& c = GetParam();
  std::mt19937 engine(30);
  Board board;
  sudoku::generate(board, seededDraw(engine));
  sudoku::ClueSelection selection(c.type, 17);
  for (int attempt = 1; attempt <= 61; ++attempt) {
    const Grid before = solutionOf(board);
    selection.attempt(board, seededDraw(engine));
    const bool redrawn = c.redraws && attempt % 30 == 0;
    EXPECT_EQ(selection.attempts(), attempt);
    EXPECT_EQ(selection.clueAttempts(), c.redraws ? attempt % 30 : attempt) << "attempt " << attempt;
    EXPECT_EQ(solutionOf(board) != before, redrawn) << "attempt " << attempt;
    EXPECT_TRUE(isSoundPuzzle(board)) << "attempt " << attempt;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuRedraw,
                         ::testing::Values(RedrawCase{"efficient", clueGenerator::efficient, true},
                                           RedrawCase{"simple", clueGenerator::simple, false}),
                         testing_support::ByName{});

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Runs attempts until done and notes every board that left the fewest clues.
struct AttemptLog {
  int attempts = 0;
  int fewest = 82;
  std::vector<Board> fewestBoards;
};

AttemptLog runUntilDone(sudoku::ClueSelection& selection, Board& board, std::mt19937& engine) {
  AttemptLog run;
  while (!selection.done(board)) {
    selection.attempt(board, seededDraw(engine));
    ++run.attempts;
    const int left = cluesIn(board);
    if (left < run.fewest) {
      run.fewest = left;
      run.fewestBoards.clear();
    }
    if (left == run.fewest) run.fewestBoards.push_back(board);
  }
  return run;
}

bool isOneOf(const Board& board, const std::vector<Board>& boards) {
  return std::any_of(boards.begin(), boards.end(), [&](const Board& b) { return sameBoard(board, b); });
}

struct BoundCase {
  const char* name;
  clueGenerator type;
  int maxAttempts;  // 0: the class's own bound
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class SudokuAttemptBound : public ::testing::TestWithParam<BoundCase> {};

// A limit of 10 is out of reach: the attempts stop at the bound and the one
// that left the fewest clues comes back, solution and all.
TEST_P(SudokuAttemptBound, AnUnreachableLimitPutsBackTheFewestClues) {
  const BoundCase& c = GetParam();
  if (c.maxAttempts == 0 && kSanitized) GTEST_SKIP() << "1000 attempts take about 25 s under the sanitizers";
  std::mt19937 engine(10);
  Board board;
  sudoku::generate(board, seededDraw(engine));
  sudoku::ClueSelection selection = c.maxAttempts == 0 ? sudoku::ClueSelection(c.type, 10)
                                                       : sudoku::ClueSelection(c.type, 10, c.maxAttempts);
  const int bound = c.maxAttempts == 0 ? 1000 : c.maxAttempts;
  const AttemptLog run = runUntilDone(selection, board, engine);
  EXPECT_EQ(run.attempts, bound);
  EXPECT_EQ(selection.attempts(), bound);
  EXPECT_FALSE(selection.finish(board));
  EXPECT_EQ(cluesIn(board), run.fewest);
  EXPECT_TRUE(isOneOf(board, run.fewestBoards)) << "the put-back board is one of the fewest-clue attempts";
  EXPECT_TRUE(isSoundPuzzle(board));
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuAttemptBound,
                         ::testing::Values(BoundCase{"efficient_over_three_solutions", clueGenerator::efficient, 75},
                                           BoundCase{"simple_forty", clueGenerator::simple, 40},
                                           BoundCase{"efficient_default_bound", clueGenerator::efficient, 0}),
                         testing_support::ByName{});

// ---------------------------------------------------------------------------
// Many puzzles, each checked by the independent count: one completion, the
// clues taken from the generated solution, none of them spare, and the limit
// kept when reached.

struct PuzzleShard {
  std::string name;
  int limit;
  unsigned firstSeed;
  unsigned seeds;
};
void PrintTo(const PuzzleShard& c, std::ostream* os) { *os << c.name; }

std::vector<PuzzleShard> puzzleShards() {
  constexpr unsigned kSeeds = 1000;
  constexpr unsigned kPerShard = 50;
  std::vector<PuzzleShard> shards;
  for (const int limit : {50, 35, 28}) {
    for (unsigned first = 0; first < kSeeds; first += kPerShard) {
      shards.push_back({"limit" + std::to_string(limit) + "_seeds" + std::to_string(first) + "to" +
                            std::to_string(first + kPerShard - 1),
                        limit, first, kPerShard});
    }
  }
  return shards;
}

class SudokuUniquePuzzles : public ::testing::TestWithParam<PuzzleShard> {};

TEST_P(SudokuUniquePuzzles, HaveOneCompletionWithinTheLimit) {
  const PuzzleShard& shard = GetParam();
  const clueGenerator type =
      sudoku::resolveAutomatic(clueGenerator::automatic, shard.limit, sudoku::kSimpleClueGeneratorMinClues);
  for (unsigned seed = shard.firstSeed; seed < shard.firstSeed + shard.seeds; ++seed) {
    std::mt19937 engine(seed);
    const sudoku::IntDraw draw = seededDraw(engine);
    Board board;
    sudoku::generate(board, draw);
    const Grid generated = solutionOf(board);
    sudoku::ClueSelection selection(type, shard.limit);
    while (!selection.done(board)) selection.attempt(board, draw);
    const bool reached = selection.finish(board);

    ASSERT_TRUE(isSoundPuzzle(board)) << "seed " << seed;
    EXPECT_TRUE(everyClueIsNeeded(board)) << "seed " << seed;
    // Only the efficient strategy redraws the solution, from its 30th attempt.
    if (type == clueGenerator::simple || selection.attempts() < sudoku::ClueSelection::kAttemptsPerSolution) {
      EXPECT_EQ(solutionOf(board), generated) << "seed " << seed;
    }
    if (reached) {
      EXPECT_LE(cluesIn(board), shard.limit) << "seed " << seed;
    } else {
      EXPECT_EQ(selection.attempts(), 1000) << "seed " << seed;
      EXPECT_GT(cluesIn(board), shard.limit) << "seed " << seed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SudokuUniquePuzzles, ::testing::ValuesIn(puzzleShards()), testing_support::ByName{});

// ---------------------------------------------------------------------------
// The limit as the slider sets it, as stored, read back and coloured.

struct LimitCase {
  const char* name;
  float slider;
  int stored;
  int limit;
  float red;
  float green;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SudokuClueLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SudokuClueLimit, SliderStoreAndHandleColour) {
  const LimitCase& c = GetParam();
  EXPECT_EQ(sudoku::storedFromSlider(c.slider), c.stored);
  EXPECT_EQ(sudoku::limitFromStored(c.stored), c.limit);
  const sudoku::Rgba colour = sudoku::handleColour(c.limit);
  EXPECT_EQ(colour.red, c.red);
  EXPECT_EQ(colour.green, c.green);
  EXPECT_EQ(colour.blue, 0.2f);
  EXPECT_EQ(colour.alpha, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuClueLimit,
                         ::testing::Values(LimitCase{"truncates", 37.9f, 37, 37, 0.63f, 37.0f / 130.0f},
                                           LimitCase{"stored_zero_reads_as_the_default", 0.0f, 0, 50, 0.5f, 5.0f / 13.0f},
                                           LimitCase{"below_one_truncates_to_zero", 0.99f, 0, 50, 0.5f, 5.0f / 13.0f},
                                           LimitCase{"the_default", 50.0f, 50, 50, 0.5f, 5.0f / 13.0f},
                                           LimitCase{"slider_minimum", 17.0f, 17, 17, 0.83f, 17.0f / 130.0f},
                                           LimitCase{"just_below_the_maximum", 80.999f, 80, 80, 0.2f, 8.0f / 13.0f},
                                           LimitCase{"slider_maximum", 81.0f, 81, 81, 0.19f, 81.0f / 130.0f},
                                           LimitCase{"a_count_below_zero_reads_as_the_slider_minimum", -1.0f, -1, 17,
                                                     0.83f, 17.0f / 130.0f}),
                         testing_support::ByName{});


}  // namespace
