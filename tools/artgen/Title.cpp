#include "Title.h"

#include <array>
#include <functional>
#include <numbers>
#include <vector>

#include "Cards.h"
#include "Painter.h"

namespace artgen {

namespace {

struct TitleLetter {
  std::string_view letter;
  Colour colour;
  Colour rim;      // a thin line between the letter and its white border
  double degrees;  // a little tilt each way makes the word bounce
  double lift;
};

const std::array<TitleLetter, 7> kTitleLetters{{
    {"Z", palette::easyBlue, swatch::easy.edge, -6, 2},
    {"E", palette::mediumGreen, swatch::medium.edge, 4, -6},
    {"L", palette::hardRed, swatch::hard.edge, -3, 3},
    {"Q", palette::veryHardPink, swatch::veryHard.edge, 5, -5},
    {"U", palette::extraYellow, palette::darkBrown, -4, 3},
    {"O", palette::recordsTeal, swatch::records.edge, 3, -6},
    {"R", palette::easyBlue, swatch::easy.edge, -5, 2},
}};

struct PlacedLetter {
  TextOutline outline;
  double pivotX, pivotY;  // where the middle of the letter's capitals goes
  double capMiddle;       // that middle, from the outline's origin
  const TitleLetter* letter;
};

std::vector<PlacedLetter> placeTitleLetters(cairo_t* cr, const Box& area) {
  constexpr double trialSize = 100;
  double trialWidth = 0;
  for (const auto& letter : kTitleLetters) trialWidth += textOutline(cr, letter.letter, fonts::bold, trialSize).advance;
  const double size = trialSize * area.width / trialWidth;
  // Centring on the capital height rather than each letter's ink keeps the
  // tail of the Q from lifting it.
  const Box capital = textOutline(cr, "H", fonts::bold, size).ink;
  const double capMiddle = capital.centreY();

  std::vector<PlacedLetter> placed;
  double x = area.x;
  for (const auto& letter : kTitleLetters) {
    TextOutline outline = textOutline(cr, letter.letter, fonts::bold, size);
    const double advance = outline.advance;
    placed.push_back({std::move(outline), x + advance / 2, area.centreY() + letter.lift, capMiddle, &letter});
    x += advance;
  }
  return placed;
}

// Runs `paint` with the letter's outline as the current path, in place.
void withLetterPath(cairo_t* cr, const PlacedLetter& placed, const std::function<void()>& paint) {
  cairo_save(cr);
  cairo_translate(cr, placed.pivotX, placed.pivotY);
  cairo_rotate(cr, placed.letter->degrees * std::numbers::pi / 180);
  cairo_translate(cr, -placed.outline.advance / 2, -placed.capMiddle);
  cairo_new_path(cr);
  cairo_append_path(cr, placed.outline.path.get());
  paint();
  cairo_restore(cr);
}

void strokeAndFill(cairo_t* cr, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void drawTitleWord(cairo_t* cr, const Box& area) {
  const std::vector<PlacedLetter> letters = placeTitleLetters(cr, area);
  constexpr double rounding = 7, rim = 3, border = 11, outerLine = 2.5;

  softShadow(cr, [&](cairo_t* shadowCr) {
    for (const auto& placed : letters) {
      withLetterPath(shadowCr, placed, [&] { strokeAndFill(shadowCr, 2 * (rounding + rim + border + outerLine)); });
    }
  }, {0, 8, 5, palette::neutralDark.withAlpha(0.45)});

  for (const auto& placed : letters) {
    withLetterPath(cr, placed, [&] {
      setSource(cr, palette::neutralDark.withAlpha(0.55));
      strokeAndFill(cr, 2 * (rounding + rim + border + outerLine));
    });
  }
  for (const auto& placed : letters) {
    withLetterPath(cr, placed, [&] {
      setSource(cr, palette::white);
      strokeAndFill(cr, 2 * (rounding + rim + border));
    });
  }
  for (const auto& placed : letters) {
    const TitleLetter& letter = *placed.letter;
    const Box& ink = placed.outline.ink;
    withLetterPath(cr, placed, [&] {
      setSource(cr, letter.rim);
      strokeAndFill(cr, 2 * (rounding + rim));
    });
    withLetterPath(cr, placed, [&] {
      cairo_push_group(cr);
      cairo_append_path(cr, placed.outline.path.get());
      setVerticalGradient(cr, ink.y, ink.bottom(), letter.colour.lighter(0.4), letter.colour);
      strokeAndFill(cr, 2 * rounding);
      // A sheen over the upper half, kept on the letter.
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      cairo_rectangle(cr, ink.x - 20, ink.y - 20, ink.width + 40, ink.height * 0.45 + 20);
      setVerticalGradient(cr, ink.y - rounding, ink.y + ink.height * 0.45, palette::white.withAlpha(0.55),
                          palette::white.withAlpha(0.1));
      cairo_fill(cr);
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
    });
  }
}

void drawSubtitle(cairo_t* cr, std::string_view subtitle, const Box& ribbon) {
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, ribbon, ribbon.height / 2);
    cairo_fill(shadowCr);
  }, {0, 4, 4, palette::neutralDark.withAlpha(0.35)});
  roundedRectPath(cr, ribbon, ribbon.height / 2);
  setVerticalGradient(cr, ribbon.y, ribbon.bottom(), palette::white, palette::white.darker(0.06));
  cairo_fill(cr);
  TextStyle style;
  style.largestSize = ribbon.height * 0.62;
  style.fill = palette::neutralDark;
  drawFittedText(cr, subtitle, ribbon.inset(ribbon.height * 0.6, ribbon.height * 0.14), style);
}

void drawTitleCard(cairo_t* cr, double centreX, double centreY, double degrees, const Colour& colour) {
  constexpr double width = 48;
  softShadow(cr, [&](cairo_t* shadowCr) { drawCard(shadowCr, centreX, centreY, width + 8, degrees, palette::white); },
             {0, 4, 3, palette::neutralDark.withAlpha(0.35)});
  drawCard(cr, centreX, centreY, width + 8, degrees, palette::white);
  drawCard(cr, centreX, centreY, width, degrees, colour);
}

}  // namespace

void drawTitle(cairo_t* cr, std::string_view subtitle) {
  const Box ribbon{210, 238, 480, 62};
  drawTitleWord(cr, {62, 36, 776, 160});
  drawTitleCard(cr, ribbon.x - 62, ribbon.centreY() - 12, -16, palette::veryHardPink);
  drawTitleCard(cr, ribbon.right() + 62, ribbon.centreY() - 12, 14, palette::recordsTeal);
  drawSubtitle(cr, subtitle, ribbon);
}

}  // namespace artgen
