/*
 * Works out the geometry of the board once, at compile time, and hands it out by reference. The
 * tables build on each other: the house test gives who sees whom, and that gives the peer lists.
 */
#include "sudoku/Houses.h"

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

// Box, row and column i sit at i, 9 + i and 18 + i, so number 4 of each is at 4, 13 and 22.
// Finders rely on these offsets.
constexpr std::array<House, kHouses> kHouseTable = [] {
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

// True for a cell and itself too, which is why kSees tests a != b.
constexpr bool shareHouse(int a, int b) {
  return a / 9 == b / 9 || gridRow(a) == gridRow(b) || gridColumn(a) == gridColumn(b);
}

constexpr std::array<std::array<bool, kCells>, kCells> kSees = [] {
  std::array<std::array<bool, kCells>, kCells> table{};
  for (int a = 0; a < kCells; ++a) {
    for (int b = 0; b < kCells; ++b) table[a][b] = a != b && shareHouse(a, b);
  }
  return table;
}();

constexpr std::array<std::array<std::uint8_t, 20>, kCells> kPeers = [] {
  std::array<std::array<std::uint8_t, 20>, kCells> table{};
  for (int a = 0; a < kCells; ++a) {
    int count = 0;
    for (int b = 0; b < kCells; ++b) {
      // Eight cells from the box, six more from the row and six from the column fill the 20 slots
      // exactly; counting the cell itself would overrun them.
      if (kSees[a][b]) table[a][count++] = static_cast<std::uint8_t>(b);
    }
  }
  return table;
}();

constexpr std::array<std::uint8_t, kCells> kReadingOrder = [] {
  std::array<std::uint8_t, kCells> order{};
  // Position 3 is row 0, column 3, the first cell of box 1, so it becomes index 9.
  for (int p = 0; p < kCells; ++p) order[p] = static_cast<std::uint8_t>(indexAt(p / 9, p % 9));
  return order;
}();

}  // namespace

const std::array<House, kHouses>& houses() { return kHouseTable; }

const std::array<std::uint8_t, 20>& peers(int cell) { return kPeers[cell]; }

bool sees(int a, int b) { return kSees[a][b]; }

const std::array<std::uint8_t, kCells>& readingOrder() { return kReadingOrder; }

}  // namespace sudoku
