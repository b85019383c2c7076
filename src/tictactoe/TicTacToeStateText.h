#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tictactoe/TicTacToeState.h"

namespace tictactoe {

// "tictactoe 1 cells=1,0,2,0,0,0,0,0,0 toMove=1 onePlayer=1 computer=2
// seconds=4.25 over=0"
std::string toText(const TicTacToeState& state);
// Nothing for a text this game did not write, or one whose game play cannot
// reach.
std::optional<TicTacToeState> ticTacToeStateFromText(std::string_view text);

}  // namespace tictactoe
