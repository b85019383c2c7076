#include <array>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "Cards.h"
#include "Icons.h"
#include "Painter.h"
#include "Picture.h"

// What the local advertising service and player profile draw over the
// screen: the close button, a blank button, house adverts for the game's own
// puzzles, the rewarded video's backdrop and the achievement badges.
namespace artgen {

namespace {

// The words on an advert are the game's and speak the player's language, so
// the adverts' pictures leave room for them and the views write them on.
struct Puzzle {
  std::string_view key;
  Swatch swatch;
  Icon icon;
};

const std::array<Puzzle, 5> kPuzzles{{
    {"memory", swatch::easy, icons::memoryCards},
    {"sliding", swatch::medium, icons::slidingTiles},
    {"sudoku", swatch::hard, icons::sudokuGrid},
    {"tictactoe", swatch::veryHard, icons::ticTacToe},
    {"wordsearch", swatch::records, icons::wordSearch},
}};

struct Badge {
  std::string_view name;
  Swatch swatch;
  Icon icon;
  Colour ink;
};

const std::array<Badge, 8> kBadges{{
    {"ach_firstpairs", swatch::easy, icons::memoryCards, palette::white},
    {"ach_sharpmemory", swatch::records, icons::lightbulb, palette::white},
    {"ach_hardnut", swatch::dark, icons::hexNut, palette::white},
    {"ach_grandmaster", swatch::extra, icons::crown, palette::darkBrown},
    {"ach_speedrunner", swatch::medium, icons::stopwatch, palette::white},
    {"ach_ladderclimber", swatch::hard, icons::ladder, palette::white},
    {"ach_highscorer", swatch::easy, icons::starPlus, palette::extraYellow},
    {"ach_dedicated", swatch::veryHard, icons::heart, palette::white},
}};

// These set the picture size and the gradients, but many positions below are plain pixels chosen
// for 1080 by 1920, so changing the numbers here would not move the contents along.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

void fillScreen(cairo_t* cr, int width, int height, const Colour& top, const Colour& bottom) {
  cairo_rectangle(cr, 0, 0, width, height);
  setVerticalGradient(cr, 0, height, top, bottom);
  cairo_fill(cr);
}

// A button without its label, which the view writes on its face.
void drawBlankPill(cairo_t* cr, const Box& body, const Swatch& swatch) {
  drawButton(cr, body, body.height / 2, swatch);
}

// A white rounded tile with the puzzle's icon in its colour.
void drawIconTile(cairo_t* cr, const Box& tile, const Puzzle& puzzle, const Shadow& shadow) {
  const double radius = tile.width * 0.22;
  // The outline is traced again inside the callback because the shadow is painted on a context of
  // its own.
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, tile, radius);
    cairo_fill(shadowCr);
  }, shadow);
  roundedRectPath(cr, tile, radius);
  setVerticalGradient(cr, tile.y, tile.bottom(), palette::white, Colour::rgb(228, 234, 242));
  cairo_fill(cr);
  // The margin is 14 percent of the width on every side: a tile of 122 leaves the icon about 88
  // px, one of 540 about 389 px.
  drawIcon(cr, tile.inset(tile.width * 0.14), puzzle.icon, puzzle.swatch.base);
}

void drawBanner(cairo_t* cr, const Puzzle& puzzle) {
  constexpr double width = kScreenWidth, height = 160;
  cairo_rectangle(cr, 0, 0, width, height);
  setHorizontalGradient(cr, 0, width, palette::neutralDark, puzzle.swatch.base);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, width, height / 2);
  setVerticalGradient(cr, 0, height / 2, palette::white.withAlpha(0.14), palette::white.withAlpha(0.02));
  cairo_fill(cr);

  drawIconTile(cr, {28, 18, 122, 122}, puzzle, {0, 4, 3, palette::neutralDark.darker(0.5).withAlpha(0.5)});

  // The title and the tagline go right of the icon, the tag above the button.
  drawBlankPill(cr, {800, 46, 240, 90}, swatch::extra);
}

void drawInterstitial(cairo_t* cr, const Puzzle& puzzle) {
  const Swatch& swatch = puzzle.swatch;
  fillScreen(cr, kScreenWidth, kScreenHeight, swatch.base.lighter(0.25), swatch.base.darker(0.25));
  constexpr std::array<Colour, 1> faintWhite{palette::white};
  scatterCards(cr, {-60, -60, kScreenWidth + 120.0, kScreenHeight + 120.0}, 5, 9, faintWhite, 0.08, 11);

  // The top right corner is left clear: the close button goes there.
  constexpr double centreX = kScreenWidth / 2.0;
  radialGlow(cr, centreX, 560, 520, palette::white.withAlpha(0.35));
  drawIconTile(cr, Box::centredAt(centreX, 560, 540, 540), puzzle, {0, 14, 12, swatch.edge.darker(0.4).withAlpha(0.5)});

  TextStyle brand;
  brand.largestSize = 54;
  brand.fill = palette::white.withAlpha(0.9);
  drawFittedText(cr, "ZELQUOR", {140, 880, 800, 70}, brand);

  // The name and the tagline go below the brand, the tag in the top left corner.
  drawBlankPill(cr, {190, 1420, 700, 190}, swatch::extra);
}

void drawRewardedBackdrop(cairo_t* cr) {
  // The top 200 px and bottom 500 px stay plain: the countdown, the progress
  // bar and the buttons are drawn there at run time.
  fillScreen(cr, kScreenWidth, kScreenHeight, palette::neutralDark.lighter(0.12), palette::neutralDark.darker(0.6));
  constexpr std::array<Colour, 1> faintWhite{palette::white};
  // The cards' area runs from y 300 to 1300, inside the band between the two plain strips.
  scatterCards(cr, {-60, 300, kScreenWidth + 120.0, 1000}, 5, 4, faintWhite, 0.05, 23);

  constexpr double centreX = kScreenWidth / 2.0, centreY = 860, radius = 250;
  // The glow reaches 450 px from the centre, so it spans y 410 to 1310 and also keeps clear of the
  // plain strips.
  radialGlow(cr, centreX, centreY, radius * 1.8, palette::easyBlue.withAlpha(0.45));

  TextStyle brand = buttonLabelStyle(swatch::dark, 110);
  brand.shadow = {0, 6, 6, palette::neutralDark.darker(0.7).withAlpha(0.6)};
  drawFittedText(cr, "Zelquor", {140, 250, 800, 140}, brand);

  circlePath(cr, centreX, centreY, radius);
  setSource(cr, palette::white.withAlpha(0.12));
  // Keeps the circle as the current path so that the stroke below can follow it. The 12 px line
  // straddles the edge, from radius 244 to 256.
  cairo_fill_preserve(cr);
  setSource(cr, palette::white.withAlpha(0.4));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  // A triangle pointing right looks too far left when centred by its box, and here the box sits 12
  // px right of the disc's centre.
  drawIcon(cr, Box::centredAt(centreX + 12, centreY, 300, 300), icons::playTriangle, palette::white.withAlpha(0.6));
}

// With its border the disc reaches 51.25 px from the centre, which leaves 3.75 px free at each
// side of the 110 px picture.
void drawCloseButton(cairo_t* cr) {
  circlePath(cr, 55, 55, 50);
  setSource(cr, palette::neutralDark.withAlpha(0.8));
  cairo_fill_preserve(cr);
  setSource(cr, palette::white.withAlpha(0.3));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  drawIcon(cr, Box::centredAt(55, 55, 60, 60), icons::cross, palette::white);
}

// Builds the medal in layers: shadow, pale outer disc, coloured inner disc, dashed ring, icon and
// sheen. The centre is at y 74 in a picture of 160, so 8 px stay free above and 20 px below, where
// the shadow falls.
void drawBadge(cairo_t* cr, const Badge& badge) {
  constexpr double centreX = 80, centreY = 74, outer = 66, inner = 54;
  softShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, centreX, centreY, outer);
    cairo_fill(shadowCr);
  }, {0, 5, 4, palette::neutralDark.withAlpha(0.4)});
  circlePath(cr, centreX, centreY, outer);
  setVerticalGradient(cr, centreY - outer, centreY + outer, palette::white, Colour::rgb(214, 222, 234));
  cairo_fill(cr);

  circlePath(cr, centreX, centreY, inner);
  setVerticalGradient(cr, centreY - inner, centreY + inner, badge.swatch.base.lighter(0.35), badge.swatch.base);
  cairo_fill_preserve(cr);
  setSource(cr, badge.swatch.edge);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  circlePath(cr, centreX, centreY, inner - 7);
  const double dashes[] = {5, 5};
  cairo_set_dash(cr, dashes, 2, 0);
  setSource(cr, palette::white.withAlpha(0.4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The dash pattern belongs to the context, so it is cleared here, or later strokes would be
  // dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);

  drawIcon(cr, Box::centredAt(centreX, centreY, 64, 64), badge.icon, badge.ink);

  // The sheen goes over the icon too, like glass over a medal.
  cairo_save(cr);
  circlePath(cr, centreX, centreY, inner - 2);
  cairo_clip(cr);
  // The inner save only covers the stretched coordinates that turn a unit circle into an ellipse.
  // The path itself survives the restore, so the gradient below is again given in picture pixels.
  // The ellipse's top, 74 - 24.3 - 29.7 = 20, meets the start of that gradient.
  cairo_save(cr);
  cairo_translate(cr, centreX, centreY - inner * 0.45);
  cairo_scale(cr, inner * 0.95, inner * 0.55);
  circlePath(cr, 0, 0, 1);
  cairo_restore(cr);
  setVerticalGradient(cr, centreY - inner, centreY, palette::white.withAlpha(0.35), palette::white.withAlpha(0.04));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

std::vector<Picture> overlayPictures() {
  std::vector<Picture> pictures;
  pictures.push_back({"overlay_close", 110, 110, drawCloseButton});
  // A radius of 56 is half the height of 112, which gives a pill. No label is drawn on it.
  pictures.push_back({"overlay_button", 460, 140, [](cairo_t* cr) { drawButton(cr, {10, 6, 440, 112}, 56, swatch::easy); }});
  for (const auto& puzzle : kPuzzles) {
    // The height of 160 has to match the one fixed inside drawBanner.
    pictures.push_back({"ad_banner_" + std::string(puzzle.key), kScreenWidth, 160,
                        [&puzzle](cairo_t* cr) { drawBanner(cr, puzzle); }});
  }
  for (const auto& puzzle : kPuzzles) {
    pictures.push_back({"ad_interstitial_" + std::string(puzzle.key), kScreenWidth, kScreenHeight,
                        [&puzzle](cairo_t* cr) { drawInterstitial(cr, puzzle); }});
  }
  pictures.push_back({"ad_rewarded", kScreenWidth, kScreenHeight, drawRewardedBackdrop});
  for (const auto& badge : kBadges) {
    pictures.push_back({std::string(badge.name), 160, 160, [&badge](cairo_t* cr) { drawBadge(cr, badge); }});
  }
  return pictures;
}

}  // namespace artgen
