#pragma once

#include <cairo.h>

#include "Icons.h"

namespace artgen {

inline constexpr int kRoundButtonSize = 150;

// A white disc with a soft shadow and the icon in the middle.
void drawRoundBadge(cairo_t* cr, double centreX, double centreY, double radius, Icon icon, const Colour& ink);

// A white round button: a badge on a picture of kRoundButtonSize square.
void drawRoundButton(cairo_t* cr, Icon icon, const Colour& ink);

}  // namespace artgen
