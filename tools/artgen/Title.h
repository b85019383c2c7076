#pragma once

#include <cairo.h>

#include <string_view>

namespace artgen {

// The game's title on a 900 × 320 transparent picture: ZELQUOR in bouncing
// letters of the palette's colours, the subtitle on a ribbon beneath, and a
// playing card either side of it.
void drawTitle(cairo_t* cr, std::string_view subtitle);

}  // namespace artgen
