/*
 * Makes one long, low picture per table entry, all with the same layout and differing in name and
 * colour. The dashes fill the stretches between the accents, and the accents are drawn into the
 * gaps left for them. Both go into a group at full strength, which is then painted once through a
 * mask that fades the ends.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "CairoHandles.h"
#include "Cards.h"
#include "Painter.h"
#include "Picture.h"
#include "memory/MemoryArt.h"

// The thin decorative lines of the game screens, one per difficulty: a row
// of rounded dashes broken by a few tiny cards and stars.
namespace artgen::memory {

namespace {

struct DecorativeLine {
  std::string_view name;
  Colour colour;
};

constexpr std::array<DecorativeLine, 4> kLines{{
    {"linea_nivel1", palette::easyBlue},
    {"linea_nivel2", palette::mediumGreen},
    {"linea_nivel3", palette::hardRed},
    {"linea_nivel4", palette::veryHardPink},
}};

constexpr int kLineWidth = 1000;
constexpr int kLineHeight = 28;
constexpr double kMiddle = kLineHeight / 2.0;

enum class Accent { card, star };

struct PlacedAccent {
  double x;
  Accent accent;
};

// Must stay in ascending x, because drawDashes walks from one accent to the next and starts each
// stretch where the last accent's clearance ends.
constexpr std::array<PlacedAccent, 5> kAccents{{
    {130, Accent::star},
    {320, Accent::card},
    {500, Accent::star},
    {680, Accent::card},
    {870, Accent::star},
}};

constexpr double kDashLength = 26;
constexpr double kDashGap = 12;  // at least; stretched so each stretch ends on a dash
constexpr double kDashThickness = 6;
constexpr double kClearance = 24;  // room either side of an accent
constexpr double kEndOpacity = 0.3;

// Dashes spread evenly from `from` to `to`, the first and last touching them.
void addDashes(cairo_t* cr, double from, double to) {
  // Each dash but the last needs a gap, hence the one gap added to the length. From 154 to 296
  // this gives 154 / 38, so 4 dashes, and the gap grows to 38 / 3, about 12.7.
  const int count = static_cast<int>((to - from + kDashGap) / (kDashLength + kDashGap));
  // A stretch shorter than one dash stays empty.
  if (count < 1) return;
  const double gap = count > 1 ? (to - from - count * kDashLength) / (count - 1) : 0;
  // A lone dash cannot touch both ends, so it is centred; this also keeps the gap's division from
  // being by zero.
  const double start = count > 1 ? from : (from + to - kDashLength) / 2;
  for (int i = 0; i < count; ++i) {
    const double x = start + i * (kDashLength + gap);
    // The round caps add half the thickness at each end, so a segment of 20 shows as a dash of 26.
    cairo_move_to(cr, x + kDashThickness / 2, kMiddle);
    cairo_line_to(cr, x + kDashLength - kDashThickness / 2, kMiddle);
  }
}

void drawDashes(cairo_t* cr, const Colour& colour) {
  double from = kDashThickness;
  for (const auto& placed : kAccents) {
    addDashes(cr, from, placed.x - kClearance);
    from = placed.x + kClearance;
  }
  addDashes(cr, from, kLineWidth - kDashThickness);
  setSource(cr, colour);
  cairo_set_line_width(cr, kDashThickness);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void drawAccent(cairo_t* cr, const PlacedAccent& placed, const Colour& colour) {
  if (placed.accent == Accent::card) {
    // Cards left and right of the middle lean opposite ways, which keeps the line symmetrical.
    const double tilt = placed.x < kLineWidth / 2.0 ? -14 : 14;
    drawCard(cr, placed.x, kMiddle, 15, tilt, colour);
    return;
  }
  starPath(cr, placed.x, kMiddle + 0.5, 11, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2);
  setSource(cr, colour);
  // Stroking the outline as well as filling it rounds off the star's points.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void drawLine(cairo_t* cr, const Colour& colour) {
  cairo_push_group(cr);
  drawDashes(cr, colour);
  for (const auto& placed : kAccents) drawAccent(cr, placed, colour);
  cairo_pop_group_to_source(cr);

  // Fainter towards both ends, full in the middle third.
  const Pattern fade(cairo_pattern_create_linear(0, 0, kLineWidth, 0));
  // The mask uses only the alpha of these stops, so their black never shows. At x = 165, halfway
  // to the second stop, the opacity is 0.65.
  cairo_pattern_add_color_stop_rgba(fade.get(), 0, 0, 0, 0, kEndOpacity);
  cairo_pattern_add_color_stop_rgba(fade.get(), 0.33, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade.get(), 0.67, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade.get(), 1, 0, 0, 0, kEndOpacity);
  cairo_mask(cr, fade.get());
}

}  // namespace

std::vector<Picture> decorativeLinePictures() {
  std::vector<Picture> pictures;
  for (const auto& line : kLines) {
    pictures.push_back(
        {std::string(line.name), kLineWidth, kLineHeight, [&line](cairo_t* cr) { drawLine(cr, line.colour); }});
  }
  return pictures;
}

}  // namespace artgen::memory
