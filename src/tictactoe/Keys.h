#pragma once

#include <string_view>

namespace tictactoe::keys {

// Who plays: 0 (or missing) two players on one device, 1 one player against
// the computer.
inline constexpr std::string_view mode = "TicTacToe Mode";

}  // namespace tictactoe::keys
