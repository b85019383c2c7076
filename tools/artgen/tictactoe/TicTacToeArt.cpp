#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "Icons.h"
#include "Painter.h"
#include "Picture.h"

// The tic-tac-toe screen: its background, the board's tray and cells, the
// two marks, the turn plate, the mode icons and the game-over badges.
namespace artgen::tictactoe {

namespace {

constexpr double kPi = std::numbers::pi;

// The screen's own hue: a cornflower blue, apart from the menu's sky, the
// sudoku's lilac, the word search's teal and the sliding puzzle's apricot.
constexpr Colour kCornflower = Colour::rgb(92, 120, 214);

constexpr BackgroundLook kBackground{
    {Colour::rgb(196, 210, 250), Colour::rgb(208, 222, 252), Colour::rgb(222, 232, 250)},
    {{{0.5, 0.4, 0.75, 0.3}, {0.88, 0.08, 0.45, 0.18}, {0.1, 0.92, 0.5, 0.16}}}};

// The players' colours, as the screen tints their marks: a blue and an
// orange that colour-blind eyes tell apart too.
constexpr Colour kPlayerOne = Colour::rgb(0, 114, 190);
constexpr Colour kPlayerTwo = Colour::rgb(232, 110, 0);

constexpr Colour kGrey(double level, double alpha = 1) { return {level, level, level, alpha}; }

// --- The marks, shared by the board's pieces and the badges ---

struct MarkLook {
  Colour face;
  Colour edge;
  double shine;  // how white the bright lines along the bevel are
};

// Near white with a grey rim: the game tints them to each player's colour.
// The face stays a shade under white, so that the bevel's white lines
// still show once tinted.
constexpr MarkLook kNeutralMark{kGrey(0.94), kGrey(0.72), 0.95};

void crossArms(cairo_t* cr, double centreX, double centreY, double arm, int which) {
  const double sign = which == 0 ? 1 : -1;
  cairo_move_to(cr, centreX - arm, centreY - sign * arm);
  cairo_line_to(cr, centreX + arm, centreY + sign * arm);
}

// Two rounded strokes crossing, raised: a rim, a face lit from above and a
// bright line along each arm's upper side.
void drawCross(cairo_t* cr, double centreX, double centreY, double arm, double width, const MarkLook& look) {
  for (int which = 0; which < 2; ++which) crossArms(cr, centreX, centreY, arm, which);
  strokePath(cr, look.edge, width + width * 0.16);
  for (int which = 0; which < 2; ++which) {
    crossArms(cr, centreX, centreY, arm, which);
    setVerticalGradient(cr, centreY - arm - width / 2, centreY + arm + width / 2, look.face, look.face.darker(0.08));
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The upper side of the "\" arm faces up and right, of the "/" arm up and left.
    const double sideX = (which == 0 ? 1 : -1) * width * 0.24 * std::sqrt(0.5);
    const double sideY = -width * 0.24 * std::sqrt(0.5);
    const double shorten = 0.72;
    cairo_save(cr);
    cairo_translate(cr, sideX, sideY);
    crossArms(cr, centreX, centreY, arm * shorten, which);
    cairo_restore(cr);
    strokePath(cr, palette::white.withAlpha(look.shine), width * 0.14);
  }
}

// A thick ring, raised the same way: lit along its outer top and its inner
// bottom.
void drawRing(cairo_t* cr, double centreX, double centreY, double radius, double width, const MarkLook& look) {
  circlePath(cr, centreX, centreY, radius);
  strokePath(cr, look.edge, width + width * 0.16);
  circlePath(cr, centreX, centreY, radius);
  setVerticalGradient(cr, centreY - radius - width / 2, centreY + radius + width / 2, look.face,
                      look.face.darker(0.08));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  const double outer = radius + width * 0.3, inner = radius - width * 0.3;
  const double bright = look.shine;
  cairo_new_sub_path(cr);
  cairo_arc(cr, centreX, centreY, outer, 1.05 * kPi, 1.7 * kPi);
  strokePath(cr, palette::white.withAlpha(bright), width * 0.13);
  cairo_new_sub_path(cr);
  cairo_arc(cr, centreX, centreY, inner, 0.2 * kPi, 0.8 * kPi);
  strokePath(cr, palette::white.withAlpha(bright * 0.7), width * 0.1);
}

const Shadow kMarkShadow{0, 6, 5, palette::neutralDark.withAlpha(0.35)};

void drawCrossPiece(cairo_t* cr) {
  drawShadowed(cr, [&] { drawCross(cr, 128, 124, 66, 46, kNeutralMark); }, kMarkShadow);
}

void drawRingPiece(cairo_t* cr) {
  drawShadowed(cr, [&] { drawRing(cr, 128, 124, 70, 44, kNeutralMark); }, kMarkShadow);
}

// --- The background ---

struct FaintMark {
  bool cross;
  double x, y, size, degrees;
};

constexpr std::array<FaintMark, 16> kFaintMarks{{
    {true, 140, 180, 150, -12},  {false, 560, 100, 110, 0},   {true, 930, 280, 170, 14},
    {false, 330, 480, 130, 0},   {true, 760, 600, 120, -18},  {false, 100, 820, 150, 0},
    {true, 560, 900, 110, 8},    {false, 930, 1060, 140, 0},  {true, 300, 1150, 160, -9},
    {false, 80, 1420, 120, 0},   {true, 640, 1330, 150, -14}, {false, 1000, 1440, 140, 0},
    {true, 380, 1590, 130, 12},  {false, 790, 1720, 170, 0},  {true, 150, 1820, 130, 6},
    {false, 560, 1900, 100, 0},
}};

void drawBackground(cairo_t* cr, int width, int height) {
  drawSoftBackground(cr, width, height, kBackground);
  // Faint chalky marks, few and pale, under the board.
  for (const auto& mark : kFaintMarks) {
    rotatedAround(cr, mark.x, mark.y, mark.degrees, [&] {
      const double arm = mark.size * 0.36;
      for (int pass = 0; pass < 2; ++pass) {
        const double width = mark.size * (pass == 0 ? 0.2 : 0.12);
        const Colour colour = pass == 0 ? palette::white.withAlpha(0.22) : kCornflower.withAlpha(0.07);
        if (mark.cross) {
          for (int which = 0; which < 2; ++which) crossArms(cr, 0, 0, arm, which);
        } else {
          circlePath(cr, 0, 0, arm);
        }
        strokePath(cr, colour, width);
      }
    });
  }
}

// --- The board ---

// The tray the nine cells sit on: a raised rim round a sunk floor.
void drawBoard(cairo_t* cr) {
  const Box tray{32, 24, 960, 960};
  constexpr double radius = 84, rim = 26;
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, tray, radius);
    cairo_fill(shadowCr);
  }, {0, 8, 8, palette::neutralDark.withAlpha(0.4)});
  // The rim: a darker edge under it, then its face lit from above.
  roundedRectPath(cr, tray, radius);
  fillPath(cr, kCornflower.darker(0.35));
  const Box rimFace{tray.x, tray.y, tray.width, tray.height - 10};
  roundedRectPath(cr, rimFace, radius);
  setVerticalGradient(cr, rimFace.y, rimFace.bottom(), kCornflower.lighter(0.3), kCornflower.darker(0.05));
  cairo_fill(cr);
  roundedRectPath(cr, rimFace.inset(2), radius - 2);
  setVerticalGradient(cr, rimFace.y, rimFace.centreY(), palette::white.withAlpha(0.5), palette::white.withAlpha(0));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  const Box floor = rimFace.inset(rim);
  const double floorRadius = radius - rim;
  roundedRectPath(cr, floor, floorRadius);
  setVerticalGradient(cr, floor.y, floor.bottom(), kCornflower.darker(0.22), kCornflower.darker(0.08));
  cairo_fill(cr);
  // Its shadow inside, under the rim's top edge, and a light lip below.
  drawInnerShadow(cr, floor, floorRadius, 60, {0, 12, 10, palette::neutralDark.withAlpha(0.55)});
  roundedRectPath(cr, floor.inset(-1.5), floorRadius + 1.5);
  setVerticalGradient(cr, floor.y, floor.bottom(), palette::neutralDark.withAlpha(0.3), palette::white.withAlpha(0.45));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// White and pale greys only: the game tints the cell, which is a button.
void drawCell(cairo_t* cr) {
  const Box body{16, 10, 224, 224};
  constexpr double radius = 42, edge = 10;
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, body, radius);
    cairo_fill(shadowCr);
  }, {0, 5, 5, palette::neutralDark.withAlpha(0.3)});
  roundedRectPath(cr, body, radius);
  fillPath(cr, kGrey(0.8));
  const Box face{body.x, body.y, body.width, body.height - edge};
  drawTileFace(cr, face, radius, {kGrey(0.93), 0.06, kGrey(0.88)});
  glossyHighlight(cr, face, radius);
}

// The plate behind the turn label, light so that dark ink reads on it.
void drawTurnPlate(cairo_t* cr) {
  const Box plate{12, 8, 696, 112};
  const double radius = plate.height / 2;
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, plate, radius);
    cairo_fill(shadowCr);
  }, {0, 4, 4, palette::neutralDark.withAlpha(0.28)});
  roundedRectPath(cr, plate, radius);
  setVerticalGradient(cr, plate.y, plate.bottom(), palette::white, Colour::rgb(236, 240, 248));
  cairo_fill(cr);
  roundedRectPath(cr, plate.inset(1.5), radius - 1.5);
  setSource(cr, palette::rimGrey);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRectPath(cr, plate.inset(5), radius - 5);
  setVerticalGradient(cr, plate.y, plate.centreY(), palette::white, palette::white.withAlpha(0));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// --- The mode icons, in dark ink for the light pills ---

// A head and shoulders, standing on `foot`.
void personPath(cairo_t* cr, double centreX, double foot, double size) {
  circlePath(cr, centreX, foot - size * 0.78, size * 0.22);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, centreX - size * 0.42, foot);
  cairo_curve_to(cr, centreX - size * 0.42, foot - size * 0.36, centreX - size * 0.24, foot - size * 0.5, centreX,
                 foot - size * 0.5);
  cairo_curve_to(cr, centreX + size * 0.24, foot - size * 0.5, centreX + size * 0.42, foot - size * 0.36,
                 centreX + size * 0.42, foot);
  cairo_close_path(cr);
}

// Two players: one in front of the other, a gap between them.
void twoPlayers(cairo_t* cr, const Colour& ink) {
  personPath(cr, 34, 84, 62);
  fillPath(cr, ink.withAlpha(0.75));
  personPath(cr, 62, 92, 74);
  cairo_set_line_width(cr, 10);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  fillPath(cr, ink);
}

// One player against the device: a person and a little robot's face.
void playerAndDevice(cairo_t* cr, const Colour& ink) {
  personPath(cr, 28, 90, 56);
  fillPath(cr, ink);
  // The robot: an antenna, a rounded head with two eyes and a grin.
  cairo_move_to(cr, 72, 26);
  cairo_line_to(cr, 72, 14);
  strokePath(cr, ink, 5);
  circlePath(cr, 72, 12, 6);
  fillPath(cr, ink);
  const Box head{50, 28, 44, 40};
  roundedRectPath(cr, head, 11);
  fillPath(cr, ink);
  for (const double x : {63.0, 81.0}) circlePath(cr, x, 44, 5.5);
  cutOut(cr);
  cairo_move_to(cr, 62, 56);
  cairo_line_to(cr, 82, 56);
  cutOutLine(cr, 4.5);
  for (const double x : {46.0, 98.0}) {
    roundedRectPath(cr, {x - 4, 40, 8, 16}, 3);
    fillPath(cr, ink);
  }
  // Its screen-like body below the head.
  roundedRectPath(cr, {56, 72, 32, 20}, 6);
  fillPath(cr, ink);
  roundedRectPath(cr, {62, 77, 20, 10}, 3);
  cutOut(cr);
}

void drawModeIcon(cairo_t* cr, Icon icon) {
  drawIcon(cr, Box::centredAt(64, 64, 110, 110), icon, palette::neutralDark);
}

// --- The game-over badges ---

void trophyCup(cairo_t* cr) {
  cairo_move_to(cr, 70, 44);
  cairo_line_to(cr, 186, 44);
  cairo_curve_to(cr, 186, 112, 164, 150, 128, 152);
  cairo_curve_to(cr, 92, 150, 70, 112, 70, 44);
  cairo_close_path(cr);
}

void trophyFoot(cairo_t* cr) {
  roundedRectPath(cr, {116, 148, 24, 34}, 4);
  roundedRectPath(cr, {94, 178, 68, 14}, 5);
  roundedRectPath(cr, {82, 190, 92, 26}, 8);
}

void trophyHandles(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 70, 76, 26, 1.45 * kPi, 0.4 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 186, 76, 26, -0.45 * kPi, 0.6 * kPi);
}

void drawWinBadge(cairo_t* cr) {
  const Colour rim = palette::gold.darker(0.3);
  drawShadowed(cr, [&] {
    trophyHandles(cr);
    strokePath(cr, rim, 20);
    trophyHandles(cr);
    strokePath(cr, palette::gold.lighter(0.15), 10);
    for (const auto shape : {trophyFoot, trophyCup}) {
      shape(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_width(cr, 8);
      setSource(cr, rim);
      cairo_stroke_preserve(cr);
      setVerticalGradient(cr, 40, 216, palette::gold.lighter(0.45), palette::gold.darker(0.08));
      cairo_fill(cr);
    }
    // The plaque on the base, and a star on the cup.
    roundedRectPath(cr, {104, 196, 48, 14}, 4);
    fillPath(cr, rim.withAlpha(0.6));
    starPath(cr, 128, 92, 30, 13);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    setSource(cr, rim);
    cairo_stroke_preserve(cr);
    fillPath(cr, palette::white.withAlpha(0.9));
    // The sheen, down the cup's left side.
    cairo_save(cr);
    trophyCup(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 88, 54);
    cairo_curve_to(cr, 88, 96, 98, 122, 112, 138);
    strokePath(cr, palette::white.withAlpha(0.6), 10);
    cairo_restore(cr);
  }, {0, 6, 5, palette::neutralDark.withAlpha(0.45)});
  drawSparkle(cr, 40, 40, 17);
  drawSparkle(cr, 222, 132, 13);
  drawSparkle(cr, 214, 30, 9);
  drawSparkle(cr, 36, 170, 10);
}

// A draw: an X and an O on two tiles leaning together, an equals sign on a
// disc between them.
void drawDrawBadge(cairo_t* cr) {
  struct Leaning {
    double x, degrees;
    bool cross;
  };
  constexpr double tileSize = 112, centreY = 132;
  const MarkLook blue{kPlayerOne.lighter(0.12), kPlayerOne.darker(0.3), 0.55};
  const MarkLook orange{kPlayerTwo.lighter(0.08), kPlayerTwo.darker(0.3), 0.55};
  const Shadow small{0, 3, 3, palette::neutralDark.withAlpha(0.3)};
  for (const auto& tile : {Leaning{70, -8, true}, Leaning{186, 8, false}}) {
    rotatedAround(cr, tile.x, centreY, tile.degrees, [&] {
      const Box body = Box::centredAt(0, 0, tileSize, tileSize);
      softShadow(cr, [&](cairo_t* shadowCr) {
        roundedRectPath(shadowCr, body, 26);
        cairo_fill(shadowCr);
      }, {0, 5, 4, palette::neutralDark.withAlpha(0.35)});
      roundedRectPath(cr, body, 26);
      fillPath(cr, palette::rimGrey);
      drawTileFace(cr, {body.x, body.y, body.width, body.height - 7}, 26,
                   {palette::paleGrey, 0.06, palette::rimGrey.lighter(0.4)});
      drawShadowed(cr, [&] {
        if (tile.cross) {
          drawCross(cr, 0, -4, 23, 18, blue);
        } else {
          drawRing(cr, 0, -4, 24, 16, orange);
        }
      }, small);
    });
  }
  constexpr double discX = 128, discY = centreY - 2, discRadius = 31;
  softShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, discX, discY, discRadius);
    cairo_fill(shadowCr);
  }, {0, 4, 4, palette::neutralDark.withAlpha(0.4)});
  circlePath(cr, discX, discY, discRadius);
  setVerticalGradient(cr, discY - discRadius, discY + discRadius, palette::gold.lighter(0.45), palette::gold);
  cairo_fill(cr);
  circlePath(cr, discX, discY, discRadius - 1.5);
  setSource(cr, palette::gold.darker(0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (const double y : {discY - 8, discY + 8}) {
    cairo_move_to(cr, discX - 13, y);
    cairo_line_to(cr, discX + 13, y);
  }
  strokePath(cr, palette::darkBrown, 8);
}

// The computer's win: no trophy, the computer itself, calm about it. A
// robot's head in slate, a dark screen for a face with two glowing eyes and
// a level mouth.
void drawComputerWinsBadge(cairo_t* cr) {
  const Colour metal = palette::slateGrey;
  const Colour edge = metal.darker(0.35);
  const Colour glow = palette::softEasy.lighter(0.35);
  const Box head{46, 64, 164, 140};
  constexpr double headRadius = 44;
  drawShadowed(cr, [&] {
    // The antenna, then the ears, under the head.
    cairo_move_to(cr, 128, 70);
    cairo_line_to(cr, 128, 38);
    strokePath(cr, edge, 12);
    cairo_move_to(cr, 128, 70);
    cairo_line_to(cr, 128, 40);
    strokePath(cr, metal.lighter(0.35), 6);
    circlePath(cr, 128, 32, 15);
    fillPath(cr, kCornflower.darker(0.3));
    circlePath(cr, 128, 31, 12.5);
    setVerticalGradient(cr, 18, 44, kCornflower.lighter(0.55), kCornflower);
    cairo_fill(cr);
    for (const double x : {26.0, 204.0}) {
      const Box ear{x, 112, 26, 54};
      roundedRectPath(cr, ear, 11);
      fillPath(cr, edge);
      roundedRectPath(cr, {ear.x, ear.y, ear.width, ear.height - 5}, 11);
      setVerticalGradient(cr, ear.y, ear.bottom(), metal.lighter(0.4), metal);
      cairo_fill(cr);
    }
    roundedRectPath(cr, head, headRadius);
    fillPath(cr, edge);
    const Box face{head.x, head.y, head.width, head.height - 9};
    roundedRectPath(cr, face, headRadius);
    setVerticalGradient(cr, face.y, face.bottom(), metal.lighter(0.5), metal);
    cairo_fill(cr);
    glossyHighlight(cr, face, headRadius);
    // The screen, sunk into the head.
    const Box screen{70, 88, 116, 84};
    constexpr double screenRadius = 28;
    roundedRectPath(cr, screen.inset(-3), screenRadius + 3);
    fillPath(cr, metal.darker(0.2));
    roundedRectPath(cr, screen, screenRadius);
    setVerticalGradient(cr, screen.y, screen.bottom(), palette::neutralDark.lighter(0.12), palette::neutralDark.darker(0.2));
    cairo_fill(cr);
    for (const double x : {104.0, 152.0}) {
      radialGlow(cr, x, 122, 24, palette::softEasy.withAlpha(0.45));
      circlePath(cr, x, 122, 11);
      fillPath(cr, glow);
    }
    cairo_move_to(cr, 112, 150);
    cairo_line_to(cr, 144, 150);
    strokePath(cr, glow, 7);
    // A glint across the screen's upper corner.
    cairo_save(cr);
    roundedRectPath(cr, screen, screenRadius);
    cairo_clip(cr);
    cairo_move_to(cr, 82, 110);
    cairo_curve_to(cr, 84, 100, 90, 95, 100, 94);
    strokePath(cr, palette::white.withAlpha(0.35), 5);
    cairo_restore(cr);
  }, {0, 6, 5, palette::neutralDark.withAlpha(0.45)});
}

}  // namespace

std::vector<Picture> pictures() {
  return {
      {"fondo_tictactoe", 1080, 1920, [](cairo_t* cr) { drawBackground(cr, 1080, 1920); }},
      {"tictactoe_board", 1024, 1024, drawBoard},
      {"tictactoe_cell", 256, 256, drawCell},
      {"tictactoe_x", 256, 256, drawCrossPiece},
      {"tictactoe_o", 256, 256, drawRingPiece},
      {"tictactoe_turn", 720, 140, drawTurnPlate},
      {"tictactoe_mode_two", 128, 128, [](cairo_t* cr) { drawModeIcon(cr, twoPlayers); }},
      {"tictactoe_mode_one", 128, 128, [](cairo_t* cr) { drawModeIcon(cr, playerAndDevice); }},
      {"tictactoe_win", 256, 256, drawWinBadge},
      {"tictactoe_draw", 256, 256, drawDrawBadge},
      {"tictactoe_computer_wins", 256, 256, drawComputerWinsBadge},
  };
}

}  // namespace artgen::tictactoe
