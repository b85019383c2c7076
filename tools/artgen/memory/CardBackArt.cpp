/*
 * Builds one picture per entry of a table of looks, each with a callback that paints the card when
 * the picture is drawn. The layers go on back to front: body gradient, diamond pattern, border,
 * sheen and emblem. They are painted inside drawMemoryCard, which cuts them to the card's rounded
 * shape, so the square-cornered layers need no clipping of their own.
 */
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Painter.h"
#include "Picture.h"
#include "memory/MemoryArt.h"
#include "memory/MemoryCard.h"

// The backs of the memory game's cards, one look per difficulty and one for
// the extra levels.
namespace artgen::memory {

namespace {

struct CardBack {
  std::string_view name;
  Swatch swatch;
  Colour detail;  // the border and the pattern: dark where white would not read
  Colour mark;    // the question mark on the white emblem
};

constexpr std::array<CardBack, 5> kCardBacks{{
    {"fondo_nivel1", swatch::easy, palette::white, palette::easyBlue},
    {"fondo_nivel2", swatch::medium, palette::white, palette::mediumGreen},
    {"fondo_nivel3", swatch::hard, palette::white, palette::hardRed},
    {"fondo_nivel4", swatch::veryHard, palette::white, palette::veryHardPink},
    {"fondo_nivelextra", swatch::extra, palette::darkBrown, palette::darkBrown},
}};

constexpr double kBorderInset = 14;
constexpr double kDiamondPitch = 26;
constexpr double kDiamondRadius = 6;
constexpr double kEmblemSize = 100;

// Adds a closed contour to the current path without painting it, so that many diamonds can share
// one fill.
void diamondPath(cairo_t* cr, double centreX, double centreY, double radius) {
  cairo_move_to(cr, centreX, centreY - radius);
  cairo_line_to(cr, centreX + radius, centreY);
  cairo_line_to(cr, centreX, centreY + radius);
  cairo_line_to(cr, centreX - radius, centreY);
  cairo_close_path(cr);
}

// Diamonds on a grid turned by half a step every other row, clipped to the
// inside of the border.
void drawPattern(cairo_t* cr, const Box& inside, double radius, const Colour& tint) {
  // The save and restore keep the clip from reaching the layers painted later. cairo_clip also
  // empties the path; were the rounded rectangle still in it, the fill below would tint the whole
  // inside.
  cairo_save(cr);
  roundedRectPath(cr, inside, radius);
  cairo_clip(cr);
  // The extra row and column carry the grid past the far edges, where the clip trims it. An inside
  // of 216 by 214 takes 18 rows, the last 221 down, and 10 columns, the last 234 across.
  const int rows = static_cast<int>(std::ceil(inside.height / (kDiamondPitch / 2))) + 1;
  const int columns = static_cast<int>(std::ceil(inside.width / kDiamondPitch)) + 1;
  for (int row = 0; row < rows; ++row) {
    const double shift = row % 2 == 0 ? 0 : kDiamondPitch / 2;
    for (int column = 0; column < columns; ++column) {
      diamondPath(cr, inside.x + shift + column * kDiamondPitch, inside.y + row * kDiamondPitch / 2, kDiamondRadius);
    }
  }
  setSource(cr, tint);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawEmblem(cairo_t* cr, const Box& body, const CardBack& back) {
  const Box emblem = Box::centredAt(body.centreX(), body.centreY(), kEmblemSize, kEmblemSize);
  const double radius = kEmblemSize * 0.24;
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, emblem, radius);
    cairo_fill(shadowCr);
  }, {0, 4, 3, back.swatch.edge.darker(0.4).withAlpha(0.45)});
  roundedRectPath(cr, emblem, radius);
  setVerticalGradient(cr, emblem.y, emblem.bottom(), palette::white, Colour::rgb(230, 236, 244));
  // Keeps the path so that the outline can be stroked along the same edge.
  cairo_fill_preserve(cr);
  setSource(cr, back.swatch.edge);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  TextStyle mark;
  mark.largestSize = kEmblemSize * 0.78;
  mark.fill = back.mark;
  mark.shadowed = true;
  mark.shadow = {0, 2, 2, back.mark.darker(0.5).withAlpha(0.35)};
  // Comes before the text, so the question mark lies on top of the gloss.
  glossyHighlight(cr, emblem, radius);
  drawFittedText(cr, "?", emblem.inset(kEmblemSize * 0.12), mark);
}

// A soft light over the top of the card, without the buttons' hard edge,
// which would cut across the pattern.
void drawSheen(cairo_t* cr, const Box& body) {
  // A plain rectangle will do because the card's shape is cut later. The gradient reaches zero
  // opacity at the rectangle's lower edge, so no line shows across the middle.
  cairo_rectangle(cr, body.x, body.y, body.width, body.height / 2);
  setVerticalGradient(cr, body.y, body.centreY(), palette::white.withAlpha(0.22), palette::white.withAlpha(0));
  cairo_fill(cr);
}

void drawCardBack(cairo_t* cr, const CardBack& back) {
  drawMemoryCard(cr, [&](const Box& body) {
    const Colour& base = back.swatch.base;
    fillBody(cr, body, base.lighter(0.22), base.darker(0.12));
    const Box inside = body.inset(kBorderInset);
    // Gives 28 - 8.4 = 19.6, a rounder corner than the 14 that taking off the full inset would
    // leave.
    const double insideRadius = kMemoryCardRadius - kBorderInset * 0.6;
    drawPattern(cr, inside, insideRadius, back.detail.withAlpha(0.16));
    // Follows the very shape the pattern was clipped to, so the stroke covers the cut edges of the
    // diamonds.
    roundedRectPath(cr, inside, insideRadius);
    setSource(cr, back.detail.withAlpha(0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawSheen(cr, body);
    drawEmblem(cr, body, back);
  });
}

}  // namespace

std::vector<Picture> cardBackPictures() {
  std::vector<Picture> pictures;
  // The callback holds a reference to the table's entry, which stays valid because the table has
  // static storage. Looping over copies would leave it dangling.
  for (const auto& back : kCardBacks) {
    pictures.push_back(
        {std::string(back.name), kMemoryCardSize, kMemoryCardSize, [&back](cairo_t* cr) { drawCardBack(cr, back); }});
  }
  return pictures;
}

}  // namespace artgen::memory
