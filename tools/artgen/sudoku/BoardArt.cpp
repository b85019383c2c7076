#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Painter.h"
#include "sudoku/SudokuArt.h"

// The sudoku board: the screen behind it, the boxes, the cells and their
// covers, and the badge of a solved puzzle.
namespace artgen::sudoku {

namespace {

// The slate under the cells, which shows between them as the grid lines.
constexpr Colour kGridSlate = palette::slateGrey.mixedWith(palette::neutralDark, 0.35);
constexpr Colour kSolvedCell = palette::mediumGreen.lighter(0.5);

// The cell and its cover: one rounded square, clear of the picture's edge.
constexpr Box kCellSquare{2, 2, 124, 124};
constexpr double kCellRadius = 16;

void drawSlatePanel(cairo_t* cr, const Box& panel, double radius, const Shadow& shadow) {
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, panel, radius);
    cairo_fill(shadowCr);
  }, shadow);
  roundedRectPath(cr, panel, radius);
  setVerticalGradient(cr, panel.y, panel.bottom(), kGridSlate.lighter(0.1), kGridSlate.darker(0.06));
  cairo_fill(cr);
}

// The background: only gradients and shapeless glows, which stay right
// however the screen stretches it.
constexpr BackgroundLook kBackground{
    {Colour::rgb(228, 224, 248), Colour::rgb(218, 234, 248), Colour::rgb(210, 240, 226)},
    {{{0.5, 0.42, 0.75, 0.28}, {0.15, 0.08, 0.45, 0.18}, {0.9, 0.92, 0.5, 0.16}}}};

void drawBoxPanel(cairo_t* cr) {
  const Box body{9, 6, 342, 342};
  constexpr double radius = 26;
  drawSlatePanel(cr, body, radius, {0, 3, 3, palette::neutralDark.withAlpha(0.4)});
  roundedRectPath(cr, body.inset(1.5), radius - 1.5);
  setVerticalGradient(cr, body.y, body.centreY(), palette::white.withAlpha(0.25), palette::white.withAlpha(0.04));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// White and pale greys only: the game tints the cell.
void drawCell(cairo_t* cr) {
  const Box& cell = kCellSquare;
  constexpr double radius = kCellRadius;
  drawTileFace(cr, cell, radius, {palette::paleGrey, 0.09, palette::rimGrey.lighter(0.35)});
}

void drawCover(cairo_t* cr) {
  const Box& card = kCellSquare;
  constexpr double radius = kCellRadius;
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
  setSource(cr, teal.lighter(0.85));
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // A soft light over the top, without the buttons' hard edge, which would
  // cut across the motif.
  roundedRectPath(cr, card, radius);
  setVerticalGradient(cr, card.y, card.centreY(), palette::white.withAlpha(0.3), palette::white.withAlpha(0));
  cairo_fill(cr);
  roundedRectPath(cr, card.inset(1.5), radius - 1.5);
  setVerticalGradient(cr, card.y, card.centreY(), palette::white.withAlpha(0.45), palette::white.withAlpha(0));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The solved badge: a gold star over a little grid of green, solved cells.
void drawSolvedBadge(cairo_t* cr) {
  const Box grid{42, 74, 156, 144};
  constexpr double gap = 6;
  drawSlatePanel(cr, grid, 22, {0, 4, 3, palette::neutralDark.withAlpha(0.4)});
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

  drawGoldStar(cr, {.centreX = 120, .centreY = 80, .outerRadius = 62, .innerRadius = 29, .rimWidth = 12,
                    .sheenTipInset = 8, .sheenNotchInset = 4});
  for (const auto& [x, y, radius] : {std::array{34.0, 40.0, 15.0}, std::array{206.0, 46.0, 11.0}}) {
    drawSparkle(cr, x, y, radius);
  }
}

}  // namespace

std::vector<Picture> boardPictures() {
  return {
      {"fondo_sudoku", 540, 960, [](cairo_t* cr) { drawSoftBackground(cr, 540, 960, kBackground); }},
      {"sudoku_box", 360, 360, drawBoxPanel},
      {"sudoku_cell", 128, 128, drawCell},
      {"sudoku_cover", 128, 128, drawCover},
      {"sudoku_solved", 240, 240, drawSolvedBadge},
  };
}

}  // namespace artgen::sudoku
