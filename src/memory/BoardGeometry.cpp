/*
 * Computes the cell size and top padding of a board.
 */
#include "memory/BoardGeometry.h"

namespace memory {

// Width 100, 4 columns, spacing 4 and paddings of 2 give 25 - 3 - 1 = 21.
float cellSize(float width, int columns, float spacingX, float paddingLeft, float paddingRight) {
  const auto x = static_cast<float>(columns);
  return width / x - spacingX * static_cast<float>(columns - 1) / x - (paddingLeft + paddingRight) / x;
}

// Height 100 and 3 rows of 20 + 5 give 50 - 37.5 = 12.5, cut to 12.
int centredTopPadding(float height, float cell, float spacingY, int rows) {
  return static_cast<int>(height * 0.5f - (cell + spacingY) * static_cast<float>(rows) * 0.5f);
}

}  // namespace memory
