#pragma once

#include "sliding/Point.h"

namespace sliding {

// The board's grid: its rectangle's width and height, its spacing and its
// left and right padding, in layout units.
struct GridMetrics {
  float width = 0;
  float height = 0;
  float spacingX = 0;
  float spacingY = 0;
  int paddingLeft = 0;
  int paddingRight = 0;
};

// The side of a slot: `size` slots and the spacings between them fill the
// width inside the padding.
float cellWidth(const GridMetrics& grid, int size);

// The top padding that centres the board vertically. It counts `size`
// spacings, one more than lie between the rows.
int centredTopPadding(const GridMetrics& grid, float cellWidth, int size);

// The side of a slot once the gaps close at the end.
float closedCellSide(const GridMetrics& grid, int size);

// Where the board's grid layout puts the centre of slot `index` of a
// size × size board with cells of side `cell`: from the board's top-left
// corner, so y is negative. Known before the layout pass, a tile can stand
// on its slot in the very frame the board changes size.
Point slotCentre(const GridMetrics& grid, float cell, int topPadding, int size, int index);

// A rectangle of the picture in pixels, y counted up from its bottom edge.
struct PieceRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PieceRect&, const PieceRect&) = default;
};

// The piece of a picture that belongs in a row (from the top) and column.
// Pieces have whole pixel sizes, so the last columns and rows of a picture
// whose side does not divide by `size` are never shown.
PieceRect pieceRect(int pictureWidth, int pictureHeight, int size, int row, int column);

}  // namespace sliding
