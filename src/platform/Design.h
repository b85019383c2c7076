#pragma once

#include <array>
#include <string>

#include "platform/Element.h"

// Small builders that keep screen designs declarative: each makes one child
// with its rectangle and its parts.
namespace platform::design {

inline constexpr Color kWhite{1, 1, 1, 1};

// Anchor points of a parent, for RectTransform::at.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kCenter{0.5f, 0.5f},
    kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

Element box(Element parent, std::string name, const RectTransform& place);
// A plain rectangle of a colour, rounded when given a radius.
Element panel(Element parent, std::string name, const RectTransform& place, Color color, float cornerRadius = 0);
Element picture(Element parent, std::string name, const RectTransform& place, Picture picture,
                Color tint = kWhite);
Element label(Element parent, std::string name, const RectTransform& place, std::string text, float fontSize,
              Color color, HorizontalAlign align = HorizontalAlign::Center, bool bold = true);
// A picture that clicks.
Element button(Element parent, std::string name, const RectTransform& place, Picture picture);
// A button picture stretched to its rectangle with a one-line label on it
// that shrinks to fit; the label breaks only where its text says so. The
// label sits inside the given margins: left, bottom, right, top.
Element labelledButton(Element parent, std::string name, const RectTransform& place, Picture picture,
                       std::string text, float fontSize, Color ink, std::array<float, 4> margins = {24, 12, 24, 16});

}  // namespace platform::design
