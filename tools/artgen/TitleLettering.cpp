#include "TitleLettering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace artgen {

namespace {

struct LetterColour {
  Colour colour;
  Colour rim;  // a thin line between the letter and its white border
};

const std::array<LetterColour, 6> kLetterColours{{
    {palette::easyBlue, swatch::easy.edge},
    {palette::mediumGreen, swatch::medium.edge},
    {palette::hardRed, swatch::hard.edge},
    {palette::veryHardPink, swatch::veryHard.edge},
    {palette::extraYellow, palette::darkBrown},
    {palette::recordsTeal, swatch::records.edge},
}};

// A little tilt each way makes the word bounce; an even count keeps the
// tilts alternating in long words.
struct Bounce {
  double degrees;
  double lift;
};

constexpr std::array<Bounce, 8> kBounces{{{-6, 2}, {4, -6}, {-3, 3}, {5, -5}, {-4, 3}, {3, -6}, {-5, 2}, {4, -4}}};

// The layers and lifts are drawn to the game's title, whose letters are set
// at about this size, and scale with the letters.
constexpr double kReferenceSize = 146;
constexpr double kRounding = 4.5, kRim = 3, kBorder = 13.5, kOuterLine = 2.5;

// The badge's disc, in capital heights, and the gap after it.
constexpr double kBadgeDiameter = 1.3, kBadgeGap = 0.3;

struct PlacedLetter {
  TextOutline outline;
  LetterColour colour;
  Bounce bounce;
  double pivotX, pivotY;  // where the middle of the letter's capitals goes
  double capMiddle;       // that middle, from the outline's origin
};

// The letters of a UTF-8 word: each starts where a byte is not a continuation.
std::vector<std::string_view> lettersOf(std::string_view word) {
  std::vector<std::string_view> letters;
  for (std::size_t start = 0; start < word.size();) {
    std::size_t end = start + 1;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
    letters.push_back(word.substr(start, end - start));
    start = end;
  }
  return letters;
}

// The outline with every contour that lies wholly above the capitals (an
// accent) raised by `by`: the letters are fattened by that much, which would
// otherwise merge an accent into its letter.
TextOutline withAccentsRaised(cairo_t* cr, TextOutline outline, double capitalsTop, double by) {
  const cairo_path_t* path = outline.path.get();
  cairo_save(cr);
  cairo_new_path(cr);
  int contourStart = 0;
  while (contourStart < path->num_data) {
    int contourEnd = contourStart + path->data[contourStart].header.length;
    while (contourEnd < path->num_data && path->data[contourEnd].header.type != CAIRO_PATH_MOVE_TO) {
      contourEnd += path->data[contourEnd].header.length;
    }
    double lowest = -1e9;
    for (int i = contourStart; i < contourEnd; i += path->data[i].header.length) {
      for (int point = 1; point < path->data[i].header.length; ++point) lowest = std::max(lowest, path->data[i + point].point.y);
    }
    const double shift = lowest < capitalsTop ? -by : 0;
    for (int i = contourStart; i < contourEnd; i += path->data[i].header.length) {
      const cairo_path_data_t* points = &path->data[i + 1];
      switch (path->data[i].header.type) {
        case CAIRO_PATH_MOVE_TO:
          cairo_move_to(cr, points[0].point.x, points[0].point.y + shift);
          break;
        case CAIRO_PATH_LINE_TO:
          cairo_line_to(cr, points[0].point.x, points[0].point.y + shift);
          break;
        case CAIRO_PATH_CURVE_TO:
          cairo_curve_to(cr, points[0].point.x, points[0].point.y + shift, points[1].point.x,
                         points[1].point.y + shift, points[2].point.x, points[2].point.y + shift);
          break;
        case CAIRO_PATH_CLOSE_PATH:
          cairo_close_path(cr);
          break;
      }
    }
    contourStart = contourEnd;
  }
  double left, top, right, bottom;
  cairo_path_extents(cr, &left, &top, &right, &bottom);
  outline.ink = {left, top, right - left, bottom - top};
  outline.path = Path(cairo_copy_path(cr));
  cairo_new_path(cr);
  cairo_restore(cr);
  return outline;
}

// A disc as an outline in a letter's frame, level with the capitals.
TextOutline discOutline(cairo_t* cr, const Box& capital) {
  const double diameter = capital.height * kBadgeDiameter;
  cairo_save(cr);
  cairo_new_path(cr);
  circlePath(cr, diameter / 2, capital.centreY(), diameter / 2);
  Path path(cairo_copy_path(cr));
  cairo_new_path(cr);
  cairo_restore(cr);
  return {std::move(path), Box::centredAt(diameter / 2, capital.centreY(), diameter, diameter), diameter};
}

struct Lettering {
  std::vector<PlacedLetter> letters;
  double scale;  // of the layers and lifts, from those of the reference size
};

Lettering placeLetters(cairo_t* cr, std::string_view word, const Box& area, const std::optional<TitleBadge>& badge) {
  const std::vector<std::string_view> letters = lettersOf(word);
  constexpr double trialSize = 100;
  const double trialCapHeight = textOutline(cr, "H", fonts::bold, trialSize).ink.height;
  double trialWidth = badge ? trialCapHeight * (kBadgeDiameter + kBadgeGap) : 0;
  for (const auto letter : letters) trialWidth += textOutline(cr, letter, fonts::bold, trialSize).advance;
  const double fit = std::min(area.width / trialWidth, area.height / trialCapHeight);
  const double size = trialSize * fit;
  const double scale = size / kReferenceSize;
  // Centring on the capital height rather than each letter's ink keeps
  // accents and the tail of the Q from moving a letter.
  const Box capital = textOutline(cr, "H", fonts::bold, size).ink;
  const double capMiddle = capital.centreY();

  std::vector<PlacedLetter> placed;
  double x = area.centreX() - trialWidth * fit / 2;
  if (badge) {
    TextOutline disc = discOutline(cr, capital);
    const double advance = disc.advance;
    placed.push_back({std::move(disc), {badge->swatch.base, badge->swatch.edge}, {0, 0}, x + advance / 2,
                      area.centreY(), capMiddle});
    x += advance + capital.height * kBadgeGap;
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    TextOutline outline =
        withAccentsRaised(cr, textOutline(cr, letters[i], fonts::bold, size), capital.y, 2 * kRounding * scale);
    const double advance = outline.advance;
    const Bounce bounce = kBounces[i % kBounces.size()];
    placed.push_back({std::move(outline), kLetterColours[i % kLetterColours.size()], bounce, x + advance / 2,
                      area.centreY() + bounce.lift * scale, capMiddle});
    x += advance;
  }
  return {std::move(placed), scale};
}

// Runs `paint` in the letter's frame, turned and moved into place.
void inLetterFrame(cairo_t* cr, const PlacedLetter& placed, const std::function<void()>& paint) {
  cairo_save(cr);
  cairo_translate(cr, placed.pivotX, placed.pivotY);
  cairo_rotate(cr, placed.bounce.degrees * std::numbers::pi / 180);
  cairo_translate(cr, -placed.outline.advance / 2, -placed.capMiddle);
  paint();
  cairo_restore(cr);
}

// Runs `paint` with the letter's outline as the current path, in place.
void withLetterPath(cairo_t* cr, const PlacedLetter& placed, const std::function<void()>& paint) {
  inLetterFrame(cr, placed, [&] {
    cairo_new_path(cr);
    cairo_append_path(cr, placed.outline.path.get());
    paint();
  });
}

void strokeAndFill(cairo_t* cr, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void drawLetterFace(cairo_t* cr, const PlacedLetter& placed, double rounding) {
  const Box& ink = placed.outline.ink;
  const Colour& colour = placed.colour.colour;
  withLetterPath(cr, placed, [&] {
    cairo_push_group(cr);
    cairo_append_path(cr, placed.outline.path.get());
    setVerticalGradient(cr, ink.y, ink.bottom(), colour.lighter(0.4), colour);
    strokeAndFill(cr, 2 * rounding);
    // A sheen over the upper half, kept on the letter.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, ink.x - 2 * rounding, ink.y - 2 * rounding, ink.width + 4 * rounding,
                    ink.height * 0.45 + 2 * rounding);
    setVerticalGradient(cr, ink.y - rounding, ink.y + ink.height * 0.45, palette::white.withAlpha(0.55),
                        palette::white.withAlpha(0.1));
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  });
}

}  // namespace

void drawTitleWord(cairo_t* cr, std::string_view word, const Box& area, std::optional<TitleBadge> badge) {
  const Lettering lettering = placeLetters(cr, word, area, badge);
  const std::vector<PlacedLetter>& letters = lettering.letters;
  const double scale = lettering.scale;
  const double rounding = kRounding * scale, rim = kRim * scale, border = kBorder * scale;
  const double outerLine = kOuterLine * scale;

  // Each layer goes under every letter before the next, so that the borders
  // of neighbours merge into one sticker.
  softShadow(cr, [&](cairo_t* shadowCr) {
    for (const auto& placed : letters) {
      withLetterPath(shadowCr, placed, [&] { strokeAndFill(shadowCr, 2 * (rounding + rim + border + outerLine)); });
    }
  }, {0, 8 * scale, std::max(1, static_cast<int>(std::lround(5 * scale))), palette::neutralDark.withAlpha(0.45)});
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
    withLetterPath(cr, placed, [&] {
      setSource(cr, placed.colour.rim);
      strokeAndFill(cr, 2 * (rounding + rim));
    });
    drawLetterFace(cr, placed, rounding);
  }
  if (!badge) return;
  const PlacedLetter& disc = letters.front();
  inLetterFrame(cr, disc, [&] {
    const Box& face = disc.outline.ink;
    drawIcon(cr, Box::centredAt(face.centreX(), face.centreY(), face.width * 0.72, face.height * 0.72), badge->icon,
             badge->iconInk);
  });
}

}  // namespace artgen
