/*
 * Reads a winner's number as an ending; `computer` is ignored with two players.
 */
#include "tictactoe/Ending.h"

namespace tictactoe {

Ending endingOf(int winner, bool onePlayer, int computer) {
  if (winner == 0) return Ending::Draw;
  if (onePlayer && winner == computer) return Ending::ComputerWins;
  return Ending::PlayerWins;
}

}  // namespace tictactoe
