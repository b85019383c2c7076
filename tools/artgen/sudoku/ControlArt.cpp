#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "Icons.h"
#include "Painter.h"
#include "sudoku/SudokuArt.h"

// What the player handles: the number tiles and the eraser, the pills under
// the board and the clue-limit slider.
namespace artgen::sudoku {

namespace {

constexpr double kPi = std::numbers::pi;

// An eraser leaning right, its pink rubber end down over the line it wipes.
void eraserIcon(cairo_t* cr, const Colour& ink) {
  rotatedAround(cr, 50, 48, -38, [&] {
    const Box eraser{-40, -20, 80, 40};
    roundedRectPath(cr, eraser, 8);
    fillPath(cr, ink);
    roundedRectPath(cr, eraser.inset(5), 4);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, eraser.x, eraser.y, 33, eraser.height);
    fillPath(cr, palette::veryHardPink.lighter(0.45));
    cairo_restore(cr);
    cairo_move_to(cr, eraser.x + 36, eraser.y + 5);
    cairo_line_to(cr, eraser.x + 36, eraser.bottom() - 5);
    cutOutLine(cr, 3.5);
  });
  cairo_move_to(cr, 10, 90);
  cairo_line_to(cr, 90, 90);
  strokePath(cr, ink, 6);
}

// A round head at the clockwise end of an arc.
void arrowHeadAt(cairo_t* cr, double centreX, double centreY, double radius, double angle, const Colour& ink) {
  const double tipX = centreX + radius * std::cos(angle), tipY = centreY + radius * std::sin(angle);
  const double alongX = -std::sin(angle), alongY = std::cos(angle);
  constexpr double ahead = 13, behind = 5, halfWidth = 15;
  const double backX = tipX - behind * alongX, backY = tipY - behind * alongY;
  cairo_move_to(cr, tipX + ahead * alongX, tipY + ahead * alongY);
  cairo_line_to(cr, backX - halfWidth * alongY, backY + halfWidth * alongX);
  cairo_line_to(cr, backX + halfWidth * alongY, backY - halfWidth * alongX);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 5);
  setSource(cr, ink);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

// Two arrows chasing each other round a circle: a fresh start.
void refreshIcon(cairo_t* cr, const Colour& ink) {
  constexpr double centreX = 50, centreY = 50, radius = 32;
  for (double start : {0.08 * kPi, 1.08 * kPi}) {
    const double end = start + 0.66 * kPi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, centreX, centreY, radius, start, end);
    strokePath(cr, ink, 11);
    arrowHeadAt(cr, centreX, centreY, radius, end, ink);
  }
}

// An icon on a button, with the shadow its labels have, so that icon and
// label sit on the face alike.
void drawButtonIcon(cairo_t* cr, const Box& box, Icon icon, const Swatch& swatch) {
  cairo_push_group(cr);
  drawIcon(cr, box, icon, swatch.ink);
  const Pattern drawn(cairo_pop_group(cr));
  softShadow(cr, [&](cairo_t* shadowCr) {
    cairo_set_source(shadowCr, drawn.get());
    cairo_paint(shadowCr);
  }, {0, 3, 3, swatch.edge.darker(0.35).withAlpha(0.5)});
  cairo_set_source(cr, drawn.get());
  cairo_paint(cr);
}

// The number tiles and the eraser: one glossy square, an icon on some.
struct TileButton {
  std::string_view name;
  Swatch swatch;
  Icon icon;  // none on the number tile, whose digit the game writes
};

constexpr std::array<TileButton, 2> kTileButtons{{
    {"sudoku_tile", swatch::easy, nullptr},
    {"sudoku_eraser", swatch::slate, eraserIcon},
}};

void drawTileButton(cairo_t* cr, const TileButton& tile) {
  const Box body{12, 6, 136, 136};
  drawButton(cr, body, 30, tile.swatch);
  if (tile.icon == nullptr) return;
  const Box face = buttonFace(body);
  drawButtonIcon(cr, Box::centredAt(face.centreX(), face.centreY(), 100, 100), tile.icon, tile.swatch);
}

// The pills under the grid: an icon in the rounded left end, the rest left
// for the label the game writes.
struct IconPill {
  std::string_view name;
  Swatch swatch;
  Icon icon;
  double glow;  // how white the light behind the icon is: a lit bulb glows
};

constexpr std::array<IconPill, 2> kIconPills{{
    {"sudoku_solution", swatch::extra, icons::lightbulb, 0.45},
    {"sudoku_new", swatch::medium, refreshIcon, 0},
}};

void drawIconPill(cairo_t* cr, const IconPill& pill) {
  const Box body{10, 6, 400, 110};
  drawButton(cr, body, body.height / 2, pill.swatch);
  const Box face = buttonFace(body);
  const double centreX = face.x + 62;
  if (pill.glow > 0) radialGlow(cr, centreX, face.centreY(), 46, palette::white.withAlpha(pill.glow));
  drawButtonIcon(cr, Box::centredAt(centreX, face.centreY(), 80, 80), pill.icon, pill.swatch);
}

void drawSliderTrack(cairo_t* cr) {
  const Box groove{8, 9, 624, 22};
  const double radius = groove.height / 2;
  // A light line just under the groove, as if cut into the screen.
  roundedRectPath(cr, {groove.x, groove.y + 2, groove.width, groove.height}, radius);
  fillPath(cr, palette::white.withAlpha(0.8));
  roundedRectPath(cr, groove, radius);
  setVerticalGradient(cr, groove.y, groove.bottom(), Colour::rgb(204, 210, 221), Colour::rgb(228, 232, 239));
  cairo_fill(cr);
  drawInnerShadow(cr, groove, radius, 16, {0, 2.5, 2, palette::neutralDark.withAlpha(0.45)});
  roundedRectPath(cr, groove.inset(0.5), radius - 0.5);
  setSource(cr, palette::slateGrey.withAlpha(0.45));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// White and pale greys only: the game tints the knob.
void drawSliderHandle(cairo_t* cr) {
  constexpr double centreX = 48, centreY = 45, radius = 36;
  softShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, centreX, centreY, radius);
    cairo_fill(shadowCr);
  }, {0, 3, 3, palette::neutralDark.withAlpha(0.4)});
  circlePath(cr, centreX, centreY, radius);
  setVerticalGradient(cr, centreY - radius, centreY + radius, palette::white, Colour::rgb(214, 220, 230));
  cairo_fill(cr);
  // A shallow dimple in the middle, lit from below, reads as a knob.
  circlePath(cr, centreX, centreY, radius * 0.55);
  setVerticalGradient(cr, centreY - radius * 0.55, centreY + radius * 0.55, Colour::rgb(222, 227, 236),
                      palette::white);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, centreX, centreY - radius * 0.5);
  cairo_scale(cr, radius * 0.62, radius * 0.36);
  circlePath(cr, 0, 0, 1);
  cairo_restore(cr);
  setVerticalGradient(cr, centreY - radius * 0.86, centreY - radius * 0.14, palette::white.withAlpha(0.9),
                      palette::white.withAlpha(0));
  cairo_fill(cr);
  circlePath(cr, centreX, centreY, radius - 1);
  setSource(cr, palette::rimGrey);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

std::vector<Picture> controlPictures() {
  std::vector<Picture> pictures{
      {"sudoku_slider_track", 640, 40, drawSliderTrack},
      {"sudoku_slider_handle", 96, 96, drawSliderHandle},
  };
  for (const auto& tile : kTileButtons) {
    pictures.push_back({std::string(tile.name), 160, 160, [&tile](cairo_t* cr) { drawTileButton(cr, tile); }});
  }
  for (const auto& pill : kIconPills) {
    pictures.push_back({std::string(pill.name), 420, 140, [&pill](cairo_t* cr) { drawIconPill(cr, pill); }});
  }
  return pictures;
}

}  // namespace artgen::sudoku
