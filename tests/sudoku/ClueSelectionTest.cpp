#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "IndependentCount.h"
#include "sudoku/ClueLimit.h"
#include "sudoku/ClueSelection.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/cell.h"

namespace {

using sudoku::cell;
using sudoku::clueGenerator;
using sudoku_testing::Board;
using sudoku_testing::boxMajor;
using sudoku_testing::cluesIn;
using sudoku_testing::cluesOf;
using sudoku_testing::columnOf;
using sudoku_testing::Completions;
using sudoku_testing::everyClueIsNeeded;
using sudoku_testing::Grid;
using sudoku_testing::isSoundPuzzle;
using sudoku_testing::rowMajor;
using sudoku_testing::rowOf;
using sudoku_testing::solutionOf;
using Square = std::pair<int, int>;  // grid row, grid column

// The four-iterator form of std::equal compares lengths too, so boards of different sizes are
// unequal rather than read past the end.
bool sameBoard(const Board& a, const Board& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const cell& x, const cell& y) {
    return x.label == y.label && x.solution == y.solution && x.clue == y.clue && x.gridIndex == y.gridIndex;
  });
}

// max is exclusive for the caller but inclusive in uniform_int_distribution, hence max - 1; max
// must be greater than min. The result holds a reference, so engine must outlive it, and several
// draws made from one engine continue one sequence. The values for a seed can differ between
// standard libraries.
sudoku::IntDraw seededDraw(std::mt19937& engine) {
  return [&engine](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(engine); };
}

// A solved grid whose rows 0 and 3 hold 6 7 / 7 6 at columns 3 and 4: a
// rectangle over two boxes whose digits can swap.
const char* const kSolved[9] = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                "713924856", "961537284", "287419635", "345286179"};
const std::vector<Square> kRectangle = {{0, 3}, {0, 4}, {3, 3}, {3, 4}};

// Each digit is stored as both label and solution and every cell is a clue, with the box i / 9 as
// gridIndex.
Board solvedBoard() {
  Board board(sudoku::kCells);
  for (int i = 0; i < sudoku::kCells; ++i) {
    const int digit = kSolved[rowOf(i)][columnOf(i)] - '0';
    board[i] = cell{digit, digit, true, i / 9};
  }
  return board;
}

// The solution stays in place, so a removed cell can still be compared or restored. Flag and label
// are cleared together, which is the state isSoundPuzzle expects of an empty cell.
void leaveOut(Board& board, const std::vector<Square>& squares) {
  for (const auto& [row, column] : squares) {
    board[boxMajor(row, column)].clue = false;
    board[boxMajor(row, column)].label = 0;
  }
}

// The count the checks below rely on, on boards whose answer is known.
TEST(SudokuIndependentCount, SeesOneTwoOrMoreCompletions) {
  Board board = solvedBoard();
  // These two squares share no row, column or box, so the eight other digits of each row settle
  // them.
  leaveOut(board, {{4, 4}, {8, 0}});
  Completions one(cluesOf(board), 2);
  EXPECT_EQ(one.count(), 1);
  EXPECT_EQ(one.first(), solutionOf(board));
  board = solvedBoard();
  leaveOut(board, kRectangle);
  // The limit of 10 leaves room above 2, so the answer is the full number of completions and not a
  // cut-off.
  EXPECT_EQ(Completions(cluesOf(board), 10).count(), 2);
  board[boxMajor(0, 0)].solution = 3;  // 3 is already in row 0
  EXPECT_EQ(Completions(cluesOf(board), 2).count(), 0);
  // An empty grid has far more than 5 completions, so this shows the search stopping at its limit.
  EXPECT_EQ(Completions(Grid{}, 5).count(), 5);
}

// ---------------------------------------------------------------------------
// The clues around a cell.

struct SurroundingCase {
  const char* name;
  void (*setup)(Board&);
  Square square;
  // Row, column and box are tallied separately, so the cell itself counts three times and a
  // neighbour sharing row and box counts twice. A full board gives 9 + 9 + 9 = 27.
  int expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the bytes of the struct.
void PrintTo(const SurroundingCase& c, std::ostream* os) { *os << c.name; }

class SudokuSurrounding : public ::testing::TestWithParam<SurroundingCase> {};

TEST_P(SudokuSurrounding, CountsTheCluesOfTheRowColumnAndBox) {
  const SurroundingCase& c = GetParam();
  Board board = solvedBoard();
  c.setup(board);
  EXPECT_EQ(sudoku::surroundingClueCount(board, boxMajor(c.square.first, c.square.second)), c.expected);
}

// (4, 5) shares row and box with (4, 4), so leaving it out gives 27 - 2 = 25, while (4, 0) shares
// only the row and gives 26. Clearing the clue flags alone must bring the count to 0, so labels
// cannot be what is counted.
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
  // The label becomes a different digit from 1 to 9: a solution of 5 shows 6, and 9 shows 1. The
  // function therefore has to write the label in both outcomes, 0 when the removal stands and the
  // solution when it is undone.
  board[tried].label = 1 + board[tried].solution % 9;  // whatever it showed before
  Board expected = board;
  expected[tried].clue = !c.stands;
  expected[tried].label = c.stands ? 0 : expected[tried].solution;

  EXPECT_EQ(sudoku::checkForClue(board, tried), c.stands);
  EXPECT_TRUE(sameBoard(board, expected)) << "only the tried cell changes";
}

// With three corners of the rectangle out, the fourth still fixes them; without it 6 and 7 can
// swap, so it must stay. A whole row can go because each column keeps its other eight digits.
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

TEST(SudokuFirstRemoval, StandsWhateverTheCell) {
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
    // The call has just been recorded, so size 1 means the first draw. Answering 0 afterwards fits
    // any non-empty range that starts at 0.
    return asked.size() == 1 ? c.drawn : 0;
  };
  sudoku::generateClues(board, c.type, draw);
  EXPECT_FALSE(board[c.drawn].clue);
  EXPECT_EQ(board[c.drawn].label, 0);
  ASSERT_EQ(asked.size(), 81u) << "one draw per cell";
  // Four squares were cleared beforehand, yet the first range must span all 81 cells, so
  // generateClues has to turn every cell back into a clue before it draws.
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
  // Cells that are no longer clues now show a digit as well. The second run must neither be misled
  // by those labels nor leave them on empty cells, which isSoundPuzzle checks at the end.
  for (cell& each : board) each.label = each.solution;  // digits the player typed in

  // A square sharing both row and box with n is listed twice and n itself three times, 27 entries
  // in all. Counting the entries still held as clues gives the weighting that the
  // SudokuSurrounding cases expect.
  std::vector<int> peers[81];
  for (int n = 0; n < 81; ++n) {
    for (int m = 0; m < 81; ++m) {
      if (rowOf(m) == rowOf(n)) peers[n].push_back(m);
      if (columnOf(m) == columnOf(n)) peers[n].push_back(m);
      if (m / 9 == n / 9) peers[n].push_back(m);
    }
  }
  std::vector<bool> reference(81, true);
  // Untried cells in index order. Erasing keeps that order, so draw k can name the same cell here
  // as in generateClues.
  std::vector<int> left(81);
  for (int i = 0; i < 81; ++i) left[i] = i;
  // Takes one clue out of the reference and puts it back unless exactly one completion remains.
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
  // Runs inside generateClues while board is being changed, so it can compare the board with the
  // reference between draws. EXPECT is used because ASSERT needs a function that returns void.
  const sudoku::IntDraw draw = [&](int min, int max) {
    EXPECT_EQ(min, 0);
    std::vector<int> ties = left;
    if (c.type == clueGenerator::efficient) {
      // The next scores depend on which earlier removals stood, so both sides must agree before
      // each draw.
      EXPECT_TRUE(sameClues()) << "before draw " << order.size();
      auto score = [&](int n) {
        return std::count_if(peers[n].begin(), peers[n].end(), [&](int m) { return reference[m]; });
      };
      // The type is the one count_if returns, since std::max needs both arguments alike. An
      // untried cell is still a clue and counts itself three times, so the best score is at least
      // 3 while cells are left.
      std::ptrdiff_t best = 0;
      for (const int n : left) best = std::max(best, score(n));
      ties.clear();
      for (const int n : left) {
        if (score(n) == best) ties.push_back(n);
      }
    }
    EXPECT_EQ(max, static_cast<int>(ties.size())) << "draw " << order.size();
    // uniform_int_distribution needs a non-empty range, so after a mismatch 0 is returned and the
    // run goes on to report it.
    if (max <= 0 || ties.empty()) return 0;
    // The remainder keeps the answer inside the requested range even if ties is longer, and
    // changes nothing when the sizes agree. It can only lower k, so ties[k] stays valid.
    const int k = std::uniform_int_distribution<int>(0, static_cast<int>(ties.size()) - 1)(engine) % max;
    order.push_back(ties[k]);
    left.erase(std::find(left.begin(), left.end(), ties[k]));
    if (c.type == clueGenerator::efficient) tryOnReference(ties[k]);
    return k;
  };
  sudoku::generateClues(board, c.type, draw);
  ASSERT_EQ(order.size(), 81u);
  // Simple picks do not depend on earlier outcomes, so the removals can be replayed afterwards.
  // They must follow the drawn order, because an earlier removal can make a later clue necessary.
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

// Only automatic is resolved, and only a limit strictly below the minimum gives efficient: 29
// against 30 does, 30 against 30 does not. An explicit choice passes through whatever the numbers.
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
  // A generated board has 81 clues, so these limits are met from the start, and finish() must
  // return true without touching a cell.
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
    // The first removal from a full board always stands, so one attempt leaves at most 80 clues
    // with either strategy.
    sudoku::ClueSelection selection(type, 80);
    EXPECT_FALSE(selection.done(board));
    selection.attempt(board, seededDraw(engine));
    EXPECT_TRUE(selection.done(board));
    EXPECT_TRUE(selection.finish(board));
    EXPECT_EQ(selection.attempts(), 1);
    EXPECT_TRUE(isSoundPuzzle(board));
  }
}

struct SolutionsCase {
  const char* name;
  clueGenerator type;
  bool redraws;
};
void PrintTo(const SolutionsCase& c, std::ostream* os) { *os << c.name; }

class SudokuSolutions : public ::testing::TestWithParam<SolutionsCase> {};

// The limit 17 is never reached, so the search runs to its bound; a large one
// here lets efficient run out of moves on a solution more than once.
TEST_P(SudokuSolutions, OnlyEfficientDrawsNewOnesAndCountsThem) {
  const SolutionsCase& c = GetParam();
  std::mt19937 engine(30);
  Board board;
  sudoku::generate(board, seededDraw(engine));
  sudoku::ClueSelection selection(c.type, 17, sudoku::ClueSelection::kMaxAttempts, 20000);
  Grid solution = solutionOf(board);
  int drawn = 0;
  while (!selection.done(board)) {
    selection.attempt(board, seededDraw(engine));
    ASSERT_TRUE(isSoundPuzzle(board)) << "attempt " << selection.attempts();
    if (solutionOf(board) == solution) continue;
    solution = solutionOf(board);
    ++drawn;
  }
  EXPECT_EQ(selection.solutions(), 1 + drawn);
  EXPECT_EQ(drawn > 0, c.redraws) << drawn << " solutions drawn";
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuSolutions,
                         ::testing::Values(SolutionsCase{"efficient", clueGenerator::efficient, true},
                                           SolutionsCase{"simple", clueGenerator::simple, false}),
                         testing_support::ByName{});

// Runs attempts until done and notes every board that left the fewest clues.
struct AttemptLog {
  int attempts = 0;
  // Above the 81 clues a board can hold, so the first attempt always replaces it.
  int fewest = 82;
  // Ties are all kept, since finish() may put back any one of them.
  std::vector<Board> fewestBoards;
};

// Ends only when done() turns true. The board is then as the last attempt left it, which need not
// be the best one; finish() has to put that back.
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
  int maxAttempts;  // 0: the class's own bounds
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class SudokuAttemptBound : public ::testing::TestWithParam<BoundCase> {};

// A limit of 10 is out of reach: the attempts stop at a bound, of attempts or
// of search steps, and the one that left the fewest clues comes back,
// solution and all.
TEST_P(SudokuAttemptBound, AnUnreachableLimitPutsBackTheFewestClues) {
  const BoundCase& c = GetParam();
  std::mt19937 engine(10);
  Board board;
  sudoku::generate(board, seededDraw(engine));
  sudoku::ClueSelection selection = c.maxAttempts == 0 ? sudoku::ClueSelection(c.type, 10)
                                                       : sudoku::ClueSelection(c.type, 10, c.maxAttempts);
  const AttemptLog run = runUntilDone(selection, board, engine);
  EXPECT_EQ(selection.attempts(), run.attempts);
  if (c.maxAttempts == 0) {
    EXPECT_LT(run.attempts, sudoku::ClueSelection::kMaxAttempts);
    EXPECT_GE(selection.steps(), sudoku::ClueSelection::kMaxSteps) << "the search bound ends it";
  } else {
    EXPECT_EQ(run.attempts, c.maxAttempts);
    EXPECT_LT(selection.steps(), sudoku::ClueSelection::kMaxSteps) << "the attempts bound ends it";
  }
  EXPECT_FALSE(selection.finish(board));
  EXPECT_EQ(cluesIn(board), run.fewest);
  EXPECT_EQ(selection.clues(), run.fewest);
  EXPECT_TRUE(isOneOf(board, run.fewestBoards)) << "the put-back board is one of the fewest-clue attempts";
  EXPECT_TRUE(isSoundPuzzle(board));
  EXPECT_TRUE(everyClueIsNeeded(board));
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuAttemptBound,
                         ::testing::Values(BoundCase{"efficient_seventy_five", clueGenerator::efficient, 75},
                                           BoundCase{"simple_twenty", clueGenerator::simple, 20},
                                           BoundCase{"efficient_search_bound", clueGenerator::efficient, 0},
                                           BoundCase{"simple_search_bound", clueGenerator::simple, 0}),
                         testing_support::ByName{});

// ---------------------------------------------------------------------------
// Many puzzles, each checked by the independent count: one completion, the
// clues taken from the generated solution, none of them spare, and the limit
// kept when reached.

struct PuzzleShard {
  // An owning string, unlike the names of the other cases, because it is put together at run time.
  std::string name;
  int limit;
  unsigned firstSeed;
  unsigned seeds;
};
void PrintTo(const PuzzleShard& c, std::ostream* os) { *os << c.name; }

// 1000 / 50 = 20 shards for each of the three limits, 60 in all, with names such as
// limit35_seeds50to99. kSeeds must stay a multiple of kPerShard, or the last shard would run past
// it.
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
    if (selection.solutions() == 1) {
      EXPECT_EQ(solutionOf(board), generated) << "seed " << seed;
    }
    if (reached) {
      EXPECT_LE(cluesIn(board), shard.limit) << "seed " << seed;
    } else {
      EXPECT_GE(selection.steps(), sudoku::ClueSelection::kMaxSteps) << "seed " << seed;
      EXPECT_GT(cluesIn(board), shard.limit) << "seed " << seed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SudokuUniquePuzzles, ::testing::ValuesIn(puzzleShards()), testing_support::ByName{});

// ---------------------------------------------------------------------------
// Every limit of the slider with every strategy: one completion, the digits
// of the generated solution at the clues, every clue needed, and the limit
// kept where it is reached. 17 is never reached; 20 may be.

enum class Reach { never, maybe, always };

struct TableCase {
  std::string name;
  int limit;
  clueGenerator type;
  Reach reach;
  unsigned seed;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

std::vector<TableCase> tableCases() {
  const std::pair<int, Reach> limits[] = {{17, Reach::never},  {20, Reach::maybe},  {24, Reach::always},
                                          {30, Reach::always}, {50, Reach::always}, {81, Reach::always}};
  const std::pair<const char*, clueGenerator> types[] = {{"simple", clueGenerator::simple},
                                                         {"efficient", clueGenerator::efficient},
                                                         {"automatic", clueGenerator::automatic}};
  std::vector<TableCase> cases;
  for (const auto& [limit, reach] : limits) {
    for (const auto& [typeName, type] : types) {
      for (const unsigned seed : {1u, 2u, 3u}) {
        cases.push_back({"limit" + std::to_string(limit) + "_" + typeName + "_seed" + std::to_string(seed), limit, type,
                         reach, seed});
      }
    }
  }
  return cases;
}

class SudokuSelectionTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(SudokuSelectionTable, GivesOneCompletionAndKeepsTheLimitWhereReached) {
  const TableCase& c = GetParam();
  const clueGenerator type = sudoku::resolveAutomatic(c.type, c.limit, sudoku::kSimpleClueGeneratorMinClues);
  std::mt19937 engine(c.seed);
  const sudoku::IntDraw draw = seededDraw(engine);
  Board board;
  sudoku::generate(board, draw);
  sudoku::ClueSelection selection(type, c.limit);
  while (!selection.done(board)) selection.attempt(board, draw);
  const bool reached = selection.finish(board);
  sudoku::showPuzzle(board);  // as the screen shows it

  ASSERT_TRUE(isSoundPuzzle(board));
  if (c.limit == sudoku::kCells) {
    EXPECT_EQ(selection.attempts(), 0);
    EXPECT_EQ(cluesIn(board), sudoku::kCells) << "a limit of 81 keeps every cell";
  } else {
    EXPECT_TRUE(everyClueIsNeeded(board));
    EXPECT_EQ(selection.clues(), cluesIn(board)) << "the best found is the one put back";
  }
  if (c.reach != Reach::maybe) {
    EXPECT_EQ(reached, c.reach == Reach::always);
  }
  if (reached) {
    EXPECT_LE(cluesIn(board), c.limit);
  } else {
    EXPECT_GT(cluesIn(board), c.limit);
    EXPECT_GE(selection.steps(), sudoku::ClueSelection::kMaxSteps) << "only the search bound ends it";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuSelectionTable, ::testing::ValuesIn(tableCases()), testing_support::ByName{});

// ---------------------------------------------------------------------------
// The same seed makes the same puzzles, attempt for attempt.

struct SeedCase {
  const char* name;
  clueGenerator type;
  int limit;
};
void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

class SudokuSeeds : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SudokuSeeds, TheSameSeedMakesTheSamePuzzle) {
  const SeedCase& c = GetParam();
  struct Run {
    std::vector<Board> boards;
    long steps = 0;
  };
  const auto runWith = [&c](unsigned seed) {
    std::mt19937 engine(seed);
    const sudoku::IntDraw draw = seededDraw(engine);
    Run run;
    Board board;
    sudoku::generate(board, draw);
    sudoku::ClueSelection selection(c.type, c.limit);
    while (!selection.done(board)) {
      selection.attempt(board, draw);
      run.boards.push_back(board);
    }
    selection.finish(board);
    run.boards.push_back(board);
    run.steps = selection.steps();
    return run;
  };
  const Run first = runWith(5);
  const Run again = runWith(5);
  ASSERT_EQ(first.boards.size(), again.boards.size());
  for (std::size_t k = 0; k < first.boards.size(); ++k) {
    EXPECT_TRUE(sameBoard(first.boards[k], again.boards[k])) << "attempt " << k + 1;
  }
  EXPECT_EQ(first.steps, again.steps);
  EXPECT_FALSE(sameBoard(first.boards.back(), runWith(6).boards.back())) << "another seed, another puzzle";
}

INSTANTIATE_TEST_SUITE_P(Cases, SudokuSeeds,
                         ::testing::Values(SeedCase{"simple_17", clueGenerator::simple, 17},
                                           SeedCase{"efficient_17", clueGenerator::efficient, 17},
                                           SeedCase{"simple_30", clueGenerator::simple, 30},
                                           SeedCase{"efficient_24", clueGenerator::efficient, 24}),
                         testing_support::ByName{});

// ---------------------------------------------------------------------------
// The screen runs a few attempts a frame: each one returns after a slice of
// search, every one leaves a puzzle to show, and the selection ends.

TEST(SudokuSlices, EachAttemptIsASliceAndTheSelectionEnds) {
  // Past a slice, an attempt finishes the search it is in and the pass that
  // follows a clue fewer; a few hundred steps cover both on these seeds.
  constexpr long kOverrun = 300;
  for (const unsigned seed : {11u, 12u, 13u}) {
    std::mt19937 engine(seed);
    const sudoku::IntDraw draw = seededDraw(engine);
    Board board;
    sudoku::generate(board, draw);
    sudoku::ClueSelection selection(clueGenerator::efficient, 17);
    long before = 0;
    while (!selection.done(board)) {
      ASSERT_LT(selection.attempts(), sudoku::ClueSelection::kMaxAttempts) << "seed " << seed;
      selection.attempt(board, draw);
      if (selection.attempts() > 1 && selection.solutions() == 1) {
        EXPECT_LE(selection.steps() - before, sudoku::ClueSelection::kStepsPerAttempt + kOverrun)
            << "seed " << seed << " attempt " << selection.attempts();
      }
      before = selection.steps();
      ASSERT_GE(cluesIn(board), selection.clues()) << "the best so far is never more";
      ASSERT_TRUE(isSoundPuzzle(board)) << "seed " << seed << " attempt " << selection.attempts();
    }
    EXPECT_FALSE(selection.finish(board));
    EXPECT_GT(selection.attempts(), 1) << "the search is spread over attempts";
  }
}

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

// The floats are compared exactly, so even a change in the order of the colour arithmetic can fail
// here by the last bit.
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
