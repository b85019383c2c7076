/*
 * Reads a cell's index from its element's name, which must be a number throughout.
 */
#include "sudoku/CellName.h"

#include <charconv>
#include <string>

#include "sudoku/cell.h"

namespace sudoku {

int cellIndexOf(platform::Element cellElement) {
  const std::string name = cellElement.name();
  int index = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // "12a" stops at the "a", so it gives -1.
  if (error != std::errc() || end != name.data() + name.size()) return -1;
  return index >= 0 && index < kCells ? index : -1;
}

}  // namespace sudoku
