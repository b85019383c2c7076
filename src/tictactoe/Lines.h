#pragma once

#include <array>

namespace tictactoe {

// Per cell, 3 × row + column: 0 empty, 1 player one, 2 player two.
using CellStates = std::array<int, 9>;
using Line = std::array<int, 3>;

// The lines in the order they are looked at: column 0, row 0, column 1,
// row 1, column 2, row 2, the diagonal, the anti-diagonal.
inline constexpr std::array<Line, 8> kLines{{
    {0, 3, 6},
    {0, 1, 2},
    {1, 4, 7},
    {3, 4, 5},
    {2, 5, 8},
    {6, 7, 8},
    {0, 4, 8},
    {2, 4, 6},
}};

enum class Result { Playing, Won, Draw };

struct Outcome {
  Result result = Result::Playing;
  int winner = 0;  // 1 or 2 when won
  Line line{};     // the first complete line, when won
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Only the first complete line counts, even when a move completes two; a
// move that fills the board and makes a line wins.
Outcome checkCells(const CellStates& cells);

}  // namespace tictactoe
