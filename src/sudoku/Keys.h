#pragma once

#include <string>
#include <string_view>

#include "sudoku/ClueBands.h"

// The sudoku's own stored keys besides the clue limit (ClueLimit.h).
namespace sudoku::keys {

// The puzzle in play when the app last ended, as its text; "" when none is.
inline constexpr std::string_view board = "Sudoku Board";

// The shortest solve time, in milliseconds, of the puzzles in a band.
inline std::string bestTime(const ClueBand& band) { return "Sudoku Best Time " + std::string(band.name); }

}  // namespace sudoku::keys
