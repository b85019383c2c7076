#pragma once

namespace tictactoe {

// How a finished game ends for the people at the device. Against the
// computer its line is their loss: no trophy for that.
enum class Ending { Draw, PlayerWins, ComputerWins };

// `winner` is 0 for a draw, else the player whose line it is; `computer` is
// the computer's player number when `onePlayer`.
Ending endingOf(int winner, bool onePlayer, int computer);

}  // namespace tictactoe
