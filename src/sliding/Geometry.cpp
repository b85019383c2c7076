/*
 * Computes a square board's cell sizes, padding and slot centres, and the pixel rectangle of each
 * picture piece. The functions keep no state; size must be at least 1, since it is a divisor.
 */
#include "sliding/Geometry.h"

namespace sliding {

float cellWidth(const GridMetrics& grid, int size) {
  const auto n = static_cast<float>(size);
  const auto padding = static_cast<float>(grid.paddingLeft + grid.paddingRight);
  // Width 340, gaps of 10 and padding 10 + 10 at size 3 give (340 - 20 - 20) / 3 = 100.
  return grid.width / n - grid.spacingX * (n - 1) / n - padding / n;
}

int centredTopPadding(const GridMetrics& grid, float cellWidth, int size) {
  return static_cast<int>(grid.height * 0.5f - (cellWidth + grid.spacingY) * static_cast<float>(size) * 0.5f);
}

float closedCellSide(const GridMetrics& grid, int size) {
  const auto n = static_cast<float>(size);
  return grid.width / n - static_cast<float>(grid.paddingLeft + grid.paddingRight) / n;
}

Point slotCentre(const GridMetrics& grid, float cell, int topPadding, int size, int index) {
  const auto column = static_cast<float>(index % size);
  const auto row = static_cast<float>(index / size);
  return {static_cast<float>(grid.paddingLeft) + column * (cell + grid.spacingX) + cell / 2,
          -(static_cast<float>(topPadding) + row * (cell + grid.spacingY) + cell / 2)};
}

PieceRect pieceRect(int pictureWidth, int pictureHeight, int size, int row, int column) {
  const int width = pictureWidth / size;
  const int height = pictureHeight / size;
  // Rows count from the top but y from the bottom: at size 3 and height 300, row 0 starts at y
  // 200.
  return {column * width, (size - 1 - row) * height, width, height};
}

}  // namespace sliding
