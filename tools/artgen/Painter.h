#pragma once

#include <cairo.h>

#include <array>
#include <functional>
#include <string_view>

#include "CairoHandles.h"
#include "Palette.h"

// The drawing vocabulary every picture shares: shapes, gradients, shadows,
// the glossy button and text that always fits its box.
namespace artgen {

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Box centredAt(double centreX, double centreY, double width, double height) {
    return {centreX - width / 2, centreY - height / 2, width, height};
  }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  double centreX() const { return x + width / 2; }
  double centreY() const { return y + height / 2; }
  Box inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
  Box inset(double by) const { return inset(by, by); }
};

void setSource(cairo_t* cr, const Colour& colour);
void roundedRectPath(cairo_t* cr, const Box& box, double radius);
void circlePath(cairo_t* cr, double centreX, double centreY, double radius);
// A star of `points` tips around the centre, the first tip straight up.
void starPath(cairo_t* cr, double centreX, double centreY, double outerRadius, double innerRadius, int points = 5);

// Sets the source to a gradient running down from `top` to `bottom`.
void setVerticalGradient(cairo_t* cr, double top, double bottom, const Colour& topColour, const Colour& bottomColour);
void setHorizontalGradient(cairo_t* cr, double left, double right, const Colour& leftColour, const Colour& rightColour);

struct Shadow {
  double offsetX = 0;
  double offsetY = 5;
  int blur = 4;
  Colour colour = palette::neutralDark.withAlpha(0.38);
};

// Paints a blurred, tinted copy of whatever `paintShape` paints (in any
// colour: only its coverage counts). Draw it before the shape itself.
void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& paintShape, const Shadow& shadow = {});

// Draws `draw` with a soft shadow of exactly what it paints, however many
// shapes that is: painted once into a group and shadowed from there.
void drawShadowed(cairo_t* cr, const std::function<void()>& draw, const Shadow& shadow = {});

// The shadow a sunk box's rim casts inside it: the blurred surround of the
// box, `surroundReach` wide, seen through the box. Reach past the shadow's
// offset and blur, or its outer edge shows.
void drawInnerShadow(cairo_t* cr, const Box& box, double radius, double surroundReach, const Shadow& shadow);

// Fills or strokes the current path in one colour; strokes have round caps
// and joins.
void fillPath(cairo_t* cr, const Colour& colour);
void strokePath(cairo_t* cr, const Colour& colour, double width);

// Clear what the current path covers, filled or stroked, so that whatever
// lies beneath shows through: holes in icons and in their groups.
void cutOut(cairo_t* cr);
void cutOutLine(cairo_t* cr, double width);

// A screen background: a gradient down through three colours with soft
// white lights on it. A light's centre is in fractions of the width and
// height, its radius in fractions of the width.
struct BackgroundLight {
  double x, y, radius, strength;
};
struct BackgroundLook {
  std::array<Colour, 3> stops;
  std::array<BackgroundLight, 3> lights;
};
// Worked out per pixel and dithered, because colours this close would show
// as rings and bands in 8 bits.
void drawSoftBackground(cairo_t* cr, int width, int height, const BackgroundLook& look);

// A light tile: white at the top fading to `bottom`, a faint shade over its
// lower half and a thin rim inside its edge.
struct TileLook {
  Colour bottom;
  double shade;  // alpha of the dark at the bottom edge
  Colour rim;
};
void drawTileFace(cairo_t* cr, const Box& face, double radius, const TileLook& look);

// A disc of the colour fading out to its rim: a soft glow.
void radialGlow(cairo_t* cr, double centreX, double centreY, double radius, const Colour& colour);

// The white sheen across the upper part of a rounded face.
void glossyHighlight(cairo_t* cr, const Box& face, double radius);

// A raised, glossy button filling `body`: a soft shadow below, a darker edge
// under the face, a face lighter at the top. Leave about 14 px below `body`
// for the shadow.
void drawButton(cairo_t* cr, const Box& body, double radius, const Swatch& swatch);
// The face of a button drawn by drawButton, where its label and icon go.
Box buttonFace(const Box& body);

// A raised disc, the round cousin of drawButton: a darker crescent `edge`
// deep below the face, a bevel and the gloss.
void drawRoundFace(cairo_t* cr, double centreX, double centreY, double radius, double edge, const Swatch& swatch);

// The gold star of the finished puzzles' badges. Its thick round-joined rim
// rounds the tips and belongs to its shadow; the sheen lies on its upper
// half, inside a smaller star.
struct GoldStar {
  double centreX, centreY;
  double outerRadius, innerRadius;
  double rimWidth;
  double sheenTipInset, sheenNotchInset;  // how far the sheen stops short of the tips and notches
};
void drawGoldStar(cairo_t* cr, const GoldStar& star);

// A four-pointed gold sparkle, strewn round the badges.
void drawSparkle(cairo_t* cr, double centreX, double centreY, double radius);

// Font families in order of preference; fontconfig falls back further for
// any letter neither has.
namespace fonts {
inline constexpr const char* bold = "DejaVu Sans, WenQuanYi Micro Hei Bold";
inline constexpr const char* regular = "DejaVu Sans, WenQuanYi Micro Hei";
}  // namespace fonts

enum class Align { centre, left };

struct TextStyle {
  const char* font = fonts::bold;
  double largestSize = 80;  // in pixels; shrunk until the text fits
  Colour fill = palette::white;
  Colour outline = {0, 0, 0, 0};
  double outlineWidth = 0;
  bool shadowed = false;
  Shadow shadow = {0, 3, 3, palette::neutralDark.withAlpha(0.45)};
  Align align = Align::centre;
};

// Draws one line of text as large as it fits inside `box`, no larger than
// the style's largest size, outline and shadow included; returns the size.
double drawFittedText(cairo_t* cr, std::string_view text, const Box& box, const TextStyle& style);
// The size drawFittedText would draw the text at.
double fittedTextSize(cairo_t* cr, std::string_view text, const Box& box, const TextStyle& style);

// The outline of `text` set with its origin at (0, 0): a path to append
// under any transform, its ink box and how far it advances.
struct TextOutline {
  Path path;
  Box ink;
  double advance = 0;
};
TextOutline textOutline(cairo_t* cr, std::string_view text, const char* font, double size);

// The style of a label on a button of this swatch.
TextStyle buttonLabelStyle(const Swatch& swatch, double largestSize);

// Draws `draw` with the coordinates turned and moved: the origin at
// (centreX, centreY), turned by `degrees` clockwise.
void rotatedAround(cairo_t* cr, double centreX, double centreY, double degrees, const std::function<void()>& draw);

}  // namespace artgen
