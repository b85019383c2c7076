/*
 * Draws the icons as cairo vector shapes on a square of 100 by 100 units. drawIcon maps that
 * square into a box, hands the icon function an opaque ink and fades the finished group by the
 * ink's own alpha. The icon functions build paths with the small helpers, then stroke, fill or cut
 * them; later paint covers earlier paint, so the order of steps shapes the picture. They share the
 * context's current path, which a plain fill or stroke empties and a preserving one keeps. Angles
 * are in radians and grow clockwise, because y points down.
 */
#include "Icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

void fillWith(cairo_t* cr, const Colour& colour) {
  setSource(cr, colour);
  cairo_fill(cr);
}

// Strokes the whole current path and empties it. The round cap adds half the width beyond an open
// end, so a line of width 13 ending at 76 reaches 6.5 units further. Cap and join stay set on the
// context afterwards.
void strokeWith(cairo_t* cr, const Colour& colour, double width) {
  setSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void line(cairo_t* cr, double x1, double y1, double x2, double y2) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
}

// A shape with a darker border round it, like a sticker.
void sticker(cairo_t* cr, void (*shape)(cairo_t*), const Colour& fill, const Colour& border, double borderWidth) {
  shape(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, borderWidth);
  setSource(cr, border);
  // The stroke straddles the outline and the fill then covers its inner half, so a border width of
  // 8 shows as 4 units outside the shape. Filling last also hides the border where parts of the
  // shape overlap.
  cairo_stroke_preserve(cr);
  fillWith(cr, fill);
}

void crownShape(cairo_t* cr) {
  cairo_move_to(cr, 18, 70);
  cairo_line_to(cr, 12, 32);
  cairo_line_to(cr, 32, 48);
  cairo_line_to(cr, 50, 22);
  cairo_line_to(cr, 68, 48);
  cairo_line_to(cr, 88, 32);
  cairo_line_to(cr, 82, 70);
  cairo_close_path(cr);
  circlePath(cr, 12, 28, 7);
  circlePath(cr, 50, 17, 7);
  circlePath(cr, 88, 28, 7);
  // The band starts 4 units below the crown's body, which ends at y = 70. A stroke of width 4 adds
  // 2 units from either side and just closes that gap; a thinner one would leave a slit.
  roundedRectPath(cr, {18, 74, 64, 12}, 4);
}

void trophyShape(cairo_t* cr) {
  cairo_move_to(cr, 22, 10);
  cairo_line_to(cr, 78, 10);
  cairo_curve_to(cr, 78, 42, 66, 58, 50, 58);
  cairo_curve_to(cr, 34, 58, 22, 42, 22, 10);
  cairo_close_path(cr);
  // The stem starts at 56, inside the cup that ends at 58, and runs to 74, inside the foot that
  // starts at 72, so no seam shows between them.
  roundedRectPath(cr, {44, 56, 12, 18}, 2);
  roundedRectPath(cr, {32, 72, 36, 9}, 3);
  roundedRectPath(cr, {24, 81, 52, 11}, 4);
}

void trophyHandles(cairo_t* cr) {
  // Starting a new sub-path keeps cairo from joining the arc to the previous point with a straight
  // line.
  cairo_new_sub_path(cr);
  // This arc runs backwards so that it bulges left. Its angles are pi minus those of the right
  // handle: 1.35 pi mirrors -0.35 pi, and 0.45 pi mirrors 0.55 pi.
  cairo_arc_negative(cr, 22, 26, 12, 1.35 * kPi, 0.45 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 78, 26, 12, -0.35 * kPi, 0.55 * kPi);
}

// Symmetric about x = 50: matching points on the two sides have x values that add up to 100, such
// as 8 and 92. Both the heart icon and the small heart in memoryCards use this path.
void heartShape(cairo_t* cr) {
  cairo_move_to(cr, 50, 88);
  cairo_curve_to(cr, 30, 74, 8, 58, 8, 36);
  cairo_curve_to(cr, 8, 21, 19, 11, 31, 11);
  cairo_curve_to(cr, 40, 11, 47, 16, 50, 23);
  cairo_curve_to(cr, 53, 16, 60, 11, 69, 11);
  cairo_curve_to(cr, 81, 11, 92, 21, 92, 36);
  cairo_curve_to(cr, 92, 58, 70, 74, 50, 88);
  cairo_close_path(cr);
}

// A speaker facing right, its cone's mouth at x = 52.
void speakerShape(cairo_t* cr) {
  cairo_move_to(cr, 14, 38);
  cairo_line_to(cr, 28, 38);
  cairo_line_to(cr, 50, 20);
  cairo_line_to(cr, 50, 80);
  cairo_line_to(cr, 28, 62);
  cairo_line_to(cr, 14, 62);
  cairo_close_path(cr);
}

void speaker(cairo_t* cr, const Colour& ink) {
  speakerShape(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 7);
  setSource(cr, ink);
  // Stroking and filling in one ink rounds the corners and grows the shape by half the line width,
  // here 3.5 units.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void soundWaves(cairo_t* cr, const Colour& ink) {
  for (double radius : {16.0, 31.0}) {
    cairo_new_sub_path(cr);
    // Both arcs share a centre near the cone's mouth and open about 49 degrees up and down. The
    // outer one reaches x = 52 + 31 + 3.75 = 86.75, counting half the stroke.
    cairo_arc(cr, 52, 50, radius, -0.27 * kPi, 0.27 * kPi);
  }
  strokeWith(cr, ink, 7.5);
}

struct ArcEnd {
  double centreX, centreY, radius, angle;
};

struct ArrowHead {
  // Distances along the arc's direction at its end: the nose lies `ahead` of the end and the base
  // `behind` it.
  double ahead, behind, halfWidth;  // from the arc's end
  double rounding;
};

// A rounded head on the end of a clockwise arc, pointing on the way it runs.
void arcArrowHead(cairo_t* cr, const ArcEnd& end, const ArrowHead& head, const Colour& ink) {
  const double tipX = end.centreX + end.radius * std::cos(end.angle);
  const double tipY = end.centreY + end.radius * std::sin(end.angle);
  // The unit tangent in the direction of growing angle. For the redo arrow's end at 1.9 pi it is
  // about (0.31, 0.95), so the arc's end at (78.5, 50.7) puts the nose at (82.9, 64.0). An arc
  // drawn the other way would get its head backwards.
  const double alongX = -std::sin(end.angle), alongY = std::cos(end.angle);
  const double backX = tipX - head.behind * alongX, backY = tipY - head.behind * alongY;
  cairo_move_to(cr, tipX + head.ahead * alongX, tipY + head.ahead * alongY);
  // The base corners lie on the line square to the tangent, the first towards the arc's centre and
  // the second away from it.
  cairo_line_to(cr, backX - head.halfWidth * alongY, backY + head.halfWidth * alongX);
  cairo_line_to(cr, backX + head.halfWidth * alongY, backY - head.halfWidth * alongX);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, head.rounding);
  setSource(cr, ink);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void shieldShape(cairo_t* cr) {
  cairo_move_to(cr, 50, 6);
  cairo_curve_to(cr, 62, 14, 74, 17, 86, 17);
  cairo_curve_to(cr, 87, 52, 76, 78, 50, 94);
  cairo_curve_to(cr, 24, 78, 13, 52, 14, 17);
  cairo_curve_to(cr, 26, 17, 38, 14, 50, 6);
  cairo_close_path(cr);
}

void cellText(cairo_t* cr, std::string_view text, double centreX, double centreY, double size, const Colour& ink) {
  TextStyle style;
  style.largestSize = size;
  style.fill = ink;
  // The box is a fifth larger than the text size. Size 20 gives 24 units, the pitch of the word
  // search's grid, so neighbouring boxes touch without overlapping.
  drawFittedText(cr, text, Box::centredAt(centreX, centreY, size * 1.2, size * 1.2), style);
}

}  // namespace

void drawIcon(cairo_t* cr, const Box& box, Icon icon, const Colour& ink) {
  cairo_save(cr);
  cairo_translate(cr, box.centreX(), box.centreY());
  // The shorter side decides the scale, so the icon keeps its proportions and is centred along the
  // longer one. An 80 by 80 box gives 0.8. The box needs a positive width and height, since a
  // scale of zero puts the cairo context into an error state.
  const double scale = std::min(box.width, box.height) / 100;
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -50, -50);
  // Drawn opaque and faded as a whole, so that overlapping strokes of a
  // translucent icon do not show through each other.
  cairo_push_group(cr);
  // The alpha is left out here because it is applied once to the whole group below. Fixed palette
  // colours inside an icon therefore fade along with the ink.
  icon(cr, ink.withAlpha(1));
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, ink.alpha);
  cairo_restore(cr);
}

namespace icons {

void memoryCards(cairo_t* cr, const Colour& ink) {
  const Box card{-19, -27, 38, 54};
  rotatedAround(cr, 35, 52, -14, [&] {
    roundedRectPath(cr, card, 7);
    fillWith(cr, ink);
    roundedRectPath(cr, card.inset(6), 3);
    cutOutLine(cr, 2.5);
    starPath(cr, 0, 0, 9, 4);
    cutOut(cr);
  });
  rotatedAround(cr, 62, 49, 10, [&] {
    // Clears a border of 5 units round the front card before drawing it. The card is only an
    // outline, so the back card would otherwise show through; its stroke takes 3 of those units
    // and leaves a gap of 2.
    roundedRectPath(cr, card.inset(-5), 11);
    cutOut(cr);
    roundedRectPath(cr, card, 7);
    strokeWith(cr, ink, 6);
    cairo_save(cr);
    cairo_scale(cr, 0.27, 0.27);
    cairo_translate(cr, -50, -50);
    heartShape(cr);
    fillWith(cr, ink);
    cairo_restore(cr);
  });
}

void slidingTiles(cairo_t* cr, const Colour& ink) {
  // A pitch of 29 with tiles of 26 leaves gaps of 3 units. The moving tile starts at x = 7.5 + 29
  // + 9 = 45.5, between its old column at 36.5 and the next at 65.5.
  constexpr double tile = 26, pitch = 29, start = 7.5, slide = 9;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 2 && column > 0) continue;  // the gap and the tile sliding into it
      roundedRectPath(cr, {start + column * pitch, start + row * pitch, tile, tile}, 5);
    }
  }
  fillWith(cr, ink);
  // The tile beside the gap is caught halfway into it, an arrow showing which way.
  const Box moving{start + pitch + slide, start + 2 * pitch, tile, tile};
  roundedRectPath(cr, moving, 5);
  fillWith(cr, ink);
  cairo_move_to(cr, moving.centreX() - 3, moving.centreY() - 7);
  cairo_line_to(cr, moving.centreX() + 4, moving.centreY());
  cairo_line_to(cr, moving.centreX() - 3, moving.centreY() + 7);
  cutOutLine(cr, 4);
}

void sudokuGrid(cairo_t* cr, const Colour& ink) {
  roundedRectPath(cr, {8, 8, 84, 84}, 10);
  strokeWith(cr, ink, 6);
  // The inner lines split the 84 unit frame into cells of 28: 8 + 28 = 36 and 8 + 56 = 64. They
  // stop at 10 and 90, under the frame's stroke.
  for (double at : {36.0, 64.0}) {
    line(cr, at, 10, at, 90);
    line(cr, 10, at, 90, at);
  }
  strokeWith(cr, ink, 3);
  struct Given {
    const char* digit;
    int column, row;
  };
  constexpr std::array<Given, 4> givens{{{"5", 0, 0}, {"3", 2, 0}, {"8", 1, 1}, {"1", 0, 2}}};
  // Cell centres lie at 22, 50 and 78, so the 8 in column 1, row 1 lands at (50, 50).
  for (const auto& given : givens) cellText(cr, given.digit, 22 + given.column * 28, 22 + given.row * 28, 22, ink);
}

void ticTacToe(cairo_t* cr, const Colour& ink) {
  for (double at : {34.0, 66.0}) {
    line(cr, at, 6, at, 94);
    line(cr, 6, at, 94, at);
  }
  strokeWith(cr, ink, 5);
  constexpr double arm = 8;
  // The crosses sit in opposite corner cells and the nought in the middle one. The numbers are
  // cell centres, so the arms reach equally far each way.
  for (auto [x, y] : {std::pair{18.5, 18.5}, std::pair{81.5, 81.5}}) {
    line(cr, x - arm, y - arm, x + arm, y + arm);
    line(cr, x + arm, y - arm, x - arm, y + arm);
  }
  strokeWith(cr, ink, 6.5);
  circlePath(cr, 50, 50, 9);
  strokeWith(cr, ink, 6);
}

void wordSearch(cairo_t* cr, const Colour& ink) {
  // The band is painted before the letters so that they stay solid on top. It reaches 55 units
  // either way along the diagonal, just past the outer letters' centres, which are about 51 units
  // from the middle.
  rotatedAround(cr, 50, 50, 45, [&] {
    roundedRectPath(cr, {-55, -12.5, 110, 25}, 12.5);
    setSource(cr, ink.withAlpha(0.35));
    cairo_fill(cr);
  });
  // The diagonal spells WORD.
  constexpr std::array<std::string_view, 4> rows{"WAKE", "TOLS", "MBRN", "HUCD"};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      cellText(cr, rows[row].substr(column, 1), 14 + column * 24.0, 14 + row * 24.0, 20, ink);
    }
  }
}

void gear(cairo_t* cr, const Colour& ink) {
  constexpr int teeth = 8;
  for (int i = 0; i < teeth; ++i) {
    // The path outlives each rotation, so the eight teeth gather in it, 45 degrees apart, and are
    // filled together with the disc. A tooth spans radii 23 to 47; the disc of 35 hides its root
    // and leaves 12 units showing.
    rotatedAround(cr, 50, 50, i * 360.0 / teeth, [&] { roundedRectPath(cr, {-9.5, -47, 19, 24}, 4); });
  }
  circlePath(cr, 50, 50, 35);
  fillWith(cr, ink);
  circlePath(cr, 50, 50, 14);
  cutOut(cr);
}

void gamepad(cairo_t* cr, const Colour& ink) {
  roundedRectPath(cr, {8, 26, 84, 42}, 21);
  circlePath(cr, 25, 62, 17);
  circlePath(cr, 75, 62, 17);
  fillWith(cr, ink);
  // The two bars cross at their common centre, (29, 48), and make the direction pad.
  roundedRectPath(cr, {18, 44, 22, 8}, 2);
  roundedRectPath(cr, {25, 37, 8, 22}, 2);
  cutOut(cr);
  struct Knob {
    double x, y;
    Colour colour;
  };
  // The knobs lie 10 units from (70, 48), and their colours do not follow the ink.
  constexpr std::array<Knob, 4> knobs{{{70, 38, palette::extraYellow},
                                       {80, 48, palette::hardRed},
                                       {70, 58, palette::mediumGreen},
                                       {60, 48, palette::easyBlue}}};
  for (const auto& knob : knobs) {
    circlePath(cr, knob.x, knob.y, 5.5);
    fillWith(cr, knob.colour);
  }
}

void risingBarsWithCrown(cairo_t* cr, const Colour& ink) {
  struct Bar {
    double x, height;
    Colour colour;
  };
  constexpr std::array<Bar, 3> bars{{{10, 28, palette::easyBlue}, {38, 44, palette::mediumGreen},
                                     {66, 60, palette::hardRed}}};
  constexpr double floor = 92;
  for (const auto& bar : bars) {
    // The extra 6 units take the bar down to 98, behind the ground line drawn next, which hides
    // its rounded lower corners.
    roundedRectPath(cr, {bar.x, floor - bar.height, 24, bar.height + 6}, 5);
    fillWith(cr, bar.colour);
  }
  roundedRectPath(cr, {4, floor, 92, 6}, 3);
  fillWith(cr, ink);
  cairo_save(cr);
  // At a scale of 0.32 the crown's middle falls at x = 62 + 16 = 78, the centre of the tallest
  // bar, and its band ends at y = 31.5, just above the bar's top at 32.
  cairo_translate(cr, 62, 4);
  cairo_scale(cr, 0.32, 0.32);
  sticker(cr, crownShape, palette::extraYellow, palette::darkBrown, 9);
  cairo_restore(cr);
}

// The colours are fixed, so the ink goes unnamed; the parameter is there to match the other icons'
// signature.
void starMedal(cairo_t* cr, const Colour&) {
  cairo_move_to(cr, 26, 4);
  cairo_line_to(cr, 44, 4);
  cairo_line_to(cr, 58, 40);
  cairo_line_to(cr, 40, 40);
  cairo_close_path(cr);
  fillWith(cr, palette::easyBlue);
  cairo_move_to(cr, 74, 4);
  cairo_line_to(cr, 56, 4);
  cairo_line_to(cr, 42, 40);
  cairo_line_to(cr, 60, 40);
  cairo_close_path(cr);
  fillWith(cr, palette::hardRed);
  // The disc comes after the ribbons and covers their lower ends at y = 40.
  circlePath(cr, 50, 64, 30);
  setSource(cr, swatch::extra.edge);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  setVerticalGradient(cr, 34, 94, palette::extraYellow.lighter(0.5), palette::extraYellow);
  cairo_fill(cr);
  starPath(cr, 50, 66, 19, 8.5);
  fillWith(cr, palette::darkBrown);
}

void trophy(cairo_t* cr, const Colour& ink) {
  trophyHandles(cr);
  // The wide dark stroke under the narrow one leaves (14 - 6) / 2 = 4 units of border on either
  // side, the same as the cup's sticker border of 8 shows. The path is built again because the
  // first stroke empties it.
  strokeWith(cr, palette::darkBrown, 14);
  trophyHandles(cr);
  strokeWith(cr, ink, 6);
  sticker(cr, trophyShape, ink, palette::darkBrown, 8);
  starPath(cr, 50, 30, 12, 5.5);
  fillWith(cr, palette::darkBrown.withAlpha(0.85));
}

void risingStars(cairo_t* cr, const Colour& ink) {
  struct Placed {
    double x, y, radius;
  };
  constexpr std::array<Placed, 3> stars{{{14, 76, 12}, {44, 58, 16}, {78, 36, 21}}};
  for (const auto& star : stars) {
    starPath(cr, star.x, star.y, star.radius, star.radius * 0.46);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    setSource(cr, ink);
    cairo_stroke_preserve(cr);
    // The white fill covers the inner half of the stroke, leaving an outline 3 units wide in the
    // ink.
    fillWith(cr, palette::white);
  }
}

void cross(cairo_t* cr, const Colour& ink) {
  line(cr, 24, 24, 76, 76);
  line(cr, 76, 24, 24, 76);
  strokeWith(cr, ink, 13);
}

void playTriangle(cairo_t* cr, const Colour& ink) {
  // The corners' x values average (34 + 82 + 34) / 3 = 50, so the triangle's centre of mass, not
  // its bounding box, is in the middle of the square.
  cairo_move_to(cr, 34, 22);
  cairo_line_to(cr, 82, 50);
  cairo_line_to(cr, 34, 78);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 12);
  setSource(cr, ink);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void lightbulb(cairo_t* cr, const Colour& ink) {
  // The end angle is smaller than the start, so cairo adds a full turn and the arc runs over the
  // top, about 259 degrees, to the lower right. The lines then narrow the glass to the neck.
  cairo_arc(cr, 50, 48, 22, 0.78 * kPi, 0.22 * kPi);
  cairo_line_to(cr, 59, 72);
  cairo_line_to(cr, 41, 72);
  cairo_close_path(cr);
  fillWith(cr, ink);
  roundedRectPath(cr, {39, 75, 22, 7}, 3);
  roundedRectPath(cr, {42, 85, 16, 7}, 3);
  fillWith(cr, ink);
  // A glint on the glass, and rays: the bright idea.
  cairo_arc(cr, 50, 48, 14, 1.1 * kPi, 1.45 * kPi);
  cutOutLine(cr, 4.5);
  // Five rays fan over the upper half, from radius 30 to 40, clear of the glass at 22.
  for (double degrees : {-180.0, -135.0, -90.0, -45.0, 0.0}) {
    const double angle = degrees * kPi / 180;
    line(cr, 50 + 30 * std::cos(angle), 48 + 30 * std::sin(angle), 50 + 40 * std::cos(angle),
         48 + 40 * std::sin(angle));
  }
  strokeWith(cr, ink, 5);
}

void hexNut(cairo_t* cr, const Colour& ink) {
  cairo_new_sub_path(cr);
  for (int corner = 0; corner < 6; ++corner) {
    const double angle = corner * kPi / 3 + kPi / 6;
    // With no current point, the first line_to acts as a move_to. The offset of pi / 6 puts
    // corners at the top and bottom and flat sides left and right.
    cairo_line_to(cr, 50 + 40 * std::cos(angle), 50 + 40 * std::sin(angle));
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 8);
  setSource(cr, ink);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  circlePath(cr, 50, 50, 17);
  cutOut(cr);
  circlePath(cr, 50, 50, 28);
  cutOutLine(cr, 3);
}

void crown(cairo_t* cr, const Colour& ink) {
  crownShape(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 4);
  setSource(cr, ink);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  for (double x : {32.0, 50.0, 68.0}) circlePath(cr, x, 80, 3.5);
  cutOut(cr);
}

void stopwatch(cairo_t* cr, const Colour& ink) {
  roundedRectPath(cr, {41, 4, 18, 10}, 3);
  roundedRectPath(cr, {46, 10, 8, 10}, 2);
  fillWith(cr, ink);
  rotatedAround(cr, 50, 56, 45, [&] {
    // The side button runs from 46 to 36 units off the centre, so it dips 1.5 units into the ring,
    // whose outer edge is at 33 + 4.5 = 37.5.
    roundedRectPath(cr, {-5, -46, 10, 10}, 2);
    fillWith(cr, ink);
  });
  circlePath(cr, 50, 56, 33);
  strokeWith(cr, ink, 9);
  line(cr, 50, 56, 50, 36);
  line(cr, 50, 56, 63, 63);
  strokeWith(cr, ink, 6);
  circlePath(cr, 50, 56, 5);
  fillWith(cr, ink);
}

void ladder(cairo_t* cr, const Colour& ink) {
  rotatedAround(cr, 50, 50, 8, [&] {
    for (double x : {-30.0, 20.0}) roundedRectPath(cr, {x, -46, 10, 92}, 5);
    // The rungs run from -22 to 22 and so reach 2 units into either rail, which leaves no seam
    // between them.
    for (double y : {-32.0, -12.0, 8.0, 28.0}) roundedRectPath(cr, {-22, y, 44, 8}, 3);
    fillWith(cr, ink);
  });
}

void starPlus(cairo_t* cr, const Colour& ink) {
  // The star sits low and to the left, which leaves the top right corner for the plus centred on
  // (82, 20).
  starPath(cr, 44, 56, 38, 17);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  setSource(cr, ink);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  line(cr, 82, 8, 82, 32);
  line(cr, 70, 20, 94, 20);
  strokeWith(cr, ink, 8);
}

void heart(cairo_t* cr, const Colour& ink) {
  heartShape(cr);
  fillWith(cr, ink);
  // A glint on the upper left lobe, a quarter circle from (18, 34) to (30, 22).
  cairo_arc(cr, 30, 34, 12, 1.0 * kPi, 1.5 * kPi);
  cutOutLine(cr, 4);
}

void backArrow(cairo_t* cr, const Colour& ink) {
  line(cr, 78, 50, 24, 50);
  cairo_move_to(cr, 48, 25);
  cairo_line_to(cr, 23, 50);
  cairo_line_to(cr, 48, 75);
  strokeWith(cr, ink, 13);
}

void restartArrow(cairo_t* cr, const Colour& ink) {
  constexpr double centreX = 50, centreY = 53, radius = 31;
  // Clockwise from one o'clock round to ten, the head pointing on across the gap.
  constexpr double start = -0.3 * kPi, end = 1.15 * kPi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, centreX, centreY, radius, start, end);
  strokeWith(cr, ink, 11);
  // The stroke's round cap sticks out 5.5 units past the arc's end, and the head is wide enough
  // there to hide it. The head needs the same centre, radius and end angle as the arc.
  arcArrowHead(cr, {centreX, centreY, radius, end}, {14, 5, 14, 5}, ink);
}

void redoArrow(cairo_t* cr, const Colour& ink) {
  constexpr double centreX = 50, centreY = 60, radius = 30;
  // From the left over the top, clockwise, the head coming down on the right.
  constexpr double start = 0.85 * kPi, end = 1.9 * kPi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, centreX, centreY, radius, start, end);
  strokeWith(cr, ink, 11);
  arcArrowHead(cr, {centreX, centreY, radius, end}, {14, 5, 14, 5}, ink);
}

void undoArrow(cairo_t* cr, const Colour& ink) {
  // The redo arrow seen in a mirror: the head comes down on the left.
  cairo_save(cr);
  cairo_translate(cr, 100, 0);
  // Together with the shift, this maps x to 100 - x: the head's nose at 82.9 moves to 17.1, and
  // the arc's centre at 50 stays put.
  cairo_scale(cr, -1, 1);
  redoArrow(cr, ink);
  cairo_restore(cr);
}

void speakerWithWaves(cairo_t* cr, const Colour& ink) {
  speaker(cr, ink);
  soundWaves(cr, ink);
}

void speakerWithQuietWaves(cairo_t* cr, const Colour& ink) {
  speaker(cr, ink);
  // The waves keep this grey whatever the ink; only the speaker takes the ink's colour.
  soundWaves(cr, palette::quietGrey);
}

void speakerMuted(cairo_t* cr, const Colour& ink) {
  speaker(cr, ink);
  // The cross spans x = 62 to 86, the space the waves take up in the other speaker icons.
  constexpr double centreX = 74, centreY = 50, arm = 12;
  line(cr, centreX - arm, centreY - arm, centreX + arm, centreY + arm);
  line(cr, centreX + arm, centreY - arm, centreX - arm, centreY + arm);
  strokeWith(cr, palette::hardRed, 9);
}

void alarmClock(cairo_t* cr, const Colour& ink) {
  for (double x : {24.0, 76.0}) circlePath(cr, x, 22, 12);
  fillWith(cr, ink);
  line(cr, 32, 82, 22, 94);
  line(cr, 68, 82, 78, 94);
  strokeWith(cr, ink, 7);
  roundedRectPath(cr, {44, 8, 12, 10}, 3);
  fillWith(cr, ink);
  circlePath(cr, 50, 56, 38);
  fillWith(cr, ink);
  // The white face must follow the bells, legs and body, and comes before the marks and hands. It
  // leaves a ring of 38 - 29 = 9 units.
  circlePath(cr, 50, 56, 29);
  fillWith(cr, palette::white);
  for (int hour = 0; hour < 12; hour += 3) {
    const double angle = hour * kPi / 6;
    // Sine for x and minus cosine for y start at twelve and go clockwise: hour 3 gives a mark from
    // (72, 56) to (76, 56).
    line(cr, 50 + 22 * std::sin(angle), 56 - 22 * std::cos(angle), 50 + 26 * std::sin(angle),
         56 - 26 * std::cos(angle));
  }
  strokeWith(cr, ink, 4);
  line(cr, 50, 56, 50, 38);
  line(cr, 50, 56, 62, 63);
  strokeWith(cr, ink, 5.5);
  circlePath(cr, 50, 56, 4.5);
  fillWith(cr, ink);
}

void roundedStar(cairo_t* cr, const Colour& ink) {
  starPath(cr, 50, 54, 44, 21);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 8);
  // The darker stroke goes on first, and the gradient fill then covers its inner half, leaving a
  // rim of 4 units.
  setSource(cr, ink.darker(0.18));
  cairo_stroke_preserve(cr);
  setVerticalGradient(cr, 10, 94, ink.lighter(0.3), ink);
  cairo_fill(cr);
}

void cardsTurning(cairo_t* cr, const Colour& ink) {
  const Box card{-16, -23, 32, 46};
  rotatedAround(cr, 34, 62, -16, [&] {
    roundedRectPath(cr, card, 7);
    fillWith(cr, ink);
  });
  rotatedAround(cr, 62, 60, 12, [&] {
    // This front card is filled in the same ink as the back one, so without the cleared border the
    // two would merge into one blot.
    roundedRectPath(cr, card.inset(-5), 11);
    cutOut(cr);
    roundedRectPath(cr, card, 7);
    fillWith(cr, ink);
    starPath(cr, 0, 0, 9, 4);
    cutOut(cr);
  });
  // The arc of a card turning over, its head on the way down.
  constexpr double centreX = 50, centreY = 40, radius = 30;
  constexpr double start = 1.12 * kPi, end = 1.78 * kPi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, centreX, centreY, radius, start, end);
  strokeWith(cr, ink, 6);
  arcArrowHead(cr, {centreX, centreY, radius, end}, {9, 4, 9, 3}, ink);
}

void shieldWithTick(cairo_t* cr, const Colour& ink) {
  shieldShape(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  setSource(cr, ink.darker(0.2));
  cairo_stroke_preserve(cr);
  // The gradient runs from the shield's top point at y = 6 to its bottom one at 94.
  setVerticalGradient(cr, 6, 94, ink.lighter(0.3), ink);
  cairo_fill(cr);
  cairo_move_to(cr, 33, 50);
  cairo_line_to(cr, 45, 63);
  cairo_line_to(cr, 68, 37);
  strokeWith(cr, palette::white, 11);
}

void tick(cairo_t* cr, const Colour& ink) {
  cairo_move_to(cr, 18, 52);
  cairo_line_to(cr, 40, 74);
  cairo_line_to(cr, 82, 28);
  // The heavy stroke suits small sizes: in the 44 px box of the chosen mark it comes to 18 * 0.44,
  // about 8 px.
  strokeWith(cr, ink, 18);
}

}  // namespace icons

}  // namespace artgen
