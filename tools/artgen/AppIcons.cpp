#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Emoji.h"
#include "Painter.h"
#include "Picture.h"

// The icons a phone shows for the game on its home screen: a pair of the
// memory game's cards, one face down and one face up, on the menu's sky.
// Launchers shrink them to about 48 px, and the browser fetches them on
// install, so the cards are flat: a turned card's gradient or pattern would
// blur away there and cost many bytes here.
namespace artgen {

namespace {

// Everything is laid out on a 512 square and scaled to the icon's size.
constexpr double kDesignSize = 512;

constexpr double kCardSize = 220;
constexpr double kCardRadius = kCardSize * 0.13;

struct CardPlacement {
  double centreX, centreY, degrees;  // from the emblem's centre
};

// The face-down card behind, up and to the left and turned; the face-up one
// in front stands straight, so that its emoji is not resampled twice. They
// lie far enough apart for the front card to leave the question mark clear.
constexpr CardPlacement kBackCard{-75, -40, -12};
constexpr CardPlacement kFaceCard{95, 50, 0};
constexpr std::string_view kFaceEmoji = "🐶";  // the game's first pair

// Where the pair's middle lies from the picture's, shadows counted.
constexpr double kEmblemRise = 3;

// The rounded icons' tile stops short of the edges, so that its sides keep
// a smooth edge like its corners; the radius is a launcher's usual one.
constexpr double kTileMargin = 6;
constexpr double kTileRadius = 0.22 * kDesignSize;
// A maskable icon may be cut to any shape holding the central circle of 80%
// of its width: the cards, shadows included, stay inside that circle.
constexpr double kMaskableEmblemScale = 0.8;

constexpr Colour kFaceTop = palette::white;
constexpr Colour kFaceBottom = Colour::rgb(234, 239, 246);

// How many pixels one unit of the current drawing covers: shadows are
// offset and blurred in pixels, whatever the scale.
double pixelsPerUnit(cairo_t* cr) {
  double dx = 1, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  return std::hypot(dx, dy);
}

Shadow shadowInUnits(cairo_t* cr, double drop, double blur, const Colour& colour) {
  const double scale = pixelsPerUnit(cr);
  return {0, drop * scale, std::max(1, static_cast<int>(std::lround(blur * scale))), colour};
}

Box cardBody() { return Box::centredAt(0, 0, kCardSize, kCardSize); }

// The easy levels' card back as the game deals it: blue inside a white
// border, a white square with the question mark in the middle.
void drawCardBack(cairo_t* cr) {
  const Swatch& swatch = swatch::easy;
  const Box body = cardBody();
  roundedRectPath(cr, body, kCardRadius);
  fillPath(cr, swatch.base);
  roundedRectPath(cr, body.inset(kCardSize * 0.06), kCardRadius * 0.6);
  setSource(cr, palette::white.withAlpha(0.9));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);

  const double size = kCardSize * 0.42;
  const Box emblem = Box::centredAt(0, 0, size, size);
  roundedRectPath(cr, emblem, size * 0.24);
  fillPath(cr, palette::white);
  TextStyle mark;
  mark.largestSize = size * 0.8;
  mark.fill = swatch.base;
  drawFittedText(cr, "?", emblem.inset(size * 0.12), mark);
}

void drawCardFace(cairo_t* cr) {
  const Box body = cardBody();
  roundedRectPath(cr, body, kCardRadius);
  setVerticalGradient(cr, body.y, body.bottom(), kFaceTop, kFaceBottom);
  cairo_fill(cr);
  // A firmer rim than the game's cards have: the sky behind is nearly white.
  roundedRectPath(cr, body.inset(1.5), kCardRadius - 1.5);
  setSource(cr, palette::rimGrey);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  drawEmoji(cr, kFaceEmoji, Box::centredAt(0, 0, kCardSize * 0.7, kCardSize * 0.7));
}

void drawPlacedCard(cairo_t* cr, const CardPlacement& placement, void (*drawCard)(cairo_t*)) {
  rotatedAround(cr, placement.centreX, placement.centreY, placement.degrees, [&] {
    drawShadowed(cr, [&] { drawCard(cr); }, shadowInUnits(cr, 5, 3, palette::neutralDark.withAlpha(0.4)));
  });
}

// The two cards at `scale` of their size, in the middle of the picture.
void drawEmblem(cairo_t* cr, double scale) {
  cairo_save(cr);
  cairo_translate(cr, kDesignSize / 2, kDesignSize / 2 - kEmblemRise);
  cairo_scale(cr, scale, scale);
  drawPlacedCard(cr, kBackCard, drawCardBack);
  drawPlacedCard(cr, kFaceCard, drawCardFace);
  cairo_restore(cr);
}

void paintSky(cairo_t* cr, const Box& area, double radius) {
  roundedRectPath(cr, area, radius);
  setVerticalGradient(cr, area.y, area.bottom(), palette::skyTop, palette::mintBottom);
  cairo_fill(cr);
}

void drawRoundedIcon(cairo_t* cr) {
  paintSky(cr, Box{0, 0, kDesignSize, kDesignSize}.inset(kTileMargin), kTileRadius);
  drawEmblem(cr, 1);
}

void drawMaskableIcon(cairo_t* cr) {
  paintSky(cr, {0, 0, kDesignSize, kDesignSize}, 0);
  drawEmblem(cr, kMaskableEmblemScale);
}

// `draw` lays out the design square; the picture scales it to `size`.
Picture iconPicture(std::string_view name, int size, void (*draw)(cairo_t*)) {
  return {std::string(name), size, size, [size, draw](cairo_t* cr) {
            cairo_scale(cr, size / kDesignSize, size / kDesignSize);
            draw(cr);
          }};
}

}  // namespace

std::vector<Picture> appIconPictures() {
  return {iconPicture("icon_192", 192, drawRoundedIcon), iconPicture("icon_512", 512, drawRoundedIcon),
          iconPicture("icon_maskable_512", 512, drawMaskableIcon)};
}

}  // namespace artgen
