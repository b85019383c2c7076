#pragma once

#include <array>
#include <cstdint>

#include "sudoku/Groups.h"
#include "sudoku/cell.h"

// The rows, columns and boxes as the techniques walk them, each a list of
// box-major cell indices, and which cells see each other. Tables made at
// compile time and read inline, since the techniques read them in their
// innermost loops.
namespace sudoku {

enum class HouseKind { cell, row, column, box };

inline constexpr int kHouses = 27;

struct House {
  HouseKind kind;
  int index;                          // 0 to 8, left to right or top to bottom
  std::array<std::uint8_t, 9> cells;  // a row's by column, a column's by row, a box's in reading order
};

namespace houses_detail {

// Boxes first, then rows, then columns: a person looks inside a box first,
// so a deduction there is the one a hint shows.
inline constexpr std::array<House, kHouses> kHouseTable = [] {
  std::array<House, kHouses> table{};
  for (int i = 0; i < 9; ++i) {
    table[i] = {HouseKind::box, i, {}};
    table[9 + i] = {HouseKind::row, i, {}};
    table[18 + i] = {HouseKind::column, i, {}};
    for (int k = 0; k < 9; ++k) {
      table[i].cells[k] = static_cast<std::uint8_t>(9 * i + k);
      table[9 + i].cells[k] = static_cast<std::uint8_t>(indexAt(i, k));
      table[18 + i].cells[k] = static_cast<std::uint8_t>(indexAt(k, i));
    }
  }
  return table;
}();

inline constexpr std::array<std::array<bool, kCells>, kCells> kSees = [] {
  std::array<std::array<bool, kCells>, kCells> table{};
  for (int a = 0; a < kCells; ++a) {
    for (int b = 0; b < kCells; ++b) {
      table[a][b] = a != b && (a / 9 == b / 9 || gridRow(a) == gridRow(b) || gridColumn(a) == gridColumn(b));
    }
  }
  return table;
}();

inline constexpr std::array<std::array<std::uint8_t, 20>, kCells> kPeers = [] {
  std::array<std::array<std::uint8_t, 20>, kCells> table{};
  for (int a = 0; a < kCells; ++a) {
    int count = 0;
    for (int b = 0; b < kCells; ++b) {
      if (kSees[a][b]) table[a][count++] = static_cast<std::uint8_t>(b);
    }
  }
  return table;
}();

inline constexpr std::array<std::uint8_t, kCells> kReadingOrder = [] {
  std::array<std::uint8_t, kCells> order{};
  for (int p = 0; p < kCells; ++p) order[p] = static_cast<std::uint8_t>(indexAt(p / 9, p % 9));
  return order;
}();

}  // namespace houses_detail

constexpr const std::array<House, kHouses>& houses() { return houses_detail::kHouseTable; }

// The 20 other cells that share a row, column or box with the cell.
constexpr const std::array<std::uint8_t, 20>& peers(int cell) { return houses_detail::kPeers[cell]; }
constexpr bool sees(int a, int b) { return houses_detail::kSees[a][b]; }

// Every cell by grid row, then column.
constexpr const std::array<std::uint8_t, kCells>& readingOrder() { return houses_detail::kReadingOrder; }
constexpr int readingPosition(int row, int column) { return 9 * row + column; }

}  // namespace sudoku
