#pragma once

#include <cairo.h>

#include <string_view>

#include "Icons.h"
#include "Painter.h"

namespace artgen {

// What a labelled button shows: its text, and an icon left of it when set.
struct ButtonLabel {
  std::string_view text;
  Icon icon = nullptr;
  Colour iconInk = {};
};

// A glossy button filling `body` (see drawButton), its label as large as
// fits between paddings of `padding` at either end, and no larger than
// `largestSize` when given: the size a row of buttons shares.
void drawLabelledButton(cairo_t* cr, const Box& body, double radius, const Swatch& swatch, const ButtonLabel& label,
                        double padding, double largestSize = 0);
// The size a label without an icon takes on such a button.
double buttonLabelSize(cairo_t* cr, const Box& body, const Swatch& swatch, std::string_view text, double padding);

}  // namespace artgen
