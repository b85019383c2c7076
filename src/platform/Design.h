#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "platform/Element.h"
#include "platform/ElementTree.h"

// Small builders that keep screen designs declarative: each makes one child
// with its rectangle and its parts.
namespace platform::design {

inline constexpr Color kWhite{1, 1, 1, 1};

// Anchor points of a parent, for RectTransform::at.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kCenter{0.5f, 0.5f},
    kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// Placed by its distance from the top of the parent, as screens are drawn
// top down while y grows upward.
inline RectTransform fromTop(Vec2 anchor, float x, float yFromTop, Vec2 size, Vec2 pivot) {
  return RectTransform::at(anchor, {x, -yFromTop}, size, pivot);
}

// A click that calls `action` on the screen's controller of that type, if
// the screen has one when the click comes.
template <class Controller, class Action>
void bindClick(Element button, Action action) {
  button.onClick([action](Element self) {
    if (auto* controller = self.tree()->findBehaviour<Controller>()) action(*controller);
  });
}

Element box(Element parent, std::string name, const RectTransform& place);
// A plain rectangle of a colour, rounded when given a radius.
Element panel(Element parent, std::string name, const RectTransform& place, Color color, float cornerRadius = 0);
Element picture(Element parent, std::string name, const RectTransform& place, Picture picture,
                Color tint = kWhite);
Element label(Element parent, std::string name, const RectTransform& place, std::string text, float fontSize,
              Color color, HorizontalAlign align = HorizontalAlign::Center, bool bold = true);
// A screen's background picture. It covers the whole window, past the play
// area's sides, keeping its proportions.
Element backdrop(Element parent, std::string name, Picture picture);
// A plain colour over the whole window, past the play area's sides: the
// dimming behind a panel or a view.
Element veil(Element parent, std::string name, Color color);
// Shows the labels of these buttons at one size, the smallest any of them
// needs, so that a row reads as one. The name must be the row's own.
void sameTextSize(std::initializer_list<Element> buttons, const std::string& group);
// A picture that clicks.
Element button(Element parent, std::string name, const RectTransform& place, Picture picture);
// A button picture stretched to its rectangle with a one-line label on it
// that shrinks to fit; the label breaks only where its text says so. The
// label sits inside the given margins: left, bottom, right, top.
Element labelledButton(Element parent, std::string name, const RectTransform& place, Picture picture,
                       std::string text, float fontSize, Color ink, std::array<float, 4> margins = {24, 12, 24, 16});

}  // namespace platform::design
