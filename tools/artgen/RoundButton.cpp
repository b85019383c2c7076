#include "RoundButton.h"

#include "Painter.h"

namespace artgen {

void drawRoundButton(cairo_t* cr, Icon icon, const Colour& ink) {
  constexpr double centreX = kRoundButtonSize / 2.0, centreY = 69, radius = 62;
  softShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, centreX, centreY, radius);
    cairo_fill(shadowCr);
  }, {0, 5, 4, palette::neutralDark.withAlpha(0.4)});
  circlePath(cr, centreX, centreY, radius);
  setVerticalGradient(cr, centreY - radius, centreY + radius, palette::white, Colour::rgb(226, 233, 242));
  cairo_fill_preserve(cr);
  setSource(cr, Colour::rgb(200, 210, 224));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  drawIcon(cr, Box::centredAt(centreX, centreY, 78, 78), icon, ink);
}

}  // namespace artgen
