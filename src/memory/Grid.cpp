/*
 * Sizes the cells to the rectangle, then deals copies of a template into it one at a time; a
 * resize repeats just the measuring and adds no copies.
 */
#include "memory/Grid.h"

#include "memory/BoardGeometry.h"
#include "platform/Engine.h"

namespace memory {

void Grid::start() {
  if (sizeCells()) startSequence(fill());
}

bool Grid::sizeCells() {
  auto* grid = element().part<platform::GridLayout>();
  if (grid == nullptr || x <= 0 || y <= 0) return false;
  const platform::Vec2 size = element().size();
  const float width = cellSize(size.x, x, grid->spacing.x, static_cast<float>(grid->padding.left),
                               static_cast<float>(grid->padding.right));
  const float height = square ? width
                              : cellSize(size.y, y, grid->spacing.y, static_cast<float>(grid->padding.bottom),
                                         static_cast<float>(grid->padding.top));
  grid->cellSize = {width, height};
  return true;
}

platform::Sequence Grid::fill() {
  const int cells = x * y;
  for (int i = 0; i < cells; ++i) {
    cell.copyUnder(element()).setActive(true);
    // With 16 cells and an effectTime of 0.8 a copy appears every 0.05 seconds; sizeCells has
    // already turned away counts of zero.
    co_await platform::wait(effectTime / static_cast<float>(cells));
  }
}

}  // namespace memory
