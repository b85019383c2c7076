/*
 * Works out how large a board's square cells are and where the block of cards sits, as plain
 * arithmetic without shared state. fitCells measures the same board across and down through
 * cellSize, and refit compares two such fits to decide how cards already dealt lie in a new shape.
 */
#include "memory/BoardGeometry.h"

namespace memory {

float cellSize(float width, int columns, float spacingX, float paddingLeft, float paddingRight) {
  const auto x = static_cast<float>(columns);
  return width / x - spacingX * static_cast<float>(columns - 1) / x - (paddingLeft + paddingRight) / x;
}

int centredTopPadding(float height, float cell, float spacingY, int rows) {
  return static_cast<int>(height * 0.5f - (cell + spacingY) * static_cast<float>(rows) * 0.5f);
}

BoardFit fitCells(float width, float height, Board board, const GridGaps& gaps) {
  const float byWidth = cellSize(width, board.x, gaps.spacingX, static_cast<float>(gaps.left),
                                 static_cast<float>(gaps.right));
  // Without rows the height sets no limit, and cellSize would divide by zero.
  if (board.y <= 0) return {byWidth, gaps.left, gaps.right};
  const float byHeight = cellSize(height, board.y, gaps.spacingY, static_cast<float>(gaps.top),
                                  static_cast<float>(gaps.bottom));
  if (byWidth <= byHeight) return {byWidth, gaps.left, gaps.right};
  const float block = byHeight * static_cast<float>(board.x) + gaps.spacingX * static_cast<float>(board.x - 1);
  // In a width of 1000, four cells of 200 with gaps of 10 make a block of 830, leaving 85 at
  // either side.
  const int side = static_cast<int>((width - block) / 2);
  return {byHeight, side, side};
}

Board refit(Board dealt, Board forShape, float width, float height, const GridGaps& gaps) {
  if (forShape.x * forShape.y == dealt.x * dealt.y) return forShape;
  const Board turned{dealt.y, dealt.x};
  // The strict comparison leaves the cards as they lie on a tie.
  const bool turnedIsLarger = fitCells(width, height, turned, gaps).cell > fitCells(width, height, dealt, gaps).cell;
  return turnedIsLarger ? turned : dealt;
}

}  // namespace memory
