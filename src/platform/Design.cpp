/*
 * Builds elements in layers: box() adds a placed child, panel(), picture() and label() put one
 * part on such a box, and the remaining builders refine those. Every builder returns the handle of
 * the element it made, so that further setters can be chained. A later step may overrule what an
 * earlier one set, so the order within a builder matters.
 */
#include "platform/Design.h"

namespace platform::design {

Element box(Element parent, std::string name, const RectTransform& place) {
  return parent.addChild(std::move(name)).setTransform(place);
}

Element panel(Element parent, std::string name, const RectTransform& place, Color color, float cornerRadius) {
  Image image;
  image.color = color;
  image.cornerRadius = cornerRadius;
  return box(parent, std::move(name), place).addPart(image);
}

Element picture(Element parent, std::string name, const RectTransform& place, Picture picture, Color tint) {
  Image image;
  image.picture = std::move(picture);
  image.color = tint;
  image.fit = ImageFit::Contain;
  return box(parent, std::move(name), place).addPart(image);
}

Element backdrop(Element parent, std::string name, Picture picture) {
  // The parameter hides the function of the same name, hence the design:: in front.
  Element shown = design::picture(parent, std::move(name), RectTransform::stretched(), std::move(picture));
  shown.part<Image>()->fit = ImageFit::Cover;
  return shown.setReachesWindowEdges(true);
}

Element veil(Element parent, std::string name, Color color) {
  return panel(parent, std::move(name), RectTransform::stretched(), color).setReachesWindowEdges(true);
}

void sameTextSize(std::initializer_list<Element> buttons, const std::string& group) {
  // findText() takes the button itself or the first text found below it.
  for (const Element& button : buttons) {
    if (Text* text = button.findText().part<Text>()) text->sizeGroup = group;
  }
}

Element label(Element parent, std::string name, const RectTransform& place, std::string text, float fontSize,
              Color color, HorizontalAlign align, bool bold) {
  Text part;
  part.content = std::move(text);
  part.fontSize = fontSize;
  // The text may shrink to half its design size, so 40 can go down to 20.
  part.minFontSize = fontSize * 0.5f;
  part.color = color;
  part.horizontal = align;
  part.bold = bold;
  return box(parent, std::move(name), place).addPart(part);
}

Element button(Element parent, std::string name, const RectTransform& place, Picture picture) {
  return design::picture(parent, std::move(name), place, std::move(picture)).addPart(Button{});
}

Element labelledButton(Element parent, std::string name, const RectTransform& place, Picture picture,
                       std::string text, float fontSize, Color ink, std::array<float, 4> margins) {
  Element clickable = button(parent, std::move(name), place, std::move(picture));
  // Replaces the Contain set by picture(): the caption's margins are measured from the whole
  // rectangle, so the picture has to fill it.
  clickable.part<Image>()->fit = ImageFit::Stretch;
  Element caption = label(clickable, "label", RectTransform::stretched(margins[0], margins[1], margins[2], margins[3]),
                          std::move(text), fontSize, ink);
  caption.part<Text>()->wrap = false;
  // Lowers label()'s limit, since a line that may not wrap needs more room to shrink: from 50 down
  // to 20 rather than 25.
  caption.part<Text>()->minFontSize = fontSize * 0.4f;
  return clickable;
}

}  // namespace platform::design
