#pragma once

#include <cairo.h>

namespace artgen {

// Softens an A8 surface in place: three box blurs of the given radius in
// each direction, which comes close to a Gaussian. Only the part around
// what is painted is touched, so a small shape on a big surface stays cheap.
void blurAlpha(cairo_surface_t* mask, int radius);

}  // namespace artgen
