#pragma once

#include <cairo.h>

#include <span>

#include "Painter.h"

// Playing cards: the game's motif, used as decoration behind titles and
// scattered faintly over backgrounds.
namespace artgen {

// A card centred on (centreX, centreY), turned by `degrees`: a rounded face
// in `colour` with a light inner border and a star.
void drawCard(cairo_t* cr, double centreX, double centreY, double width, double degrees, const Colour& colour);

// Cards strewn over `area`, one in each cell of a grid but nudged, turned and
// sized at random, so that they neither clump nor line up. The same seed
// gives the same scatter; the colours are used in turn, at `alpha`.
void scatterCards(cairo_t* cr, const Box& area, int columns, int rows, std::span<const Colour> colours,
                  double alpha, unsigned seed);

}  // namespace artgen
