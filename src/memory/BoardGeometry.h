#pragma once

#include "memory/LevelTable.h"

namespace memory {

// The side of a square cell such that x cells, their spacing and the side
// paddings fill the width exactly; single precision throughout.
float cellSize(float width, int columns, float spacingX, float paddingLeft, float paddingRight);

// The top padding that centres the rows in the height, truncated toward zero.
// The block measured is y cells plus y spacings.
int centredTopPadding(float height, float cell, float spacingY, int rows);

// The board grid's gaps as the design sets them: between the cells, and
// the paddings at its four sides.
struct GridGaps {
  float spacingX = 0;
  float spacingY = 0;
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The side of the square cells and the side paddings that place them.
struct BoardFit {
  float cell = 0;
  int left = 0;
  int right = 0;
};

// Cells as wide as the columns fill the width, which is how every board of
// the tables fits its rectangle. A board whose rows would then run past the
// height (one kept through a turn of the screen) gets cells as high as the
// rows fill it instead, and its narrower block is centred across.
BoardFit fitCells(float width, float height, Board board, const GridGaps& gaps);

// The board a level under way takes in a rectangle of a new shape: the one
// the shape calls for when it holds as many cards as are dealt, else the
// dealt cards as they lie or turned a quarter, whichever shows them larger.
Board refit(Board dealt, Board forShape, float width, float height, const GridGaps& gaps);

}  // namespace memory
