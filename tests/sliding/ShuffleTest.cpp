// The sliding puzzle's shuffle and its rule for which arrangements can be
// solved. The rule is checked against solvers of our own that know nothing
// of it: a breadth-first search of every 3 × 3 board, and for larger boards
// a solver that places the tiles row by row and then column by column.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sliding/Board.h"
#include "sliding/Shuffle.h"

namespace {

using sliding::Board;
using sliding::IntDraw;
using sliding::StartSlots;

IntDraw seeded(std::mt19937& rng) {
  return [&rng](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(rng); };
}

// A draw that answers from a script, recording the ranges it was asked for.
// Past the script it draws at random, so that a shuffle which keeps drawing
// still ends, and fails on the count of draws instead of hanging.
struct ScriptedDraw {
  std::vector<int> answers;
  std::vector<std::pair<int, int>> asked;
  std::mt19937 rest{7};
  IntDraw draw() {
    return [this](int min, int max) {
      const std::size_t next = asked.size();
      asked.emplace_back(min, max);
      return next < answers.size() ? answers[next] : std::uniform_int_distribution<int>(min, max - 1)(rest);
    };
  }
};

StartSlots solvedStart(int size) {
  StartSlots start(static_cast<std::size_t>(size * size - 1));
  std::iota(start.begin(), start.end(), 0);
  return start;
}

// Tile per slot, 0 on the free one.
std::vector<int> tilesOn(int size, const StartSlots& start) {
  std::vector<int> tiles(static_cast<std::size_t>(size * size), 0);
  for (std::size_t c = 0; c < start.size(); ++c) tiles.at(static_cast<std::size_t>(start[c])) = static_cast<int>(c) + 1;
  return tiles;
}

bool isArrangementOf(int size, const StartSlots& start) {
  StartSlots sorted = start;
  std::sort(sorted.begin(), sorted.end());
  return sorted == solvedStart(size);
}

// The slots next to `slot`, rows never wrapping.
std::vector<int> neighbours(int size, int slot) {
  std::vector<int> next;
  const int row = slot / size;
  const int column = slot % size;
  if (column + 1 < size) next.push_back(slot + 1);
  if (column > 0) next.push_back(slot - 1);
  if (row + 1 < size) next.push_back(slot + size);
  if (row > 0) next.push_back(slot - size);
  return next;
}

// --- Every 3 × 3 board, searched from the solved one -------------------------

// For each of the 9! ways to lay tiles 0–8 (0 the free slot) on a 3 × 3
// board: unreached, home, or which slot's tile to slide into the free slot
// to come one move nearer home. Moves can be undone, so the boards reached
// from the solved one are exactly those that can be solved.
class EightPuzzle {
 public:
  static constexpr std::int8_t kUnreached = -1;
  static constexpr std::int8_t kHome = 9;

  static const EightPuzzle& instance() {
    static const EightPuzzle puzzle;
    return puzzle;
  }

  static int rank(const std::array<int, 9>& tiles) {
    static constexpr std::array<int, 9> kFactorial{40320, 5040, 720, 120, 24, 6, 2, 1, 1};
    int index = 0;
    unsigned seen = 0;
    for (std::size_t i = 0; i < 9; ++i) {
      const auto tile = static_cast<unsigned>(tiles[i]);
      const int smallerLeft = tiles[i] - std::popcount(seen & ((1u << tile) - 1));
      index += smallerLeft * kFactorial[i];
      seen |= 1u << tile;
    }
    return index;
  }

  std::int8_t towardHome(const std::array<int, 9>& tiles) const { return next_[static_cast<std::size_t>(rank(tiles))]; }
  int reached() const { return reached_; }

 private:
  EightPuzzle() : next_(362880, kUnreached) {
    std::array<int, 9> solved{1, 2, 3, 4, 5, 6, 7, 8, 0};
    next_[static_cast<std::size_t>(rank(solved))] = kHome;
    std::vector<std::vector<int>> next;
    for (int slot = 0; slot < 9; ++slot) next.push_back(neighbours(3, slot));
    std::vector<std::array<int, 9>> queue{solved};
    queue.reserve(181440);
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const std::array<int, 9> tiles = queue[head];
      const int free = static_cast<int>(std::find(tiles.begin(), tiles.end(), 0) - tiles.begin());
      for (const int from : next[static_cast<std::size_t>(free)]) {
        std::array<int, 9> after = tiles;
        std::swap(after[static_cast<std::size_t>(free)], after[static_cast<std::size_t>(from)]);
        std::int8_t& next = next_[static_cast<std::size_t>(rank(after))];
        if (next != kUnreached) continue;
        next = static_cast<std::int8_t>(free);  // the tile now there goes back to `from`, free again
        queue.push_back(after);
      }
    }
    reached_ = static_cast<int>(queue.size());
  }

  std::vector<std::int8_t> next_;
  int reached_ = 0;
};

std::array<int, 9> tiles3(const StartSlots& start) {
  const std::vector<int> tiles = tilesOn(3, start);
  std::array<int, 9> fixed{};
  std::copy(tiles.begin(), tiles.end(), fixed.begin());
  return fixed;
}

bool reachable3(const StartSlots& start) {
  return EightPuzzle::instance().towardHome(tiles3(start)) != EightPuzzle::kUnreached;
}

// Solves a 3 × 3 arrangement on the board by the searched moves.
void solveOnBoard3(const StartSlots& start) {
  const EightPuzzle& puzzle = EightPuzzle::instance();
  Board board(3, start);
  std::array<int, 9> tiles = tiles3(start);
  // No 3 × 3 board is more than 31 moves from home.
  for (int moves = 0; moves <= 31; ++moves) {
    const std::int8_t from = puzzle.towardHome(tiles);
    ASSERT_NE(from, EightPuzzle::kUnreached) << "cannot be solved";
    if (from == EightPuzzle::kHome) {
      EXPECT_TRUE(board.solved()) << "home after " << moves << " moves";
      return;
    }
    const int free = static_cast<int>(std::find(tiles.begin(), tiles.end(), 0) - tiles.begin());
    ASSERT_TRUE(board.move(from, free)) << "move " << moves << " from " << int{from} << " to " << free;
    std::swap(tiles[static_cast<std::size_t>(from)], tiles[static_cast<std::size_t>(free)]);
  }
  FAIL() << "not home after 31 moves";
}

// --- Larger boards, solved by placing tiles ----------------------------------

// Places tiles on their home slots, top rows first, each tile (or pair of
// tiles) brought home by a breadth-first search over where the tiles and the
// free slot stand, inside the slots not yet settled. The last two rows go
// column by column, and the last 2 × 2 block holds three tiles that can only
// cycle: it finishes exactly when the arrangement can be solved. The moves
// are made on the board; our own copy of the tiles checks it.
class PlacingSolver {
 public:
  PlacingSolver(int size, const StartSlots& start) : size_(size), board_(size, start), tiles_(tilesOn(size, start)) {}

  enum class Outcome { Solved, LastBlockStuck, Fault };

  Outcome solve() {
    const int n = size_;
    std::vector<bool> open(static_cast<std::size_t>(n * n), true);
    const auto home = [n](int row, int column) { return row * n + column; };
    const auto settle = [&](const std::vector<int>& slots) {
      if (!place(slots, open)) return false;
      for (const int slot : slots) open[static_cast<std::size_t>(slot)] = false;
      return true;
    };
    for (int row = 0; row + 2 < n; ++row) {
      for (int column = 0; column + 2 < n; ++column) {
        if (!settle({home(row, column)})) return Outcome::Fault;
      }
      if (!settle({home(row, n - 2), home(row, n - 1)})) return Outcome::Fault;
    }
    for (int column = 0; column + 2 < n; ++column) {
      if (!settle({home(n - 2, column), home(n - 1, column)})) return Outcome::Fault;
    }
    if (!place({home(n - 2, n - 2), home(n - 2, n - 1), home(n - 1, n - 2)}, open)) return Outcome::LastBlockStuck;
    for (int slot = 0; slot + 1 < n * n; ++slot) {
      if (tiles_[static_cast<std::size_t>(slot)] != slot + 1) return Outcome::Fault;
    }
    return Outcome::Solved;
  }

  const Board& board() const { return board_; }
  const std::vector<int>& tiles() const { return tiles_; }
  bool movesRefused() const { return refused_; }

 private:
  // Brings the tiles whose homes are `homes` (at most three) there, moving
  // only through open slots; false when no such moves exist.
  bool place(const std::vector<int>& homes, const std::vector<bool>& open) {
    using State = std::array<int, 4>;  // compact indices of the tiles, then the free slot
    std::vector<int> cellOf;           // compact index → slot
    std::vector<int> indexOf(open.size(), -1);
    for (std::size_t slot = 0; slot < open.size(); ++slot) {
      if (!open[slot]) continue;
      indexOf[slot] = static_cast<int>(cellOf.size());
      cellOf.push_back(static_cast<int>(slot));
    }
    const int cells = static_cast<int>(cellOf.size());
    std::vector<std::vector<int>> next(cellOf.size());  // open neighbours, compact
    for (std::size_t i = 0; i < cellOf.size(); ++i) {
      for (const int slot : neighbours(size_, cellOf[i])) {
        if (indexOf[static_cast<std::size_t>(slot)] >= 0) next[i].push_back(indexOf[static_cast<std::size_t>(slot)]);
      }
    }
    const std::size_t tracked = homes.size();
    const std::size_t freeAt = tracked;
    const auto encode = [&](const State& at) {
      int code = 0;
      for (std::size_t i = 0; i <= tracked; ++i) code = code * cells + at[i];
      return code;
    };
    const auto decode = [&](int code) {
      State at{};
      for (std::size_t i = tracked + 1; i-- > 0;) {
        at[i] = code % cells;
        code /= cells;
      }
      return at;
    };
    State at{};
    State goal{};
    for (std::size_t i = 0; i < tracked; ++i) {
      at[i] = indexOf[static_cast<std::size_t>(slotOf(homes[i] + 1))];
      goal[i] = indexOf[static_cast<std::size_t>(homes[i])];
      if (at[i] < 0 || goal[i] < 0) return false;
    }
    at[freeAt] = indexOf[static_cast<std::size_t>(slotOf(0))];
    if (at[freeAt] < 0) return false;

    int states = 1;
    for (std::size_t i = 0; i <= tracked; ++i) states *= cells;
    std::vector<int> previous(static_cast<std::size_t>(states), -1);
    const int start = encode(at);
    previous[static_cast<std::size_t>(start)] = start;
    std::vector<int> queue{start};
    int found = -1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const State now = decode(queue[head]);
      if (std::equal(goal.begin(), goal.begin() + static_cast<std::ptrdiff_t>(tracked), now.begin())) {
        found = queue[head];
        break;
      }
      for (const int index : next[static_cast<std::size_t>(now[freeAt])]) {
        State after = now;
        for (std::size_t i = 0; i < tracked; ++i) {
          if (after[i] == index) after[i] = now[freeAt];
        }
        after[freeAt] = index;
        const int code = encode(after);
        if (previous[static_cast<std::size_t>(code)] >= 0) continue;
        previous[static_cast<std::size_t>(code)] = queue[head];
        queue.push_back(code);
      }
    }
    if (found < 0) return false;

    std::vector<int> freePath;  // the free slot's path, backwards
    for (int code = found; code != start; code = previous[static_cast<std::size_t>(code)]) {
      freePath.push_back(cellOf[static_cast<std::size_t>(decode(code)[freeAt])]);
    }
    for (auto step = freePath.rbegin(); step != freePath.rend(); ++step) slide(*step);
    return true;
  }

  // Slides the tile on `from` into the free slot.
  void slide(int from) {
    const int free = slotOf(0);
    if (!board_.move(from, free)) refused_ = true;
    std::swap(tiles_[static_cast<std::size_t>(from)], tiles_[static_cast<std::size_t>(free)]);
  }

  int slotOf(int number) const {
    return static_cast<int>(std::find(tiles_.begin(), tiles_.end(), number) - tiles_.begin());
  }

  int size_;
  Board board_;
  std::vector<int> tiles_;
  bool refused_ = false;
};

PlacingSolver::Outcome solveByPlacing(int size, const StartSlots& start) {
  PlacingSolver solver(size, start);
  const PlacingSolver::Outcome outcome = solver.solve();
  EXPECT_NE(outcome, PlacingSolver::Outcome::Fault) << "the solver itself went wrong";
  EXPECT_FALSE(solver.movesRefused()) << "the board refused a move to its free neighbour";
  std::vector<int> onBoard;
  for (int slot = 0; slot < size * size; ++slot) onBoard.push_back(solver.board().tileAt(slot));
  EXPECT_EQ(onBoard, solver.tiles()) << "the board's tiles differ from the moves made";
  EXPECT_EQ(solver.board().solved(), outcome == PlacingSolver::Outcome::Solved);
  return outcome;
}

// The arrangement of the solved picture with tiles 1 and 2 exchanged.
StartSlots firstTwoExchanged(int size) {
  StartSlots start = solvedStart(size);
  std::swap(start[0], start[1]);
  return start;
}

// --- The draw ----------------------------------------------------------------

TEST(DrawStartSlots, EachDrawTakesOneOfTheEntriesLeft) {
  {
    SCOPED_TRACE("always the first");
    std::vector<std::pair<int, int>> asked;
    const IntDraw first = [&](int min, int max) {
      asked.emplace_back(min, max);
      return min;
    };
    EXPECT_EQ(sliding::drawStartSlots(9, first), (StartSlots{0, 1, 2, 3, 4, 5, 6, 7}));
    const std::vector<std::pair<int, int>> ranges{{0, 8}, {0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}};
    EXPECT_EQ(asked, ranges);
  }
  {
    SCOPED_TRACE("always the last");
    const IntDraw last = [](int, int max) { return max - 1; };
    EXPECT_EQ(sliding::drawStartSlots(9, last), (StartSlots{7, 6, 5, 4, 3, 2, 1, 0}));
  }
  {
    SCOPED_TRACE("a mixed script");
    // Entries 0,1,2,3,4: take [3] = 3, then [1] = 1 of 0,1,2,4, [2] = 4 of 0,2,4, [0] = 0, then 2.
    ScriptedDraw mixed{{3, 1, 2, 0, 0}, {}, std::mt19937(7)};
    EXPECT_EQ(sliding::drawStartSlots(6, mixed.draw()), (StartSlots{3, 1, 4, 0, 2}));
  }
  {
    SCOPED_TRACE("a board of one slot");
    ScriptedDraw none{{}, {}, std::mt19937(7)};
    EXPECT_TRUE(sliding::drawStartSlots(1, none.draw()).empty());
    EXPECT_TRUE(none.asked.empty());
  }
}

// --- The rule ----------------------------------------------------------------

TEST(Inversions, CountPairsInTheWrongOrder) {
  struct Case {
    std::vector<int> numbers;
    long long inversions;
  };
  const Case cases[] = {
      {{}, 0},           {{1}, 0},          {{1, 2, 3, 4}, 0},          {{2, 1, 3, 4}, 1},
      {{2, 3, 1}, 2},    {{3, 2, 1}, 3},    {{1, 3, 2, 5, 4}, 2},
      {{8, 7, 6, 5, 4, 3, 2, 1}, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.numbers));
    EXPECT_EQ(sliding::inversions(c.numbers), c.inversions);
  }
}

TEST(ReadingOrder, ReadsTheTilesSlotBySlotWithoutTheFreeOne) {
  // Tile 1 on slot 4, tile 2 on 0, tile 3 on 7 …
  EXPECT_EQ(sliding::readingOrder({4, 0, 7, 2, 5, 1, 6, 3}), (std::vector<int>{2, 6, 4, 8, 1, 5, 7, 3}));
  EXPECT_EQ(sliding::readingOrder(solvedStart(4)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // The free slot left out wherever it is.
  EXPECT_EQ(sliding::readingOrder({0, 3, 1}), (std::vector<int>{1, 3, 2}));
}

TEST(Solvable, TheFirstTwoTilesExchangedCannotBeSolved) {
  for (const int size : {3, 4, 5, 6}) {
    SCOPED_TRACE(::testing::Message() << "size " << size);
    const StartSlots start = firstTwoExchanged(size);
    EXPECT_EQ(sliding::inversions(sliding::readingOrder(start)), 1);
    EXPECT_FALSE(sliding::solvable(start));
    EXPECT_FALSE(sliding::alreadySolved(start));
    if (size == 3) {
      EXPECT_FALSE(reachable3(start));
    } else {
      EXPECT_EQ(solveByPlacing(size, start), PlacingSolver::Outcome::LastBlockStuck);
    }
  }
}

TEST(Solvable, OnlyTheSolvedArrangementIsAlreadySolved) {
  EXPECT_TRUE(sliding::alreadySolved(solvedStart(3)));
  EXPECT_TRUE(sliding::alreadySolved(solvedStart(5)));
  EXPECT_TRUE(sliding::solvable(solvedStart(4)));
  StartSlots lastTwo = solvedStart(3);
  std::swap(lastTwo[6], lastTwo[7]);
  EXPECT_FALSE(sliding::alreadySolved(lastTwo));
}

TEST(Solvable, AgreesWithTheSearchOnEveryThreeByThreeArrangement) {
  const EightPuzzle& puzzle = EightPuzzle::instance();
  ASSERT_EQ(puzzle.reached(), 181440) << "the search should reach half of the 9! boards";
  StartSlots start = solvedStart(3);
  int disagree = 0;
  int canSolve = 0;
  do {
    const bool reached = reachable3(start);
    canSolve += reached;
    if (sliding::solvable(start) != reached && ++disagree <= 5) {
      ADD_FAILURE() << ::testing::PrintToString(start) << (reached ? " can" : " cannot") << " be solved";
    }
  } while (std::next_permutation(start.begin(), start.end()));
  EXPECT_EQ(disagree, 0);
  EXPECT_EQ(canSolve, 20160) << "half of the 8! arrangements with the corner free";
}

TEST(Solvable, AgreesWithThePlacingSolverOnRandomLargerArrangements) {
  for (const int size : {4, 5, 6}) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(::testing::Message() << "size " << size << " seed " << seed);
      std::mt19937 rng(seed);
      const StartSlots start = sliding::drawStartSlots(size * size, seeded(rng));
      const PlacingSolver::Outcome outcome = solveByPlacing(size, start);
      EXPECT_EQ(sliding::solvable(start), outcome == PlacingSolver::Outcome::Solved) << ::testing::PrintToString(start);
    }
  }
}

// --- The shuffle -------------------------------------------------------------

TEST(Shuffle, DrawsAgainPastTheSolvedAndTheUnsolvableArrangements) {
  // First the solved picture, then tiles 3 and 4 exchanged (one inversion),
  // then tiles 1, 2 and 3 cycled (two).
  ScriptedDraw script{{0, 0, 0, 0, 0, 0, 0, 0, /**/ 0, 0, 1, 0, 0, 0, 0, 0, /**/ 1, 1, 0, 0, 0, 0, 0, 0}, {}, std::mt19937(7)};
  EXPECT_EQ(sliding::shuffle(3, script.draw()), (StartSlots{1, 2, 0, 3, 4, 5, 6, 7}));
  EXPECT_EQ(script.asked.size(), 24u) << "three arrangements drawn";
}

struct ShuffleRun {
  int size;
  unsigned seeds;
};

class Shuffles : public ::testing::TestWithParam<ShuffleRun> {};

TEST_P(Shuffles, AreUnsolvedArrangementsThatCanBeSolved) {
  const auto [size, seeds] = GetParam();
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    const StartSlots start = sliding::shuffle(size, seeded(rng));
    ASSERT_TRUE(isArrangementOf(size, start)) << ::testing::PrintToString(start);
    EXPECT_FALSE(sliding::alreadySolved(start));
    EXPECT_EQ(Board(size, start).tileAt(size * size - 1), 0) << "the corner starts free";
    if (size == 3) {
      solveOnBoard3(start);
    } else {
      EXPECT_EQ(solveByPlacing(size, start), PlacingSolver::Outcome::Solved) << ::testing::PrintToString(start);
    }
    if (::testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shuffle, Shuffles,
                         ::testing::Values(ShuffleRun{3, 300}, ShuffleRun{4, 40}, ShuffleRun{5, 25}, ShuffleRun{6, 15}),
                         [](const ::testing::TestParamInfo<ShuffleRun>& info) {
                           return "size" + std::to_string(info.param.size);
                         });

TEST(Shuffle, EveryTileReachesEverySlot) {
  std::mt19937 rng(2024);
  const IntDraw draw = seeded(rng);
  std::array<std::array<int, 8>, 8> seen{};  // [tile − 1][slot]
  for (int i = 0; i < 2000; ++i) {
    const StartSlots start = sliding::shuffle(3, draw);
    ASSERT_EQ(start.size(), 8u);
    for (std::size_t c = 0; c < 8; ++c) ++seen[c].at(static_cast<std::size_t>(start[c]));
  }
  for (std::size_t tile = 0; tile < 8; ++tile) {
    for (std::size_t slot = 0; slot < 8; ++slot) {
      EXPECT_GT(seen[tile][slot], 0) << "tile " << tile + 1 << " never starts on slot " << slot;
    }
  }
}

}  // namespace
