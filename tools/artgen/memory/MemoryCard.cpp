/*
 * Fixes the card's body and paints a shadow, then the face, within that one shape.
 */
#include "memory/MemoryCard.h"

namespace artgen {

// Leaves 6 at each side, 4 above and 10 below.
Box memoryCardBody() { return {6, 4, kMemoryCardSize - 12.0, kMemoryCardSize - 14.0}; }

void drawMemoryCard(cairo_t* cr, const std::function<void(const Box& body)>& paintFace) {
  const Box body = memoryCardBody();
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, body, kMemoryCardRadius);
    cairo_fill(shadowCr);
  }, {0, 3, 2, palette::neutralDark.withAlpha(0.35)});
  // The face is painted into a group, which then serves as the source for filling the rounded
  // shape; that fill does the cutting.
  cairo_push_group(cr);
  paintFace(body);
  cairo_pop_group_to_source(cr);
  roundedRectPath(cr, body, kMemoryCardRadius);
  cairo_fill(cr);
}

void fillBody(cairo_t* cr, const Box& body, const Colour& top, const Colour& bottom) {
  cairo_rectangle(cr, body.x, body.y, body.width, body.height);
  setVerticalGradient(cr, body.y, body.bottom(), top, bottom);
  cairo_fill(cr);
}

}  // namespace artgen
