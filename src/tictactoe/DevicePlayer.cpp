/*
 * Chooses the computer's move in stages: complete a line of its own, block a lone threat, or else
 * search the rest of the game and draw among the moves with the best forced result. checkCells
 * judges the positions, and Outcomes remembers what the search has found. Each call builds its own
 * table, so nothing carries over between moves.
 */
#include "tictactoe/DevicePlayer.h"

#include <algorithm>
#include <vector>

namespace tictactoe {

namespace {

int other(int player) { return player == 1 ? 2 : 1; }

std::vector<int> emptyCells(const CellStates& cells) {
  std::vector<int> free;
  for (int i = 0; i < 9; ++i) {
    if (cells[static_cast<std::size_t>(i)] == 0) free.push_back(i);
  }
  return free;
}

CellStates with(CellStates cells, int index, int player) {
  cells[static_cast<std::size_t>(index)] = player;
  return cells;
}

// The cells where `player` completes a line at once.
std::vector<int> winningCells(const CellStates& cells, int player) {
  std::vector<int> wins;
  for (const int i : emptyCells(cells)) {
    const Outcome outcome = checkCells(with(cells, i, player));
    if (outcome.result == Result::Won && outcome.winner == player) wins.push_back(i);
  }
  return wins;
}

// What the player to move can force, by position: the board in base 3. The
// whole game has fewer than 6000 positions, so each is worked out once.
class Outcomes {
 public:
  // The key leaves out who is to move, so one table must serve one game only, where the number of
  // marks settles the turn. Keys run from 0 to 3^9 - 1 = 19682.
  int of(const CellStates& cells, int toMove) {
    int key = 0;
    for (const int state : cells) key = key * 3 + state;
    // This reference is held across the recursion in work(), which is fine because the table is
    // never resized.
    signed char& known = table_[static_cast<std::size_t>(key)];
    if (known == kUnknown) known = static_cast<signed char>(work(cells, toMove));
    return known;
  }

 private:
  static constexpr signed char kUnknown = 2;

  int work(const CellStates& cells, int toMove) {
    const Outcome outcome = checkCells(cells);
    if (outcome.result == Result::Won) return outcome.winner == toMove ? 1 : -1;
    if (outcome.result == Result::Draw) return 0;
    int best = -1;
    for (const int i : emptyCells(cells)) {
      // The opponent's result is negated: a position worth -1 to them is worth 1 here.
      best = std::max(best, -of(with(cells, i, toMove), other(toMove)));
      if (best == 1) break;
    }
    return best;
  }

  std::vector<signed char> table_ = std::vector<signed char>(19683, kUnknown);
};

// Needs at least one choice. A single choice is returned without using up a random number.
int pick(const std::vector<int>& choices, const IntDraw& draw) {
  if (choices.size() == 1) return choices.front();
  return choices.at(static_cast<std::size_t>(draw(0, static_cast<int>(choices.size()))));
}

}  // namespace

int forcedResult(const CellStates& cells, int toMove) { return Outcomes().of(cells, toMove); }

int chooseMove(const CellStates& cells, int me, const IntDraw& draw) {
  const std::vector<int> free = emptyCells(cells);
  if (free.empty()) return -1;
  if (const std::vector<int> wins = winningCells(cells, me); !wins.empty()) return pick(wins, draw);
  const std::vector<int> threats = winningCells(cells, other(me));
  // Two threats cannot both be blocked; blocking one still beats giving up.
  if (threats.size() == 1) return threats.front();
  const std::vector<int>& candidates = threats.empty() ? free : threats;
  Outcomes outcomes;
  // Below the lowest possible value, -1, so the first candidate is taken even when each move
  // loses.
  int best = -2;
  std::vector<int> bestMoves;
  for (const int i : candidates) {
    const int value = -outcomes.of(with(cells, i, me), other(me));
    if (value > best) {
      best = value;
      bestMoves.clear();
    }
    if (value == best) bestMoves.push_back(i);
  }
  return pick(bestMoves, draw);
}

}  // namespace tictactoe
