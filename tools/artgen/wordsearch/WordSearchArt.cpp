/*
 * Draws the word search screen's images with cairo and hands them out as a list of named pictures,
 * each with its canvas size and a drawing function. pictures() is the way in; nothing is drawn
 * until a picture's function is called with a context. Most functions use fixed coordinates that
 * suit the size given in that list, so the two must change together. Each paints from back to
 * front: shadow, edge, face, then rims and details. The badge draws its letter board twice, once
 * plainly and once enlarged inside the lens.
 */
#include "wordsearch/WordSearchArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "Emoji.h"
#include "Icons.h"
#include "Painter.h"

namespace artgen::wordsearch {

namespace {

constexpr double kPi = std::numbers::pi;

// The screen's own hue, a sibling of the sudoku's lilac: a soft teal.
constexpr Colour kTeal = palette::recordsTeal;

constexpr BackgroundLook kBackground{
    {Colour::rgb(200, 236, 234), Colour::rgb(214, 242, 236), Colour::rgb(228, 244, 226)},
    {{{0.5, 0.45, 0.75, 0.3}, {0.85, 0.07, 0.45, 0.18}, {0.1, 0.9, 0.5, 0.16}}}};

// A loose scatter of faint letter tiles, the puzzle's own texture. Few and
// pale, so that the board's letters read over any of them.
struct FaintTile {
  std::string_view letter;
  // The tile's centre, its side and its tilt, in pixels of the background.
  double x, y, size, degrees;
};

// Placed for a canvas of 1080 by 1920. Tiles may run over its edge: Z has its centre 60 from the
// left and a side of 120, so its tilt carries a corner outside, where it is cut off.
constexpr std::array<FaintTile, 18> kFaintTiles{{
    {"A", 130, 160, 170, -14},  {"W", 520, 90, 120, 9},    {"O", 900, 230, 190, 12},
    {"R", 330, 430, 130, 18},   {"E", 700, 470, 110, -20}, {"D", 990, 650, 150, -8},
    {"S", 90, 760, 150, 10},    {"K", 560, 780, 120, 6},   {"L", 860, 1010, 130, 16},
    {"M", 270, 1060, 170, -10}, {"Z", 60, 1330, 120, 22},  {"T", 640, 1230, 150, -16},
    {"P", 1000, 1360, 160, 8},  {"N", 380, 1500, 130, 14}, {"Q", 780, 1620, 180, -12},
    {"B", 150, 1760, 160, 6},   {"H", 520, 1850, 110, -6}, {"U", 1010, 1860, 120, 18},
}};

void drawFaintTile(cairo_t* cr, const FaintTile& tile) {
  // Inside the callback the origin is the tile's centre, so the square and the letter are both
  // laid out around (0, 0).
  rotatedAround(cr, tile.x, tile.y, tile.degrees, [&] {
    const Box square = Box::centredAt(0, 0, tile.size, tile.size);
    roundedRectPath(cr, square, tile.size * 0.2);
    fillPath(cr, palette::white.withAlpha(0.2));
    // The line is 4 wide, so an inset of 2 puts its outer side on the square's edge. The radius
    // shrinks by the same 2 to keep the corners parallel.
    roundedRectPath(cr, square.inset(2), tile.size * 0.2 - 2);
    setSource(cr, kTeal.withAlpha(0.07));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const TextOutline letter = textOutline(cr, tile.letter, fonts::bold, tile.size * 0.6);
    // Centres the letter by its visible ink, not by its text origin. The move must come before the
    // path is appended, as cairo places the appended points by the transform of that moment.
    cairo_translate(cr, -letter.ink.centreX(), -letter.ink.centreY());
    cairo_append_path(cr, letter.path.get());
    fillPath(cr, kTeal.withAlpha(0.08));
  });
}

void drawBackground(cairo_t* cr, int width, int height) {
  drawSoftBackground(cr, width, height, kBackground);
  for (const auto& tile : kFaintTiles) drawFaintTile(cr, tile);
}

// White and pale greys only: the game tints the tile and writes its letter.
void drawCell(cairo_t* cr) {
  // On the 192 canvas this leaves 12 at each side, 8 above and 16 below.
  const Box body{12, 8, 168, 168};
  constexpr double radius = 32, edge = 7;
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, body, radius);
    cairo_fill(shadowCr);
  }, {0, 4, 4, palette::neutralDark.withAlpha(0.3)});
  roundedRectPath(cr, body, radius);
  fillPath(cr, palette::rimGrey.lighter(0.25));

  // The face stops 7 short of the body, at 169 instead of 176, so a strip of the darker colour
  // beneath shows as the tile's thickness.
  const Box face{body.x, body.y, body.width, body.height - edge};
  drawTileFace(cr, face, radius, {Colour::rgb(240, 243, 248), 0.06, palette::rimGrey.lighter(0.45)});
}

// A light pill like pill_white, with a shallow round well at its left end
// where the game sets the category's icon.
void drawCategoryButton(cairo_t* cr) {
  const Box body{10, 6, 880, 136};
  const double radius = body.height / 2;
  drawButton(cr, body, radius, swatch::light);
  // Half the line's width of 2 lies on each side of its path, so this inset keeps the whole rim
  // within the body.
  roundedRectPath(cr, body.inset(1), radius - 1);
  setSource(cr, palette::rimGrey);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  const Box face = buttonFace(body);
  // Measured from the button's face and not from its body, so that the well stays centred on the
  // part that looks raised. Its left side is 74 - 54 = 20 in from the face's.
  const double wellX = face.x + 74, wellY = face.centreY(), wellRadius = 54;
  circlePath(cr, wellX, wellY, wellRadius);
  // Darker at the top: lit from above, it reads as sunk into the face.
  setVerticalGradient(cr, wellY - wellRadius, wellY + wellRadius, Colour::rgb(226, 231, 239), palette::white);
  cairo_fill(cr);
  circlePath(cr, wellX, wellY, wellRadius - 1);
  // The ring runs the other way, from grey at the top to translucent white at the bottom, like
  // light caught on the lower lip.
  setVerticalGradient(cr, wellY - wellRadius, wellY + wellRadius, palette::rimGrey, palette::white.withAlpha(0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The categories' icons, from the colour emoji font like the card faces.
struct CategoryIcon {
  // The name under which the picture is listed; it has to differ from the others.
  std::string_view name;
  std::string_view emoji;
};

// An emoji may be several code points: the firefighter is a person and a fire engine with a joiner
// between them. Pass the string on whole, never character by character. The array also has to
// outlive the pictures, whose functions refer to its entries.
constexpr std::array<CategoryIcon, 8> kCategoryIcons{{
    {"wordsearch_icon_animals", "🦊"},
    {"wordsearch_icon_fruit", "🍎"},
    {"wordsearch_icon_colours", "🎨"},
    {"wordsearch_icon_countries", "🌍"},
    {"wordsearch_icon_sports", "⚽"},
    {"wordsearch_icon_jobs", "🧑‍🚒"},
    {"wordsearch_icon_nature", "🌳"},
    {"wordsearch_icon_home", "🏠"},
}};

// The box is centred at 61, not 64, so it spans 9 to 113 from top to bottom and leaves 15 below
// for the shadow against 9 above.
void drawCategoryIcon(cairo_t* cr, std::string_view emoji) {
  drawShadowed(cr, [&] { drawEmoji(cr, emoji, Box::centredAt(64, 61, 104, 104)); },
               {0, 3, 3, palette::neutralDark.withAlpha(0.35)});
}

// Neutral, so that the dark ink of the word reads on it whatever the tint.
void drawWordChip(cairo_t* cr) {
  const Box chip{8, 6, 304, 78};
  // Half the height, which makes both ends full half circles.
  const double radius = chip.height / 2;
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, chip, radius);
    cairo_fill(shadowCr);
  }, {0, 3, 3, palette::neutralDark.withAlpha(0.25)});
  roundedRectPath(cr, chip, radius);
  setVerticalGradient(cr, chip.y, chip.bottom(), palette::white, Colour::rgb(238, 242, 247));
  cairo_fill(cr);
  // Half of the 2.5 line width, so that the rim does not spill over the chip's edge.
  roundedRectPath(cr, chip.inset(1.25), radius - 1.25);
  setSource(cr, palette::rimGrey);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void drawCheck(cairo_t* cr) {
  constexpr double centreX = 48, centreY = 44, radius = 35;
  drawRoundFace(cr, centreX, centreY, radius, 4, swatch::medium);
  drawShadowed(cr, [&] {
    // The tick runs from (31, 45) down to (43, 57) and up to (65, 32), which centres it on the
    // disc across and within half a pixel down.
    cairo_move_to(cr, centreX - 17, centreY + 1);
    cairo_line_to(cr, centreX - 5, centreY + 13);
    cairo_line_to(cr, centreX + 17, centreY - 12);
    strokePath(cr, palette::white, 11);
  }, {0, 2, 2, swatch::medium.edge.darker(0.35).withAlpha(0.5)});
}

// An arrow that sets off to the right, turns back on itself and points
// left: the step taken back.
void undoArrow(cairo_t* cr, const Colour& ink) {
  // The shaft's upper line lies at y 30 and its lower one at 82, a diameter of 52 apart.
  constexpr double turnX = 56, turnY = 56, turnRadius = 26, top = turnY - turnRadius;
  cairo_move_to(cr, 36, top);
  cairo_line_to(cr, turnX, top);
  // With y pointing down, growing angles turn clockwise on screen, so this half circle bulges to
  // the right. It begins exactly where the line before it ends, so cairo adds no extra segment.
  cairo_arc(cr, turnX, turnY, turnRadius, -kPi / 2, kPi / 2);
  cairo_line_to(cr, 30, turnY + turnRadius);
  strokePath(cr, ink, 13);
  // The head's base is at x 36, where the shaft begins, so the two join without a gap.
  cairo_move_to(cr, 12, top);
  cairo_line_to(cr, 36, top - 20);
  cairo_line_to(cr, 36, top + 20);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  setSource(cr, ink);
  // Stroking the outline before filling it rounds the head's corners and makes it 3 larger on
  // every side.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void drawUndoButton(cairo_t* cr) {
  constexpr double centreX = 80, centreY = 70, radius = 62;
  // The reference has the same name as the scope it is taken from. That compiles because a name
  // before :: is looked up only among scopes and types, not variables.
  const Swatch& swatch = swatch::easy;
  drawRoundFace(cr, centreX, centreY, radius, 7, swatch);
  drawShadowed(cr, [&] { drawIcon(cr, Box::centredAt(centreX, centreY, 80, 80), undoArrow, swatch.ink); },
               {0, 3, 3, swatch.edge.darker(0.35).withAlpha(0.5)});
}

// The finished puzzle's badge: a little board of letters with the word
// found on it, and a magnifying glass over it.
constexpr Box kBadgeBoard{18, 84, 160, 152};
constexpr double kBadgeBoardRadius = 22;
// The tile layout below divides the board by 3 both ways, so there must be three words of three
// letters.
constexpr std::array<std::string_view, 3> kBadgeRows{"CAT", "SUN", "BOX"};
// Counted from zero, so the marked word is SUN.
constexpr std::size_t kFoundRow = 1;
// The lens spans x 106 to 198 and y 44 to 136, over the board's top right corner.
constexpr double kLensX = 152, kLensY = 90, kLensRadius = 46;

// Works only in the board's own coordinates, so the magnifying glass can call it again under a
// scale and a clip.
void drawLetterBoard(cairo_t* cr) {
  const Box& board = kBadgeBoard;
  constexpr double gap = 6;
  roundedRectPath(cr, board, kBadgeBoardRadius);
  setVerticalGradient(cr, board.y, board.bottom(), kTeal.lighter(0.15), kTeal.darker(0.1));
  cairo_fill(cr);
  // Three tiles have four gaps, counting those at the borders: (160 - 24) / 3 is about 45.3 wide
  // and (152 - 24) / 3 about 42.7 high.
  const double tileWidth = (board.width - 4 * gap) / 3, tileHeight = (board.height - 4 * gap) / 3;
  const auto tileAt = [&](std::size_t row, std::size_t column) {
    return Box{board.x + gap + column * (tileWidth + gap), board.y + gap + row * (tileHeight + gap), tileWidth,
               tileHeight};
  };
  for (std::size_t row = 0; row < kBadgeRows.size(); ++row) {
    for (std::size_t column = 0; column < kBadgeRows[row].size(); ++column) {
      const Box tile = tileAt(row, column);
      roundedRectPath(cr, tile, 9);
      setVerticalGradient(cr, tile.y, tile.bottom(), palette::white, palette::paleGrey);
      cairo_fill(cr);
    }
  }
  // The found word's band, over the tiles and under their letters, as the
  // game marks it.
  const Box first = tileAt(kFoundRow, 0), last = tileAt(kFoundRow, 2);
  const Box band = Box{first.x, first.y, last.right() - first.x, first.height}.inset(2, 4);
  roundedRectPath(cr, band, band.height / 2);
  fillPath(cr, palette::gold.withAlpha(0.55));
  TextStyle letterStyle;
  letterStyle.largestSize = 34;
  letterStyle.fill = palette::neutralDark;
  // A second pass over the same tiles, because letters drawn in the first would end up under the
  // band.
  for (std::size_t row = 0; row < kBadgeRows.size(); ++row) {
    for (std::size_t column = 0; column < kBadgeRows[row].size(); ++column) {
      drawFittedText(cr, kBadgeRows[row].substr(column, 1), tileAt(row, column).inset(8), letterStyle);
    }
  }
}

void drawMagnifyingGlass(cairo_t* cr) {
  constexpr double rim = 11, handleLength = 52, gripStart = 14;
  // The handle leaves the rim down and to the right; distances run from the rim.
  const auto lineAlongHandle = [&](double from, double to) {
    // The handle runs at 45 degrees, so both axes take the same share, about 0.707. It starts at
    // 46 + 5.5 = 51.5 from the lens's centre, the middle of the rim, which is drawn later and
    // hides the joint.
    const double along = std::sqrt(0.5), start = kLensRadius + rim / 2;
    cairo_move_to(cr, kLensX + (start + from) * along, kLensY + (start + from) * along);
    cairo_line_to(cr, kLensX + (start + to) * along, kLensY + (start + to) * along);
  };
  lineAlongHandle(0, handleLength);
  strokePath(cr, palette::neutralDark.darker(0.2), 26);
  // The grip starts 14 further out and is 20 wide against 26, leaving a dark neck and 3 of dark
  // edge on either side.
  lineAlongHandle(gripStart, handleLength);
  strokePath(cr, palette::hardRed, 20);

  // The board seen through the lens, larger; then the glass over it.
  cairo_save(cr);
  circlePath(cr, kLensX, kLensY, kLensRadius);
  // Clipping before the scale keeps the lens at its real size while its contents grow.
  cairo_clip(cr);
  // Moving to the lens's centre, scaling and moving back leaves that centre in place. The board's
  // corner at (178, 84) lands at about (187, 82).
  cairo_translate(cr, kLensX, kLensY);
  cairo_scale(cr, 1.35, 1.35);
  cairo_translate(cr, -kLensX, -kLensY);
  drawLetterBoard(cr);
  cairo_restore(cr);
  circlePath(cr, kLensX, kLensY, kLensRadius);
  fillPath(cr, palette::softEasy.withAlpha(0.25));
  cairo_new_sub_path(cr);
  // The glint follows the glass 12 inside its edge, at the upper left, since these angles lie just
  // past a half turn.
  cairo_arc(cr, kLensX, kLensY, kLensRadius - 12, 1.1 * kPi, 1.45 * kPi);
  strokePath(cr, palette::white.withAlpha(0.75), 7);

  // A ring 15 wide under one of 11 on the same circle leaves 2 of darker gold on each side. It
  // reaches in to 44 from the centre, so it also covers the clipped edge at 46.
  circlePath(cr, kLensX, kLensY, kLensRadius + rim / 2);
  setSource(cr, palette::gold.darker(0.25));
  cairo_set_line_width(cr, rim + 4);
  cairo_stroke(cr);
  circlePath(cr, kLensX, kLensY, kLensRadius + rim / 2);
  setVerticalGradient(cr, kLensY - kLensRadius - rim, kLensY + kLensRadius + rim, palette::gold.lighter(0.5),
                      palette::gold);
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
}

void drawDoneBadge(cairo_t* cr) {
  // The board's shadow goes down before the board. The glass comes last with a shadow of its own,
  // which therefore falls on the letters.
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, kBadgeBoard, kBadgeBoardRadius);
    cairo_fill(shadowCr);
  }, {0, 4, 3, palette::neutralDark.withAlpha(0.4)});
  drawLetterBoard(cr);
  drawShadowed(cr, [&] { drawMagnifyingGlass(cr); }, {0, 5, 4, palette::neutralDark.withAlpha(0.45)});
  drawSparkle(cr, 36, 46, 15);
  drawSparkle(cr, 232, 34, 11);
}

}  // namespace

std::vector<Picture> pictures() {
  std::vector<Picture> pictures{
      {"fondo_wordsearch", 1080, 1920, [](cairo_t* cr) { drawBackground(cr, 1080, 1920); }},
      {"wordsearch_cell", 192, 192, drawCell},
      {"wordsearch_category", 900, 160, drawCategoryButton},
      {"wordsearch_word", 320, 96, drawWordChip},
      {"wordsearch_check", 96, 96, drawCheck},
      {"wordsearch_undo", 160, 160, drawUndoButton},
      {"wordsearch_done", 256, 256, drawDoneBadge},
  };
  for (const auto& icon : kCategoryIcons) {
    // The function holds a reference to the array's entry, which lives as long as the program, so
    // it stays valid after this returns. Looping over copies instead would leave it dangling.
    pictures.push_back({std::string(icon.name), 128, 128, [&icon](cairo_t* cr) { drawCategoryIcon(cr, icon.emoji); }});
  }
  return pictures;
}

}  // namespace artgen::wordsearch
