#pragma once

#include "tictactoe/Lines.h"

namespace tictactoe {

// A mark on a cell, 3 × row + column, for the player to move.
struct TicTacToeMove {
  int cell = 0;
  friend bool operator==(const TicTacToeMove&, const TicTacToeMove&) = default;
};

// A game in play: the marks, whose turn it is, who plays and how long they
// have played. The computer, when there is one, plays player two unless it
// opened the game, and then player one: player one always moves first.
struct TicTacToeState {
  CellStates cells{};
  int toMove = 1;
  bool onePlayer = false;
  int computer = 2;
  double seconds = 0;
  bool over = false;
  friend bool operator==(const TicTacToeState&, const TicTacToeState&) = default;
};

// An empty cell of a game that is not over.
bool legal(const TicTacToeState& state, TicTacToeMove move);
// Places the mark of the player to move and passes the turn; a line or a
// full board ends the game. False, and nothing changes, when not legal.
bool apply(TicTacToeState& state, TicTacToeMove move);
// The first complete line in the order the game looks at them, or a draw.
Outcome outcome(const TicTacToeState& state);

bool computerToMove(const TicTacToeState& state);
// Before the first mark of a game against the computer, it may open: it then
// plays player one. False, and nothing changes, at any other time.
bool letComputerOpen(TicTacToeState& state);

// The clock runs from the first mark to the end.
bool clockRunning(const TicTacToeState& state);
void tick(TicTacToeState& state, double seconds);

// Whether play can have led here: player one moved first and the players
// took turns, the game ended exactly when its first line or the full board
// came, and the clock and the computer agree with the marks.
bool reachable(const TicTacToeState& state);

}  // namespace tictactoe
