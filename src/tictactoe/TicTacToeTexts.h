/*
 * Fixed wordings are inline compile-time views that need no allocation, while the two wordings
 * that contain numbers are built as a new string on each call.
 */
#pragma once

#include <string>
#include <string_view>

// The screen's texts, in English only.
namespace tictactoe::texts {

inline constexpr std::string_view kTitle = "Tic-Tac-Toe";
inline constexpr std::string_view kPlayerOnesTurn = "Player one's turn";
inline constexpr std::string_view kPlayerTwosTurn = "Player two's turn";
inline constexpr std::string_view kYourTurn = "Your turn";
inline constexpr std::string_view kComputersTurn = "Computer's turn";
inline constexpr std::string_view kDraw = "DRAW";
inline constexpr std::string_view kYouWin = "YOU WIN";
inline constexpr std::string_view kComputerWins = "COMPUTER WINS";
// Ends in a space so that the time can follow directly.
inline constexpr std::string_view kTime = "Time: ";
inline constexpr std::string_view kTwoPlayers = "2 Players";
inline constexpr std::string_view kOnePlayer = "vs Computer";
inline constexpr std::string_view kComputerStarts = "Computer starts";
inline constexpr std::string_view kNewGame = "New game";
inline constexpr std::string_view kPlayAgain = "Play again";
// The « takes two bytes in UTF-8, so size() there exceeds the number of characters shown.
inline constexpr std::string_view kBack = "« Back";

// "PLAYER 1 WINS", "PLAYER 2 WINS".
inline std::string playerWins(int player) { return "PLAYER " + std::to_string(player) + " WINS"; }

// The player's games against the computer: "Won 3 · Lost 1 · Drawn 5".
inline std::string record(int wins, int losses, int draws) {
  // The first + already yields a std::string, so the later literals append to it; a negative count
  // would show its minus sign.
  return "Won " + std::to_string(wins) + " · Lost " + std::to_string(losses) + " · Drawn " + std::to_string(draws);
}

}  // namespace tictactoe::texts
