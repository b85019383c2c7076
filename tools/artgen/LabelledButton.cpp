/*
 * Measures and draws button labels within the same limits, so the smallest size measured over a
 * row can serve as `largestSize` for all its buttons.
 */
#include "LabelledButton.h"

#include <algorithm>

namespace artgen {

namespace {

Box labelAreaOf(const Box& face, double padding) { return face.inset(padding, face.height * 0.16); }

double largestLabel(const Box& face) { return face.height * 0.54; }

}  // namespace

double buttonLabelSize(cairo_t* cr, const Box& body, const Swatch& swatch, std::string_view text, double padding) {
  const Box face = buttonFace(body);
  return fittedTextSize(cr, text, labelAreaOf(face, padding), buttonLabelStyle(swatch, largestLabel(face)));
}

void drawLabelledButton(cairo_t* cr, const Box& body, double radius, const Swatch& swatch, const ButtonLabel& label,
                        double padding, double largestSize) {
  drawButton(cr, body, radius, swatch);
  const Box face = buttonFace(body);
  Box labelArea = labelAreaOf(face, padding);
  if (label.icon) {
    const double iconSize = face.height * 0.8;
    const Box iconBox = Box::centredAt(face.x + padding + iconSize / 2, face.centreY(), iconSize, iconSize);
    drawIcon(cr, iconBox, label.icon, label.iconInk);
    labelArea.x = iconBox.right() + 24;
    // Moving x alone would push the right end past the padding, so the width is worked out again
    // from the face's right edge.
    labelArea.width = face.right() - padding - labelArea.x;
  }
  // A shared size can only lower the limit: on a face 100 high, 40 gives 40, while 70 and 0 both
  // give 54.
  const double largest = largestSize > 0 ? std::min(largestSize, largestLabel(face)) : largestLabel(face);
  drawFittedText(cr, label.text, labelArea, buttonLabelStyle(swatch, largest));
}

}  // namespace artgen
