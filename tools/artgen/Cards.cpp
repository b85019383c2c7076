/*
 * Draws a decorated card and strews such cards over a grid. Each cell's nudge, size and turn come
 * from hashing the seed, the cell number and a purpose number, with no generator state, so they do
 * not depend on the order of drawing.
 */
#include "Cards.h"

#include <cstdint>

namespace artgen {

namespace {

constexpr double kCardAspect = 1.4;

// A well-mixed integer hash (lowbias32): the same everywhere, unlike the
// distributions of <random>.
std::uint32_t hash(std::uint32_t value) {
  value ^= value >> 16;
  value *= 0x7feb352dU;
  value ^= value >> 15;
  value *= 0x846ca68bU;
  value ^= value >> 16;
  return value;
}

// A number in [-1, 1) for the given cell and purpose.
double jitter(unsigned seed, int cell, int purpose) {
  const std::uint32_t mixed = hash(seed * 0x9e3779b9U + static_cast<std::uint32_t>(cell) * 0x85ebca6bU +
                                   static_cast<std::uint32_t>(purpose));
  // Dividing by 2^31 and taking 1 off maps 0 to -1, 2147483648 to 0 and the largest hash to just
  // under 1.
  return mixed / 2147483648.0 - 1;
}

}  // namespace

void drawCard(cairo_t* cr, double centreX, double centreY, double width, double degrees, const Colour& colour) {
  const double height = width * kCardAspect;
  rotatedAround(cr, centreX, centreY, degrees, [&] {
    const Box face = Box::centredAt(0, 0, width, height);
    roundedRectPath(cr, face, width * 0.14);
    setSource(cr, colour);
    cairo_fill(cr);
    roundedRectPath(cr, face.inset(width * 0.09), width * 0.08);
    // Border and star follow the card's own alpha, so a card at 0.2 gets a border at 0.11 and
    // stays faint as a whole.
    setSource(cr, palette::white.withAlpha(0.55 * colour.alpha));
    cairo_set_line_width(cr, width * 0.035);
    cairo_stroke(cr);
    starPath(cr, 0, 0, width * 0.22, width * 0.1);
    setSource(cr, palette::white.withAlpha(0.6 * colour.alpha));
    cairo_fill(cr);
  });
}

// The colours are picked by an index modulo their number, so the span must not be empty.
void scatterCards(cairo_t* cr, const Box& area, int columns, int rows, std::span<const Colour> colours,
                  double alpha, unsigned seed) {
  const double cellWidth = area.width / columns;
  const double cellHeight = area.height / rows;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int cell = row * columns + column;
      // The nudge keeps the centre between 0.2 and 0.8 of the cell: with cells 100 wide, column 2
      // lands 220 to 280 from the area's left.
      const double x = area.x + (column + 0.5 + 0.3 * jitter(seed, cell, 0)) * cellWidth;
      const double y = area.y + (row + 0.5 + 0.3 * jitter(seed, cell, 1)) * cellHeight;
      const double width = cellWidth * (0.5 + 0.1 * jitter(seed, cell, 2));
      const double degrees = 28 * jitter(seed, cell, 3);
      // Offsetting by row keeps equal colours from stacking in columns.
      const Colour& colour = colours[static_cast<std::size_t>(cell + row) % colours.size()];
      drawCard(cr, x, y, width, degrees, colour.withAlpha(alpha));
    }
  }
}

}  // namespace artgen
