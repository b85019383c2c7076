#include "sudoku/SudokuArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "Icons.h"
#include "Painter.h"

namespace artgen::sudoku {

namespace {

constexpr double kPi = std::numbers::pi;

// The slate under the cells, which shows between them as the grid lines.
constexpr Colour kGridSlate = palette::slateGrey.mixedWith(palette::neutralDark, 0.35);
constexpr Colour kSolvedCell = palette::mediumGreen.lighter(0.72);

void fillPath(cairo_t* cr, const Colour& colour) {
  setSource(cr, colour);
  cairo_fill(cr);
}

void strokePath(cairo_t* cr, const Colour& colour, double width) {
  setSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void shadowOfRoundedRect(cairo_t* cr, const Box& box, double radius, const Shadow& shadow) {
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, box, radius);
    cairo_fill(shadowCr);
  }, shadow);
}

void radialGlow(cairo_t* cr, double centreX, double centreY, double radius, const Colour& colour) {
  const Pattern glow(cairo_pattern_create_radial(centreX, centreY, 0, centreX, centreY, radius));
  cairo_pattern_add_color_stop_rgba(glow.get(), 0, colour.red, colour.green, colour.blue, colour.alpha);
  cairo_pattern_add_color_stop_rgba(glow.get(), 1, colour.red, colour.green, colour.blue, 0);
  cairo_set_source(cr, glow.get());
  circlePath(cr, centreX, centreY, radius);
  cairo_fill(cr);
}

// Clears what the current path covers inside an icon's group, so that the
// button's face shows through.
void cutOutLine(cairo_t* cr, double width) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  strokePath(cr, palette::white, width);
  cairo_restore(cr);
}

// An eraser leaning right, its pink rubber end resting on the line it wipes.
void eraserIcon(cairo_t* cr, const Colour& ink) {
  rotatedAround(cr, 50, 46, -38, [&] {
    const Box eraser{-36, -18, 72, 36};
    roundedRectPath(cr, eraser, 8);
    fillPath(cr, ink);
    roundedRectPath(cr, eraser.inset(5), 4);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, eraser.x, eraser.y, 30, eraser.height);
    fillPath(cr, palette::softVeryHard);
    cairo_restore(cr);
    cairo_move_to(cr, eraser.x + 33, eraser.y + 5);
    cairo_line_to(cr, eraser.x + 33, eraser.bottom() - 5);
    cutOutLine(cr, 3.5);
  });
  cairo_move_to(cr, 16, 88);
  cairo_line_to(cr, 84, 88);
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

// The background: only gradients and shapeless glows, which stay right
// however the screen stretches it.
void drawBackground(cairo_t* cr, int width, int height) {
  const Pattern fade(cairo_pattern_create_linear(0, 0, 0, height));
  for (const auto& [offset, colour] : {std::pair{0.0, Colour::rgb(228, 224, 248)},
                                       std::pair{0.5, Colour::rgb(218, 234, 248)},
                                       std::pair{1.0, Colour::rgb(210, 240, 226)}}) {
    cairo_pattern_add_color_stop_rgb(fade.get(), offset, colour.red, colour.green, colour.blue);
  }
  cairo_set_source(cr, fade.get());
  cairo_paint(cr);
  radialGlow(cr, width * 0.5, height * 0.42, width * 0.75, palette::white.withAlpha(0.28));
  radialGlow(cr, width * 0.15, height * 0.08, width * 0.45, palette::white.withAlpha(0.18));
  radialGlow(cr, width * 0.9, height * 0.92, width * 0.5, palette::white.withAlpha(0.16));
}

void drawBoxPanel(cairo_t* cr) {
  const Box body{9, 6, 342, 342};
  constexpr double radius = 26;
  shadowOfRoundedRect(cr, body, radius, {0, 3, 3, palette::neutralDark.withAlpha(0.4)});
  roundedRectPath(cr, body, radius);
  setVerticalGradient(cr, body.y, body.bottom(), kGridSlate.lighter(0.1), kGridSlate.darker(0.06));
  cairo_fill(cr);
  roundedRectPath(cr, body.inset(1.5), radius - 1.5);
  setVerticalGradient(cr, body.y, body.centreY(), palette::white.withAlpha(0.25), palette::white.withAlpha(0.04));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// White and pale greys only: the game tints the cell.
void drawCell(cairo_t* cr, const Box& cell, double radius) {
  roundedRectPath(cr, cell, radius);
  setVerticalGradient(cr, cell.y, cell.bottom(), palette::white, palette::paleGrey);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, cell.x, cell.centreY(), cell.width, cell.height / 2);
  setVerticalGradient(cr, cell.centreY(), cell.bottom(), palette::neutralDark.withAlpha(0),
                      palette::neutralDark.withAlpha(0.09));
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRectPath(cr, cell.inset(1), radius - 1);
  setSource(cr, palette::rimGrey.lighter(0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void drawCover(cairo_t* cr) {
  const Box card{2, 2, 124, 124};
  constexpr double radius = 16;
  const Colour& teal = palette::recordsTeal;
  roundedRectPath(cr, card, radius);
  setVerticalGradient(cr, card.y, card.bottom(), teal.lighter(0.2), teal.darker(0.12));
  cairo_fill(cr);
  roundedRectPath(cr, card.inset(10), radius - 6);
  setSource(cr, palette::white.withAlpha(0.35));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  constexpr double diamond = 15;
  cairo_move_to(cr, card.centreX(), card.centreY() - diamond);
  cairo_line_to(cr, card.centreX() + diamond, card.centreY());
  cairo_line_to(cr, card.centreX(), card.centreY() + diamond);
  cairo_line_to(cr, card.centreX() - diamond, card.centreY());
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 4);
  setSource(cr, palette::white.withAlpha(0.85));
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  glossyHighlight(cr, card, radius);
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
  drawIcon(cr, Box::centredAt(face.centreX(), face.centreY(), 92, 92), tile.icon, tile.swatch.ink);
}

// The pills under the grid: an icon in the rounded left end, the rest left
// for the label the game writes.
struct IconPill {
  std::string_view name;
  Swatch swatch;
  Icon icon;
};

constexpr std::array<IconPill, 2> kIconPills{{
    {"sudoku_solution", swatch::extra, icons::lightbulb},
    {"sudoku_new", swatch::medium, refreshIcon},
}};

void drawIconPill(cairo_t* cr, const IconPill& pill) {
  const Box body{10, 6, 400, 110};
  drawButton(cr, body, body.height / 2, pill.swatch);
  const Box face = buttonFace(body);
  const double centreX = face.x + 62;
  radialGlow(cr, centreX, face.centreY(), 44, palette::white.withAlpha(0.35));
  drawIcon(cr, Box::centredAt(centreX, face.centreY(), 80, 80), pill.icon, pill.swatch.ink);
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
  // The inner shadow: the blurred surround of the groove, seen through it.
  cairo_save(cr);
  roundedRectPath(cr, groove, radius);
  cairo_clip(cr);
  softShadow(cr, [&](cairo_t* shadowCr) {
    cairo_set_fill_rule(shadowCr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(shadowCr, 0, 0, 640, 40);
    roundedRectPath(shadowCr, groove, radius);
    cairo_fill(shadowCr);
  }, {0, 2.5, 2, palette::neutralDark.withAlpha(0.45)});
  cairo_restore(cr);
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

// A four-pointed sparkle.
void sparklePath(cairo_t* cr, double centreX, double centreY, double radius) {
  starPath(cr, centreX, centreY, radius, radius * 0.3, 4);
}

// The solved badge: a gold star over a little grid of green, solved cells.
void drawSolvedBadge(cairo_t* cr) {
  const Box grid{40, 78, 160, 136};
  constexpr double gridRadius = 22, gap = 6;
  shadowOfRoundedRect(cr, grid, gridRadius, {0, 4, 3, palette::neutralDark.withAlpha(0.4)});
  roundedRectPath(cr, grid, gridRadius);
  setVerticalGradient(cr, grid.y, grid.bottom(), kGridSlate.lighter(0.1), kGridSlate.darker(0.06));
  cairo_fill(cr);
  const double cellWidth = (grid.width - 4 * gap) / 3, cellHeight = (grid.height - 4 * gap) / 3;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box cell{grid.x + gap + column * (cellWidth + gap), grid.y + gap + row * (cellHeight + gap), cellWidth,
                     cellHeight};
      roundedRectPath(cr, cell, 8);
      setVerticalGradient(cr, cell.y, cell.bottom(), kSolvedCell.lighter(0.4), kSolvedCell);
      cairo_fill(cr);
    }
  }

  constexpr double starX = 120, starY = 84, outer = 66, inner = 31;
  softShadow(cr, [&](cairo_t* shadowCr) {
    starPath(shadowCr, starX, starY, outer, inner);
    cairo_set_line_join(shadowCr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(shadowCr, 12);
    cairo_stroke_preserve(shadowCr);
    cairo_fill(shadowCr);
  }, {0, 5, 4, palette::neutralDark.withAlpha(0.45)});
  starPath(cr, starX, starY, outer, inner);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 12);
  setSource(cr, palette::gold.darker(0.22));
  cairo_stroke_preserve(cr);
  setVerticalGradient(cr, starY - outer, starY + outer, palette::gold.lighter(0.45), palette::gold);
  cairo_fill(cr);
  // The sheen, on the star's upper half only.
  cairo_save(cr);
  starPath(cr, starX, starY, outer - 8, inner - 4);
  cairo_clip(cr);
  cairo_rectangle(cr, starX - outer, starY - outer, 2 * outer, outer * 0.95);
  setVerticalGradient(cr, starY - outer, starY, palette::white.withAlpha(0.55), palette::white.withAlpha(0.1));
  cairo_fill(cr);
  cairo_restore(cr);

  for (const auto& [x, y, radius] : {std::array{34.0, 40.0, 15.0}, std::array{206.0, 46.0, 11.0}}) {
    sparklePath(cr, x, y, radius);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    setSource(cr, palette::gold.darker(0.22));
    cairo_stroke_preserve(cr);
    fillPath(cr, palette::gold.lighter(0.6));
  }
}

}  // namespace

std::vector<Picture> pictures() {
  std::vector<Picture> all{
      {"fondo_sudoku", 540, 960, [](cairo_t* cr) { drawBackground(cr, 540, 960); }},
      {"sudoku_box", 360, 360, drawBoxPanel},
      {"sudoku_cell", 128, 128, [](cairo_t* cr) { drawCell(cr, {2, 2, 124, 124}, 16); }},
      {"sudoku_cover", 128, 128, drawCover},
      {"sudoku_slider_track", 640, 40, drawSliderTrack},
      {"sudoku_slider_handle", 96, 96, drawSliderHandle},
      {"sudoku_solved", 240, 240, drawSolvedBadge},
  };
  for (const auto& tile : kTileButtons) {
    all.push_back({std::string(tile.name), 160, 160, [&tile](cairo_t* cr) { drawTileButton(cr, tile); }});
  }
  for (const auto& pill : kIconPills) {
    all.push_back({std::string(pill.name), 420, 140, [&pill](cairo_t* cr) { drawIconPill(cr, pill); }});
  }
  return all;
}

}  // namespace artgen::sudoku
