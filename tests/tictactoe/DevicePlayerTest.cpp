// The computer player of tic-tac-toe: checked over every game a human can
// play against it, with every value its random draw can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "tictactoe/DevicePlayer.h"
#include "tictactoe/Lines.h"

namespace {

using tictactoe::CellStates;
using tictactoe::IntDraw;

// Players are numbered 1 and 2, so subtracting from 3 swaps them: 3 - 1 = 2 and 3 - 2 = 1.
int other(int player) { return 3 - player; }

// Our own lines and game values, so the computer is judged by a referee
// that shares none of its code.
constexpr std::array<std::array<int, 3>, 8> kAllLines{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
}};

// Gives the player who holds a complete line, or 0 if there is none. The test for a non-zero first
// cell keeps three empty cells from counting as a line.
int lineOwner(const CellStates& cells) {
  for (const auto& line : kAllLines) {
    const int first = cells[static_cast<std::size_t>(line[0])];
    if (first != 0 && cells[static_cast<std::size_t>(line[1])] == first && cells[static_cast<std::size_t>(line[2])] == first) {
      return first;
    }
  }
  return 0;
}

bool full(const CellStates& cells) { return std::count(cells.begin(), cells.end(), 0) == 0; }

// Reads the board as a base-3 number with cell 0 as the highest digit, so each position has its
// own code from 0 to 19682. A lone 1 in cell 7 gives 3; a lone 2 in cell 8 gives 2.
int code(const CellStates& cells) {
  int value = 0;
  for (const int cell : cells) value = value * 3 + cell;
  return value;
}

// What `toMove` can force, 1 win, 0 draw, −1 loss, remembered per position.
class Referee {
 public:
  int value(const CellStates& cells, int toMove) {
    // Each position has two slots, one for either player to move: the empty board has code 0 and
    // uses slot 0 for player one and slot 1 for player two. The reference stays valid through the
    // recursion below because memo_ never changes size.
    std::int8_t& known = memo_[static_cast<std::size_t>(code(cells) * 2 + toMove - 1)];
    if (known != kUnknown) return known;
    int best;
    // Lines are looked at before fullness, since the ninth move can both fill the board and win.
    if (const int owner = lineOwner(cells); owner != 0) {
      best = owner == toMove ? 1 : -1;
    } else if (full(cells)) {
      best = 0;
    } else {
      best = -1;
      for (std::size_t i = 0; i < 9; ++i) {
        if (cells[i] != 0) continue;
        CellStates after = cells;
        after[i] = toMove;
        // A position is worth to one player the negative of what it is worth to the other, so a
        // reply that leaves the opponent at -1 counts as 1 here.
        best = std::max(best, -value(after, other(toMove)));
      }
    }
    known = static_cast<std::int8_t>(best);
    return best;
  }

 private:
  // Lies outside the real values -1, 0 and 1, so it cannot be mistaken for a remembered result.
  static constexpr std::int8_t kUnknown = 2;
  // 19683 is 3 to the power 9, the number of ways to fill nine cells with three states.
  std::vector<std::int8_t> memo_ = std::vector<std::int8_t>(19683 * 2, kUnknown);
};

// One referee serves all the tests, so a position worked out once is not searched again.
Referee& referee() {
  static Referee shared;
  return shared;
}

// Every move the computer can make here, trying every sequence of values
// its draws can return.
std::set<int> everyChoice(const CellStates& cells, int me) {
  std::set<int> moves;
  std::vector<int> script;
  for (;;) {
    std::vector<std::pair<int, int>> asked;  // (value given, end of range)
    const IntDraw draw = [&](int min, int max) {
      EXPECT_LT(min, max) << "an empty range";
      // Follows the script while it lasts and gives the lowest value to any draw beyond it, so a
      // run may ask for more draws than the run before.
      const int value = asked.size() < script.size() ? script[asked.size()] : min;
      asked.emplace_back(value, max);
      return value;
    };
    moves.insert(tictactoe::chooseMove(cells, me, draw));
    // The next sequence: bump the last draw that has values left.
    while (!asked.empty() && asked.back().first + 1 >= asked.back().second) asked.pop_back();
    // Every draw has reached the end of its range, so all sequences are done. A choice made
    // without drawing ends here after a single pass.
    if (asked.empty()) return moves;
    script.clear();
    for (const auto& [value, end] : asked) script.push_back(value);
    // With two draws over 0 to 1 and 0 to 2, the runs give (0,0), (0,1), (0,2); then the second
    // draw is dropped and the first is bumped, so the next run starts from the script (1).
    ++script.back();
  }
}

CellStates board(const char* picture) {
  // Rows top to bottom: 'X' player one, 'O' player two, anything else empty.
  CellStates cells{};
  // Reads nine characters without checking the length, so a picture must not be shorter.
  for (std::size_t i = 0; i < 9; ++i) cells[i] = picture[i] == 'X' ? 1 : picture[i] == 'O' ? 2 : 0;
  return cells;
}

// Plays every game from `cells` with the human trying every free cell and
// the computer every choice its draws allow.
class EveryGame {
 public:
  explicit EveryGame(int computer) : computer_(computer) {}

  void play(const CellStates& cells, int toMove) {
    if (const int owner = lineOwner(cells); owner != 0) {
      if (owner != computer_) {
        ++losses_;
        // Every loss is counted, but only the first three are described, to keep a broken player's
        // output readable.
        if (losses_ <= 3) ADD_FAILURE() << "the computer lost: " << ::testing::PrintToString(cells);
      }
      return;
    }
    if (full(cells)) return;
    // The code leaves out whose turn it is. That is enough within one run from a fixed starter,
    // where the number of marks already tells who moves next.
    if (!seen_.insert(code(cells)).second) return;
    if (toMove != computer_) {
      for (std::size_t i = 0; i < 9; ++i) {
        if (cells[i] != 0) continue;
        CellStates after = cells;
        after[i] = toMove;
        play(after, computer_);
      }
      return;
    }
    // What the computer could force before moving; a sound move must leave exactly this value.
    const int before = referee().value(cells, computer_);
    for (const int move : everyChoice(cells, computer_)) {
      if (move < 0 || move >= 9 || cells[static_cast<std::size_t>(move)] != 0) {
        ADD_FAILURE() << "cell " << move << " chosen on " << ::testing::PrintToString(cells);
        continue;
      }
      CellStates after = cells;
      after[static_cast<std::size_t>(move)] = computer_;
      // The value after the move is the opponent's, so it is negated before comparing. worse_ goes
      // up only when the two differ, and only the first three such moves are described.
      if (-referee().value(after, other(computer_)) != before && ++worse_ <= 3) {
        ADD_FAILURE() << "cell " << move << " gives up what could be forced on " << ::testing::PrintToString(cells);
      }
      if (cells == CellStates{}) openings_.insert(move);
      play(after, other(computer_));
    }
  }

  int losses() const { return losses_; }
  int worse() const { return worse_; }
  const std::set<int>& openings() const { return openings_; }

 private:
  int computer_;
  std::set<int> seen_;
  std::set<int> openings_;
  int losses_ = 0;
  int worse_ = 0;
};

TEST(DevicePlayer, NeverLosesMovingFirst) {
  EveryGame games(1);
  games.play(CellStates{}, 1);
  EXPECT_EQ(games.losses(), 0);
  EXPECT_EQ(games.worse(), 0);
  // Every opening keeps the draw, so the draw may pick any of them.
  EXPECT_EQ(games.openings(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(DevicePlayer, NeverLosesMovingSecond) {
  EveryGame games(2);
  games.play(CellStates{}, 1);
  EXPECT_EQ(games.losses(), 0);
  EXPECT_EQ(games.worse(), 0);
}

struct MoveCase {
  const char* why;
  const char* picture;
  int me;
  std::set<int> moves;  // every move the computer may make
};

// The sets are compared whole, so a good move that the computer can never pick fails a case just
// as a bad move does.
TEST(DevicePlayer, TakesAWinAndOtherwiseBlocksASingleThreat) {
  const MoveCase cases[] = {
      {"wins along row 0", "XX.OO....", 1, {2}},
      {"wins rather than block", "OO..XX.X.", 2, {2}},
      {"wins down column 2, not the block at 7", ".OX.OX...", 1, {8}},
      {"either of two wins", "XX.X.O.OO", 1, {2, 6}},
      {"either of two diagonal wins", "OXOXOX.X.", 2, {6, 8}},
      {"blocks row 0", "OO..X...X", 1, {2}},
      {"blocks the anti-diagonal", "X.O.O..X.", 1, {6}},
      {"blocks column 1 as player two", ".X..X.O..", 2, {7}},
      {"blocks the diagonal as player two", "X.O.X....", 2, {8}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.why << ": " << c.picture);
    EXPECT_EQ(everyChoice(board(c.picture), c.me), c.moves);
  }
}

TEST(DevicePlayer, AFullBoardHasNoMove) {
  // X O X / X O O / O X X
  bool drew = false;
  const IntDraw draw = [&](int min, int) {
    drew = true;
    return min;
  };
  EXPECT_EQ(tictactoe::chooseMove(board("XOXXOOOXX"), 1, draw), -1);
  EXPECT_EQ(tictactoe::chooseMove(board("XOXXOOOXX"), 2, draw), -1);
  // There is no free cell to choose from, so no random value may be asked for either.
  EXPECT_FALSE(drew);
}

// Results are seen from the side of the player to move, which is why "XX.OO...." is 1 for both:
// whoever moves completes their own row. The referee checks every row of the table too, so a wrong
// expectation shows up as well as a wrong answer.
TEST(DevicePlayer, ForcedResults) {
  struct Case {
    const char* why;
    const char* picture;
    int toMove;
    int result;
  };
  const Case cases[] = {
      {"the empty board is a draw", ".........", 1, 0},
      {"the empty board is a draw for player two too", ".........", 2, 0},
      {"player one's line, player two to move", "XXXOO....", 2, -1},
      {"player one's line, player one to move", "XXXOO....", 1, 1},
      {"player two's line, player one to move", "O..XO.XXO", 1, -1},
      {"player two's line, player two to move", "O..XO.XXO", 2, 1},
      {"a full board without a line", "XOXXOOOXX", 1, 0},
      {"a full board without a line, player two", "XOXXOOOXX", 2, 0},
      {"a full board won on the last move", "XXXOOXXOO", 2, -1},
      {"a win at once", "XX.OO....", 1, 1},
      {"a win at once for player two", "XX.OO....", 2, 1},
      {"two threats cannot both be blocked", "XX.XO...O", 2, -1},
      {"a fork to stop by an edge", "X...O...X", 2, 0},
      {"a corner answered on an edge", "XO.......", 1, 1},
      {"a corner answered in the far corner", "X.......O", 1, 1},
      {"a corner answered in the centre", "X...O....", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.why << ": " << c.picture);
    EXPECT_EQ(tictactoe::forcedResult(board(c.picture), c.toMove), c.result);
    EXPECT_EQ(referee().value(board(c.picture), c.toMove), c.result) << "the referee disagrees";
  }
}

}  // namespace
