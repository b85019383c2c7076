/*
 * Paints the title back to front: the lettered word, a tilted card at each side, then the ribbon
 * with the subtitle. The cards and the subtitle take their places from one ribbon box, so moving
 * it moves them together.
 */
#include "Title.h"

#include "Cards.h"
#include "Painter.h"
#include "TitleLettering.h"

namespace artgen {

namespace {

void drawSubtitle(cairo_t* cr, std::string_view subtitle, const Box& ribbon) {
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, ribbon, ribbon.height / 2);
    cairo_fill(shadowCr);
  }, {0, 4, 4, palette::neutralDark.withAlpha(0.35)});
  roundedRectPath(cr, ribbon, ribbon.height / 2);
  setVerticalGradient(cr, ribbon.y, ribbon.bottom(), palette::white, palette::white.darker(0.06));
  cairo_fill(cr);
  TextStyle style;
  style.largestSize = ribbon.height * 0.62;
  style.fill = palette::neutralDark;
  drawFittedText(cr, subtitle, ribbon.inset(ribbon.height * 0.6, ribbon.height * 0.14), style);
}

void drawTitleCard(cairo_t* cr, double centreX, double centreY, double degrees, const Colour& colour) {
  constexpr double width = 48;
  // The white card is 8 wider than the coloured one on the same centre, so it shows as a border;
  // the shadow takes the larger size.
  softShadow(cr, [&](cairo_t* shadowCr) { drawCard(shadowCr, centreX, centreY, width + 8, degrees, palette::white); },
             {0, 4, 3, palette::neutralDark.withAlpha(0.35)});
  drawCard(cr, centreX, centreY, width + 8, degrees, palette::white);
  drawCard(cr, centreX, centreY, width, degrees, colour);
}

}  // namespace

void drawTitle(cairo_t* cr, std::string_view subtitle) {
  const Box ribbon{210, 238, 480, 62};
  drawTitleWord(cr, "ZELQUOR", {62, 36, 776, 160});
  // The ribbon runs from 210 to 690, which centres the cards on 148 and 752.
  drawTitleCard(cr, ribbon.x - 62, ribbon.centreY() - 12, -16, palette::veryHardPink);
  drawTitleCard(cr, ribbon.right() + 62, ribbon.centreY() - 12, 14, palette::recordsTeal);
  drawSubtitle(cr, subtitle, ribbon);
}

}  // namespace artgen
