#pragma once

#include <cairo.h>

#include <string_view>

#include "Painter.h"

namespace artgen {

// Draws one emoji in colour, as large as fits in `box` and centred on its
// ink. Throws when the colour emoji font lacks it.
void drawEmoji(cairo_t* cr, std::string_view emoji, const Box& box);

}  // namespace artgen
