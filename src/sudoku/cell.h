#pragma once

namespace sudoku {

inline constexpr int kCells = 81;

// One square of the board, at its box-major index: 9 × box + place in the
// box, boxes and places both left to right and top to bottom.
struct cell {
  int label = 0;     // the digit its label shows; 0 when empty
  int solution = 0;  // its digit in the generated solution; 0 until filled
  bool clue = false;
  int gridIndex = 0;  // the box that holds it
};

}  // namespace sudoku
