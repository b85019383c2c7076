/*
 * Paints one 700 by 320 picture in three layers: a blurred shadow of the shapes, then the cards,
 * then the stars, which so lie on top where they meet a card. Two constant tables place the shapes
 * in picture coordinates; the shadow and the drawing both read them, so a changed entry moves
 * both.
 */
#include <array>
#include <vector>

#include "Painter.h"
#include "Picture.h"

// The emblem of the extra levels on the level-selection screen: yellow cards
// rising like steps from left to right, with stars above the highest. It has
// no words, so one picture serves every language.
namespace artgen {

namespace {

struct StepCard {
  double centreX, centreY, degrees;
};

// Each step lies 118 to the right of the last and 28 higher, as y grows downwards; cards 94 wide
// leave about 24 between them.
constexpr std::array<StepCard, 5> kSteps{{
    {100, 222, -7}, {218, 194, 4}, {336, 166, -5}, {454, 138, 5}, {572, 110, -4}}};

constexpr double kCardWidth = 94;
constexpr double kCardHeight = kCardWidth * 1.4;

struct Sparkle {
  double centreX, centreY, radius, degrees;
};

// Stars flying up from the top step, the last and largest highest.
constexpr std::array<Sparkle, 3> kSparkles{{{440, 62, 17, -12}, {508, 38, 13, 10}, {652, 48, 20, 14}}};

// Adds the outline without filling it. Cairo fixes path points in device space as they are added,
// so each card keeps its turn when the caller fills the path later.
void cardPath(cairo_t* cr, const StepCard& step) {
  rotatedAround(cr, step.centreX, step.centreY, step.degrees, [&] {
    roundedRectPath(cr, Box::centredAt(0, 0, kCardWidth, kCardHeight), kCardWidth * 0.16);
  });
}

void drawStepCard(cairo_t* cr, const StepCard& step) {
  const Swatch& extra = swatch::extra;
  rotatedAround(cr, step.centreX, step.centreY, step.degrees, [&] {
    const Box face = Box::centredAt(0, 0, kCardWidth, kCardHeight);
    const double radius = kCardWidth * 0.16;
    roundedRectPath(cr, face, radius);
    setSource(cr, extra.edge);
    cairo_set_line_width(cr, 6);
    // The stroke comes first and the fill then covers its inner half, leaving 3 of the 6 units as
    // a rim; preserving the path lets the fill reuse it.
    cairo_stroke_preserve(cr);
    setVerticalGradient(cr, face.y, face.bottom(), extra.base.lighter(0.5), extra.base.darker(0.04));
    cairo_fill(cr);
    roundedRectPath(cr, face.inset(kCardWidth * 0.1), radius * 0.6);
    setSource(cr, palette::darkBrown.withAlpha(0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    glossyHighlight(cr, face, radius);
    starPath(cr, 0, 2, kCardWidth * 0.27, kCardWidth * 0.125);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, palette::darkBrown);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setSource(cr, palette::white);
    cairo_fill(cr);
  });
}

void drawSparkle(cairo_t* cr, const Sparkle& sparkle) {
  rotatedAround(cr, sparkle.centreX, sparkle.centreY, sparkle.degrees, [&] {
    starPath(cr, 0, 0, sparkle.radius, sparkle.radius * 0.48);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, palette::darkBrown);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setVerticalGradient(cr, -sparkle.radius, sparkle.radius, palette::gold.lighter(0.45), palette::gold);
    cairo_fill(cr);
  });
}

void drawExtraEmblem(cairo_t* cr) {
  softShadow(cr, [](cairo_t* shadowCr) {
    for (const auto& step : kSteps) cardPath(shadowCr, step);
    for (const auto& sparkle : kSparkles) {
      // The extra 3 make up for the outline in drawSparkle, which reaches 2.5 beyond the star's
      // path.
      starPath(shadowCr, sparkle.centreX, sparkle.centreY, sparkle.radius + 3, sparkle.radius * 0.5);
    }
    cairo_fill(shadowCr);
  }, {0, 6, 5, palette::neutralDark.withAlpha(0.4)});
  for (const auto& step : kSteps) drawStepCard(cr, step);
  for (const auto& sparkle : kSparkles) drawSparkle(cr, sparkle);
}

}  // namespace

std::vector<Picture> emblemPictures() { return {{"emblema_extra", 700, 320, drawExtraEmblem}}; }

}  // namespace artgen
