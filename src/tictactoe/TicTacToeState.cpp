#include "tictactoe/TicTacToeState.h"

#include <algorithm>
#include <cmath>

namespace tictactoe {

namespace {

int other(int player) { return player == 1 ? 2 : 1; }

int marksOf(const CellStates& cells, int player) {
  return static_cast<int>(std::count(cells.begin(), cells.end(), player));
}

bool empty(const CellStates& cells) { return marksOf(cells, 0) == static_cast<int>(cells.size()); }

// The winner's last mark made every complete line: with one of the winner's
// marks taken back, no line is left.
bool wonByOneMark(const CellStates& cells, int winner) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] != winner) continue;
    CellStates before = cells;
    before[i] = 0;
    if (checkCells(before).result == Result::Playing) return true;
  }
  return false;
}

// Against the computer it plays player two, or player one once it opened;
// two people have no computer to name.
bool computerFits(const TicTacToeState& state) {
  return state.computer == 2 || (state.onePlayer && state.computer == 1);
}

}  // namespace

bool legal(const TicTacToeState& state, TicTacToeMove move) {
  if (state.over || move.cell < 0 || move.cell >= static_cast<int>(state.cells.size())) return false;
  return state.cells[static_cast<std::size_t>(move.cell)] == 0;
}

bool apply(TicTacToeState& state, TicTacToeMove move) {
  if (!legal(state, move)) return false;
  state.cells[static_cast<std::size_t>(move.cell)] = state.toMove;
  state.toMove = other(state.toMove);
  state.over = outcome(state).result != Result::Playing;
  return true;
}

Outcome outcome(const TicTacToeState& state) { return checkCells(state.cells); }

bool computerToMove(const TicTacToeState& state) {
  return state.onePlayer && !state.over && state.toMove == state.computer;
}

bool letComputerOpen(TicTacToeState& state) {
  if (!state.onePlayer || state.over || state.computer != 2 || !empty(state.cells)) return false;
  state.computer = 1;
  return true;
}

bool clockRunning(const TicTacToeState& state) { return !state.over && !empty(state.cells); }

void tick(TicTacToeState& state, double seconds) {
  if (clockRunning(state) && seconds > 0 && std::isfinite(seconds)) state.seconds += seconds;
}

bool reachable(const TicTacToeState& state) {
  const auto mark = [](int cell) { return cell >= 0 && cell <= 2; };
  if (!std::all_of(state.cells.begin(), state.cells.end(), mark)) return false;
  const int ones = marksOf(state.cells, 1);
  const int twos = marksOf(state.cells, 2);
  if (ones != twos && ones != twos + 1) return false;
  if (state.toMove != (ones == twos ? 1 : 2) || !computerFits(state)) return false;
  // Also refuses NaN, which compares false with everything.
  if (!(state.seconds >= 0) || !std::isfinite(state.seconds)) return false;
  if (ones == 0 && state.seconds != 0) return false;
  const Outcome result = outcome(state);
  if (state.over != (result.result != Result::Playing)) return false;
  if (result.result != Result::Won) return true;
  // No mark comes after the end: the winner made the last one, and with it every line.
  return result.winner == other(state.toMove) && wonByOneMark(state.cells, result.winner);
}

}  // namespace tictactoe
