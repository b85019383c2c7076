#pragma once

#include "tictactoe/IntDraw.h"
#include "tictactoe/Lines.h"

namespace tictactoe {

// The computer's move for player `me` (1 or 2) on a board where it is to
// move and no line is complete. It never loses from any position it can
// still hold: it wins when it can, blocks when it must, and otherwise picks
// at random among the moves that keep the best result it can force.
// Returns a cell index, or −1 when the board is full.
int chooseMove(const CellStates& cells, int me, const IntDraw& draw);

// What `toMove` can force from here with both sides playing their best:
// 1 a win, 0 a draw, −1 a loss.
int forcedResult(const CellStates& cells, int toMove);

}  // namespace tictactoe
