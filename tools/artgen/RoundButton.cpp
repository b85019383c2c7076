/*
 * Paints a white disc with a shadow, a rim and a centred icon.
 */
#include "RoundButton.h"

#include "Painter.h"

namespace artgen {

void drawRoundBadge(cairo_t* cr, double centreX, double centreY, double radius, Icon icon, const Colour& ink) {
  // Drawn to the round button's 62 px radius, and scaled with it.
  const double scale = radius / 62;
  softShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, centreX, centreY, radius);
    cairo_fill(shadowCr);
  }, {0, 5 * scale, 4, palette::neutralDark.withAlpha(0.4)});
  circlePath(cr, centreX, centreY, radius);
  setVerticalGradient(cr, centreY - radius, centreY + radius, palette::white, Colour::rgb(226, 233, 242));
  cairo_fill_preserve(cr);
  setSource(cr, Colour::rgb(200, 210, 224));
  // The rim stays 2 px at every radius, while the shadow's offset and the icon scale: at radius 31
  // the icon's box is 39 px.
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double iconSize = 78 * scale;
  drawIcon(cr, Box::centredAt(centreX, centreY, iconSize, iconSize), icon, ink);
}

void drawRoundButton(cairo_t* cr, Icon icon, const Colour& ink) {
  // The disc spans 7 to 131 down the picture, leaving 19 px below for the shadow.
  drawRoundBadge(cr, kRoundButtonSize / 2.0, 69, 62, icon, ink);
}

}  // namespace artgen
