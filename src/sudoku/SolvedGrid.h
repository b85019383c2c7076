#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sudoku/CellSet.h"
#include "sudoku/cell.h"

namespace sudoku {

// A solved board as the clue searches read it: the digit of every cell, and
// the cells of every digit.
struct SolvedGrid {
  std::array<std::uint8_t, kCells> digits{};  // 1 to 9
  std::array<CellSet, 9> cellsOf{};           // [d - 1]: the cells holding d

  static SolvedGrid of(const std::vector<cell>& cells) {
    SolvedGrid grid;
    for (int i = 0; i < kCells; ++i) {
      grid.digits[i] = static_cast<std::uint8_t>(cells[i].solution);
      if (cells[i].solution >= 1 && cells[i].solution <= 9) grid.cellsOf[cells[i].solution - 1].add(i);
    }
    return grid;
  }

  // The cells where a board with these cells per digit differs from this one.
  CellSet differences(const std::array<CellSet, 9>& other) const {
    CellSet differing;
    for (int d = 0; d < 9; ++d) differing |= other[d] - cellsOf[d];
    return differing;
  }
};

}  // namespace sudoku
