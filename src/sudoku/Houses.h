#pragma once

#include <array>
#include <cstdint>

#include "sudoku/cell.h"

// The rows, columns and boxes as the techniques walk them, each a list of
// box-major cell indices, and which cells see each other.
namespace sudoku {

enum class HouseKind { cell, row, column, box };

inline constexpr int kHouses = 27;

struct House {
  HouseKind kind;
  int index;                          // 0 to 8, left to right or top to bottom
  std::array<std::uint8_t, 9> cells;  // a row's by column, a column's by row, a box's in reading order
};

// Boxes first, then rows, then columns: a person looks inside a box first,
// so a deduction there is the one a hint shows.
const std::array<House, kHouses>& houses();

// The 20 other cells that share a row, column or box with the cell.
const std::array<std::uint8_t, 20>& peers(int cell);
bool sees(int a, int b);

// Every cell by grid row, then column.
const std::array<std::uint8_t, kCells>& readingOrder();
constexpr int readingPosition(int row, int column) { return 9 * row + column; }

}  // namespace sudoku
