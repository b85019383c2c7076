#pragma once

#include <string_view>

namespace tictactoe::keys {

// Who plays: 0 (or missing) two players on one device, 1 one player against
// the computer.
inline constexpr std::string_view mode = "TicTacToe Mode";

// Against the computer: the games the player won, lost and drew on this
// device. Two players count nothing.
inline constexpr std::string_view wins = "TicTacToe Wins";
inline constexpr std::string_view losses = "TicTacToe Losses";
inline constexpr std::string_view draws = "TicTacToe Draws";

}  // namespace tictactoe::keys
