#pragma once

namespace memory {

// The side of a square cell such that x cells, their spacing and the side
// paddings fill the width exactly; single precision throughout.
float cellSize(float width, int columns, float spacingX, float paddingLeft, float paddingRight);

// The top padding that centres the rows in the height, truncated toward zero.
// The block measured is y cells plus y spacings.
int centredTopPadding(float height, float cell, float spacingY, int rows);

}  // namespace memory
