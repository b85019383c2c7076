#pragma once

#include <string>
#include <string_view>

namespace sliding::keys {

// The 0-based index of the picture being played.
inline constexpr std::string_view level = "Sliding Puzzle Level";
// How tiles move: 0 (or missing) drags them, 1 moves them on a tap.
inline constexpr std::string_view mode = "Sliding Puzzle Mode";
// The picture in play when the app last ended, as its text; "" when none is.
inline constexpr std::string_view board = "Sliding Puzzle Board";

// The personal bests of a picture, by its 0-based index: the fewest moves
// and the shortest time in milliseconds.
inline std::string bestMoves(int level) { return "Sliding Puzzle Best Moves " + std::to_string(level); }
inline std::string bestTime(int level) { return "Sliding Puzzle Best Time " + std::to_string(level); }

}  // namespace sliding::keys
