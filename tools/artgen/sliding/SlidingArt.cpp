#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "Icons.h"
#include "Painter.h"
#include "Picture.h"
#include "sliding/Scenes.h"

// The sliding puzzle's screen: its background, the tiles' frame and bevel,
// the empty slot, the number badge, the mode buttons and the done badge.
namespace artgen::sliding {

namespace {

constexpr double kPi = std::numbers::pi;

// The screen's own hue: a warm apricot, apart from the sudoku's lilac and
// the word search's teal.
constexpr Colour kApricot = Colour::rgb(240, 150, 96);

constexpr BackgroundLook kBackground{
    {Colour::rgb(250, 216, 192), Colour::rgb(250, 228, 206), Colour::rgb(250, 236, 216)},
    {{{0.5, 0.42, 0.75, 0.3}, {0.12, 0.1, 0.45, 0.2}, {0.9, 0.88, 0.5, 0.16}}}};

// Faint tiles strewn over the background, a few of them in pairs with the
// gap a tile slides into.
struct FaintTile {
  double x, y, size, degrees;
  bool paired;
};

constexpr std::array<FaintTile, 15> kFaintTiles{{
    {140, 170, 160, -12, true}, {600, 110, 120, 8, false},  {930, 260, 170, 14, false},
    {360, 470, 130, 16, false}, {780, 560, 120, -18, true}, {110, 800, 150, 9, false},
    {560, 860, 110, 5, false},  {900, 1040, 140, 15, true}, {300, 1110, 170, -9, false},
    {70, 1390, 120, 20, false}, {640, 1300, 150, -14, false}, {1000, 1420, 150, 7, false},
    {380, 1560, 130, 12, true}, {800, 1700, 170, -10, false}, {150, 1800, 140, 6, false},
}};

void drawFaintTile(cairo_t* cr, const FaintTile& tile) {
  rotatedAround(cr, tile.x, tile.y, tile.degrees, [&] {
    const auto square = [&](double dx) {
      const Box face = Box::centredAt(dx, 0, tile.size, tile.size);
      roundedRectPath(cr, face, tile.size * 0.2);
      fillPath(cr, palette::white.withAlpha(0.22));
      roundedRectPath(cr, face.inset(2), tile.size * 0.2 - 2);
      setSource(cr, kApricot.withAlpha(0.12));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      roundedRectPath(cr, face.inset(tile.size * 0.18), tile.size * 0.12);
      fillPath(cr, kApricot.withAlpha(0.06));
    };
    square(0);
    if (!tile.paired) return;
    // The neighbour, caught halfway into the gap, with a faint trail.
    square(tile.size * 1.55);
    for (int line = -1; line <= 1; ++line) {
      cairo_move_to(cr, tile.size * 0.62, line * tile.size * 0.22);
      cairo_line_to(cr, tile.size * 0.88, line * tile.size * 0.22);
    }
    strokePath(cr, kApricot.withAlpha(0.12), 5);
  });
}

void drawBackground(cairo_t* cr, int width, int height) {
  drawSoftBackground(cr, width, height, kBackground);
  for (const auto& tile : kFaintTiles) drawFaintTile(cr, tile);
}

// The tile's picture shows through the middle of its frame. Pieces are
// square and meet when the picture is done, so the frame runs edge to edge
// and only its opening is rounded.
constexpr Box kTileOuter{0, 0, 192, 192};
constexpr double kRimWidth = 6;
constexpr Box kTileInner = {kTileOuter.x + kRimWidth, kTileOuter.y + kRimWidth, kTileOuter.width - 2 * kRimWidth,
                            kTileOuter.height - 2 * kRimWidth};
constexpr double kInnerRadius = 14;

constexpr Colour kGrey(double level, double alpha = 1) { return {level, level, level, alpha}; }

// White and greys only: the game tints the frame.
void drawTileBorder(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, kTileOuter.x, kTileOuter.y, kTileOuter.width, kTileOuter.height);
  roundedRectPath(cr, kTileInner, kInnerRadius);
  // Lit from above: white at the top, pale grey at the bottom.
  setVerticalGradient(cr, kTileOuter.y, kTileOuter.bottom(), palette::white, kGrey(0.82));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A crisp line at either edge keeps the rim apart from the neighbours and
  // from the picture.
  cairo_rectangle(cr, kTileOuter.x + 0.75, kTileOuter.y + 0.75, kTileOuter.width - 1.5, kTileOuter.height - 1.5);
  setSource(cr, kGrey(0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  roundedRectPath(cr, kTileInner.inset(-0.75), kInnerRadius + 0.75);
  setSource(cr, kGrey(0.66));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A cushion over the piece: light in along its top and left, shade along
// its bottom and right, nothing in the middle.
void drawTileShine(cairo_t* cr) {
  constexpr double reach = 30;
  const Box& inner = kTileInner;
  cairo_save(cr);
  roundedRectPath(cr, inner.inset(-2), kInnerRadius + 2);
  cairo_clip(cr);
  struct Edge {
    Box band;
    double fromX, fromY, toX, toY;
    Colour colour;
  };
  const Colour light = palette::white.withAlpha(0.6), dark = kGrey(0, 0.32);
  const std::array<Edge, 4> edges{{
      {{inner.x, inner.y, inner.width, reach}, 0, inner.y, 0, inner.y + reach, light},
      {{inner.x, inner.y, reach, inner.height}, inner.x, 0, inner.x + reach, 0, light.withAlpha(0.45)},
      {{inner.x, inner.bottom() - reach, inner.width, reach}, 0, inner.bottom(), 0, inner.bottom() - reach, dark},
      {{inner.right() - reach, inner.y, reach, inner.height}, inner.right(), 0, inner.right() - reach, 0,
       dark.withAlpha(0.24)},
  }};
  for (const auto& edge : edges) {
    cairo_rectangle(cr, edge.band.x, edge.band.y, edge.band.width, edge.band.height);
    const Pattern fade(cairo_pattern_create_linear(edge.fromX, edge.fromY, edge.toX, edge.toY));
    cairo_pattern_add_color_stop_rgba(fade.get(), 0, edge.colour.red, edge.colour.green, edge.colour.blue,
                                      edge.colour.alpha);
    cairo_pattern_add_color_stop_rgba(fade.get(), 1, edge.colour.red, edge.colour.green, edge.colour.blue, 0);
    cairo_set_source(cr, fade.get());
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // A glint in the top left corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, inner.x + kInnerRadius + 4, inner.y + kInnerRadius + 4, kInnerRadius - 2, 1.05 * kPi, 1.45 * kPi);
  strokePath(cr, palette::white.withAlpha(0.7), 4);
}

// An empty slot: a hole in the tray, so darker than whatever tray it is in,
// its shadow inside at the top and a light lip along the bottom.
void drawSlot(cairo_t* cr) {
  const Box hole{6, 6, 180, 180};
  constexpr double radius = 28;
  roundedRectPath(cr, hole.inset(-1), radius + 1);
  setVerticalGradient(cr, hole.y, hole.bottom(), palette::white.withAlpha(0), palette::white.withAlpha(0.55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRectPath(cr, hole, radius);
  setVerticalGradient(cr, hole.y, hole.bottom(), palette::neutralDark.withAlpha(0.42),
                      palette::neutralDark.withAlpha(0.26));
  cairo_fill(cr);
  drawInnerShadow(cr, hole, radius, 30, {0, 9, 6, palette::neutralDark.withAlpha(0.55)});
}

// The dark disc the game writes a tile's number on, in white.
void drawNumberBadge(cairo_t* cr) {
  constexpr double centre = 32, radius = 23;
  softShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, centre, centre, radius + 1.5);
    cairo_fill(shadowCr);
  }, {0, 1.5, 2, palette::neutralDark.withAlpha(0.3)});
  circlePath(cr, centre, centre, radius);
  setVerticalGradient(cr, centre - radius, centre + radius, palette::neutralDark.withAlpha(0.62),
                      palette::neutralDark.darker(0.3).withAlpha(0.76));
  cairo_fill(cr);
  circlePath(cr, centre, centre, radius);
  setSource(cr, palette::white.withAlpha(0.75));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// A hand pointing up, its fingertip at (tipX, tipY), in a 100 square.
void pointingHand(cairo_t* cr, double tipX, double tipY, const Colour& ink) {
  cairo_save(cr);
  cairo_translate(cr, tipX - 50, tipY - 18);
  roundedRectPath(cr, {41, 18, 17, 52}, 8.5);
  fillPath(cr, ink);
  roundedRectPath(cr, {34, 58, 40, 36}, 13);
  fillPath(cr, ink);
  // The thumb and the curled fingers, each set off from the rest by a gap.
  const auto setApart = [&](const std::function<void()>& path) {
    path();
    cutOutLine(cr, 5);
    path();
    fillPath(cr, ink);
  };
  setApart([&] {
    rotatedAround(cr, 37, 72, -40, [&] { roundedRectPath(cr, {-7.5, -24, 15, 30}, 7.5); });
  });
  for (const auto& [x, y, width] : {std::array{57.0, 50.0, 19.0}, std::array{58.0, 63.0, 20.0},
                                    std::array{57.0, 76.0, 18.0}}) {
    setApart([&] { roundedRectPath(cr, {x, y, width, 13}, 6.5); });
  }
  cairo_restore(cr);
}

void arrowHead(cairo_t* cr, double tipX, double tipY, double direction, const Colour& ink) {
  cairo_move_to(cr, tipX, tipY);
  cairo_line_to(cr, tipX - direction * 13, tipY - 11);
  cairo_line_to(cr, tipX - direction * 13, tipY + 11);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 5);
  setSource(cr, ink);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

// Drag: the finger under a double arrow, side to side.
void dragIcon(cairo_t* cr, const Colour& ink) {
  pointingHand(cr, 50, 34, ink);
  cairo_move_to(cr, 20, 14);
  cairo_line_to(cr, 80, 14);
  strokePath(cr, ink, 7);
  arrowHead(cr, 8, 14, -1, ink);
  arrowHead(cr, 92, 14, 1, ink);
}

// Tap: the fingertip with ripples spreading from where it touches.
void tapIcon(cairo_t* cr, const Colour& ink) {
  pointingHand(cr, 50, 32, ink);
  for (const double radius : {17.0, 29.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 34, radius, 1.12 * kPi, 1.88 * kPi);
  }
  strokePath(cr, ink, 6);
}

void drawModeButton(cairo_t* cr, Icon icon) {
  constexpr double centreX = 80, centreY = 70, radius = 62;
  const Swatch& swatch = swatch::hard;
  drawRoundFace(cr, centreX, centreY, radius, 7, swatch);
  drawShadowed(cr, [&] { drawIcon(cr, Box::centredAt(centreX, centreY + 1, 84, 84), icon, swatch.ink); },
               {0, 3, 3, swatch.edge.darker(0.35).withAlpha(0.5)});
}

// The done badge: a little picture put back together on its tray, and a
// gold star.
constexpr Box kBadgeTray{30, 72, 168, 160};

void miniPicture(cairo_t* cr, const Box& area) {
  setVerticalGradient(cr, area.y, area.bottom(), Colour::rgb(90, 170, 240), Colour::rgb(200, 236, 252));
  cairo_paint(cr);
  circlePath(cr, area.x + area.width * 0.26, area.y + area.height * 0.28, area.width * 0.12);
  fillPath(cr, palette::gold);
  cairo_move_to(cr, area.x, area.y + area.height * 0.7);
  cairo_curve_to(cr, area.x + area.width * 0.3, area.y + area.height * 0.45, area.x + area.width * 0.6,
                 area.y + area.height * 0.8, area.right(), area.y + area.height * 0.55);
  cairo_line_to(cr, area.right(), area.bottom());
  cairo_line_to(cr, area.x, area.bottom());
  cairo_close_path(cr);
  setVerticalGradient(cr, area.y + area.height * 0.45, area.bottom(), palette::mediumGreen.lighter(0.3),
                      palette::mediumGreen.darker(0.1));
  cairo_fill(cr);
  cairo_move_to(cr, area.x + area.width * 0.55, area.y + area.height * 0.42);
  cairo_line_to(cr, area.x + area.width * 0.75, area.y + area.height * 0.2);
  cairo_line_to(cr, area.x + area.width * 0.95, area.y + area.height * 0.42);
  cairo_close_path(cr);
  fillPath(cr, palette::hardRed);
  cairo_rectangle(cr, area.x + area.width * 0.6, area.y + area.height * 0.42, area.width * 0.3, area.height * 0.22);
  fillPath(cr, palette::white);
  // Flowers along the bottom, so that the lower tiles differ too.
  for (const auto& [x, y, colour] : {std::tuple{0.12, 0.84, palette::white}, std::tuple{0.3, 0.92, palette::gold},
                                     std::tuple{0.5, 0.8, palette::veryHardPink}, std::tuple{0.7, 0.9, palette::white},
                                     std::tuple{0.88, 0.82, palette::gold}}) {
    circlePath(cr, area.x + x * area.width, area.y + y * area.height, area.width * 0.035);
    fillPath(cr, colour);
  }
  cairo_move_to(cr, area.x + area.width * 0.4, area.bottom());
  cairo_curve_to(cr, area.x + area.width * 0.5, area.y + area.height * 0.85, area.x + area.width * 0.62,
                 area.y + area.height * 0.78, area.x + area.width * 0.72, area.y + area.height * 0.64);
  strokePath(cr, Colour::rgb(240, 220, 170), 6);
}

void drawDoneBadge(cairo_t* cr) {
  const Box& tray = kBadgeTray;
  constexpr double gap = 6;
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, tray, 22);
    cairo_fill(shadowCr);
  }, {0, 4, 3, palette::neutralDark.withAlpha(0.4)});
  roundedRectPath(cr, tray, 22);
  setVerticalGradient(cr, tray.y, tray.bottom(), kApricot.darker(0.05), kApricot.darker(0.3));
  cairo_fill(cr);
  const Box picture = tray.inset(gap);
  const double tileWidth = (picture.width - 2 * gap) / 3, tileHeight = (picture.height - 2 * gap) / 3;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box tile{picture.x + column * (tileWidth + gap), picture.y + row * (tileHeight + gap), tileWidth,
                     tileHeight};
      cairo_save(cr);
      roundedRectPath(cr, tile, 8);
      cairo_clip(cr);
      miniPicture(cr, picture);
      roundedRectPath(cr, tile, 8);
      setVerticalGradient(cr, tile.y, tile.bottom(), palette::white.withAlpha(0.35), palette::white.withAlpha(0));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }

  drawGoldStar(cr, {.centreX = 186, .centreY = 76, .outerRadius = 52, .innerRadius = 24, .rimWidth = 10,
                    .sheenTipInset = 7, .sheenNotchInset = 3});
  for (const auto& [x, y, radius] : {std::array{30.0, 40.0, 15.0}, std::array{226.0, 160.0, 11.0}}) {
    drawSparkle(cr, x, y, radius);
  }
}

}  // namespace

std::vector<Picture> pictures() {
  std::vector<Picture> pictures{
      {"fondo_sliding", 1080, 1920, [](cairo_t* cr) { drawBackground(cr, 1080, 1920); }},
      {"sliding_tile_border", 192, 192, drawTileBorder},
      {"sliding_tile_shine", 192, 192, drawTileShine},
      {"sliding_slot", 192, 192, drawSlot},
      {"sliding_number", 64, 64, drawNumberBadge},
      {"sliding_mode_drag", 160, 160, [](cairo_t* cr) { drawModeButton(cr, dragIcon); }},
      {"sliding_mode_tap", 160, 160, [](cairo_t* cr) { drawModeButton(cr, tapIcon); }},
      {"sliding_done", 256, 256, drawDoneBadge},
  };
  for (auto& scene : scenePictures()) pictures.push_back(std::move(scene));
  return pictures;
}

}  // namespace artgen::sliding
