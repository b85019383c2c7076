#include "LabelledButton.h"

namespace artgen {

void drawLabelledButton(cairo_t* cr, const Box& body, double radius, const Swatch& swatch, const ButtonLabel& label,
                        double padding) {
  drawButton(cr, body, radius, swatch);
  const Box face = buttonFace(body);
  Box labelArea = face.inset(padding, face.height * 0.16);
  if (label.icon) {
    const double iconSize = face.height * 0.8;
    const Box iconBox = Box::centredAt(face.x + padding + iconSize / 2, face.centreY(), iconSize, iconSize);
    drawIcon(cr, iconBox, label.icon, label.iconInk);
    labelArea.x = iconBox.right() + 24;
    labelArea.width = face.right() - padding - labelArea.x;
  }
  drawFittedText(cr, label.text, labelArea, buttonLabelStyle(swatch, face.height * 0.54));
}

}  // namespace artgen
