#pragma once

#include <array>
#include <cstdint>

#include "sudoku/CellSet.h"
#include "sudoku/Groups.h"
#include "sudoku/cell.h"

// The 27 units (rows 0 to 8, columns 9 to 17, boxes 18 to 26) as sets of
// cells, for the searches that work on whole sets.
namespace sudoku {

inline constexpr int kUnits = 27;

constexpr std::array<int, 3> unitsOfCell(int index) { return {gridRow(index), 9 + gridColumn(index), 18 + index / 9}; }

inline constexpr std::array<CellSet, kUnits> kUnitCells = [] {
  std::array<CellSet, kUnits> units{};
  for (int i = 0; i < kCells; ++i) {
    for (const int unit : unitsOfCell(i)) units[unit].add(i);
  }
  return units;
}();

// The units of each cell, as bits 0 to 26.
inline constexpr std::array<std::uint32_t, kCells> kUnitBits = [] {
  std::array<std::uint32_t, kCells> bits{};
  for (int i = 0; i < kCells; ++i) {
    for (const int unit : unitsOfCell(i)) bits[i] |= std::uint32_t{1} << unit;
  }
  return bits;
}();

// The other cells of each cell's row, column and box.
inline constexpr std::array<CellSet, kCells> kPeers = [] {
  std::array<CellSet, kCells> peers{};
  for (int i = 0; i < kCells; ++i) {
    for (const int unit : unitsOfCell(i)) peers[i] |= kUnitCells[unit];
    peers[i].remove(i);
  }
  return peers;
}();

}  // namespace sudoku
