#pragma once

#include <string_view>

namespace shell::screens {

// Holds the GameManager; the platform opens it first.
inline constexpr std::string_view startup = "Startup";
inline constexpr std::string_view inicio = "Inicio";
inline constexpr std::string_view memoryGame = "Memory game";
inline constexpr std::string_view memoryGameLevels = "Memory game levels";
inline constexpr std::string_view selectLevel = "SelectLevel";
inline constexpr std::string_view records = "Records";
inline constexpr std::string_view settings = "Settings";
inline constexpr std::string_view privacy = "Privacy";

// The other puzzles, each on a screen of its own.
inline constexpr std::string_view slidingPuzzle = "Sliding Puzzle";
inline constexpr std::string_view sudoku = "Sudoku";
inline constexpr std::string_view ticTacToe = "TicTacToe";
inline constexpr std::string_view wordSearch = "Word Search";

}  // namespace shell::screens
