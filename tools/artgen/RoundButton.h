#pragma once

#include <cairo.h>

#include "Icons.h"

namespace artgen {

inline constexpr int kRoundButtonSize = 150;

// A white round button with a soft shadow and the icon in the middle, on a
// picture of kRoundButtonSize square.
void drawRoundButton(cairo_t* cr, Icon icon, const Colour& ink);

}  // namespace artgen
