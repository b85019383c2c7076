/*
 * Paints ten square pictures with cairo and lists them by name, size and painting function;
 * nothing is drawn until a caller runs one of those functions on a context. A scene builds its
 * picture from back to front, so whatever is painted later hides what lies under it. Shapes follow
 * one pattern: lay a path, set a colour or gradient as the source, then fill or stroke, which
 * empties the path for the next shape. Clips and transformations are undone by the function that
 * sets them, and scattered details take their positions from a locally seeded generator.
 */
#include "sliding/Scenes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "CairoHandles.h"
#include "Emoji.h"
#include "Painter.h"

// The puzzle pictures. Each is cut into up to 5 × 5 pieces, so every piece
// of the frame carries something of its own: gradients instead of flat fills,
// and objects spread out to the corners.
namespace artgen::sliding {

namespace {

constexpr double kPi = std::numbers::pi;
// The scenes mix this with plain numbers in the same units, so a change of kSceneSize moves just
// the edges written with kSize. Hills, trees and animals stay at their literal coordinates and do
// not scale along.
constexpr double kSize = kSceneSize;

struct Point {
  // Positions are in cairo user space with y growing downwards: a smaller y is higher up in the
  // picture, which is why searches for a crest use std::min.
  double x, y;
};

struct Stop {
  // Position along the gradient, from 0 at its start to 1 at its end. Past the first and last stop
  // cairo's gradients go on with the nearest stop's colour, and several shapes below rely on that.
  double at;
  Colour colour;
};

void addStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
  // The components go to cairo as they are, so a Colour has to hold them in cairo's range of 0 to
  // 1, not 0 to 255. Alpha is passed too, which lets a gradient fade out completely.
  for (const auto& stop : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, stop.at, stop.colour.red, stop.colour.green, stop.colour.blue,
                                      stop.colour.alpha);
  }
}

void setLinear(cairo_t* cr, Point from, Point to, std::initializer_list<Stop> stops) {
  // The context takes its own reference to the pattern, so the local handle may let go at the end
  // of the function. Cairo ties the pattern to the transformation in force when it becomes the
  // source; a call inside a rotation or scaling therefore reads `from` and `to` in those local
  // coordinates.
  const Pattern pattern(cairo_pattern_create_linear(from.x, from.y, to.x, to.y));
  addStops(pattern.get(), stops);
  cairo_set_source(cr, pattern.get());
}

void setRadial(cairo_t* cr, Point centre, double radius, std::initializer_list<Stop> stops) {
  // Both circles share one centre and the inner one has radius 0, so stop 0 is the centre and stop
  // 1 the rim. Points beyond the radius get the last stop's colour. That makes it fine to shift
  // the centre towards the light without the far edge of a shape going unpainted.
  const Pattern pattern(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius));
  addStops(pattern.get(), stops);
  cairo_set_source(cr, pattern.get());
}

// A band across the whole width, shaded from top to bottom.
void paintBand(cairo_t* cr, double top, double bottom, std::initializer_list<Stop> stops) {
  // Stop 0 falls on `top` and stop 1 on `bottom`. Scenes often let a sky band run some units below
  // the horizon and paint the water over it, so that no bare line can show where the two meet.
  cairo_rectangle(cr, 0, top, kSize, bottom - top);
  setLinear(cr, {0, top}, {0, bottom}, stops);
  cairo_fill(cr);
}

// The same every run and on every machine, unlike <random>'s distributions.
class Dice {
 public:
  // The seed is the whole state. A scene makes a separate Dice for each kind of detail, so
  // changing how many ripples there are leaves the grains of sand where they were.
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  // The state moves on by a fixed odd step and wraps at 2^32, so it passes through all 2^32 values
  // before it repeats; the shifts and multiplications then scatter neighbouring states. Dividing
  // by 2^32 gives 0 up to but not including 1, since the largest value is 4294967295 / 4294967296.
  // Code that turns a draw into an array index depends on 1 being out of reach.
  double next() {
    std::uint32_t value = state_ += 0x9e3779b9U;
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value / 4294967296.0;
  }
  // Takes exactly one draw. Adding or removing a call in a loop shifts all later values of the
  // same Dice, and with them the look of everything that loop still has to place.
  double between(double low, double high) { return low + (high - low) * next(); }

 private:
  std::uint32_t state_;
};

// A smooth line through the points (Catmull-Rom turned into Béziers), so
// that hills and shores can be given as a handful of points.
void smoothThrough(cairo_t* cr, const std::vector<Point>& points) {
  // Needs at least one point, since front() is read straight away; a single point leaves just a
  // start position. The move_to opens a new sub-path, so a caller can close or extend this line
  // without touching what was laid before it.
  cairo_move_to(cr, points.front().x, points.front().y);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // At both ends the missing neighbour is replaced by the end point itself. For a line starting
    // (-10, 700), (220, 660), (480, 700) the first control point is -10 + 230 / 6 = 28.3 across
    // and 700 - 40 / 6 = 693.3 down, the second 220 - 490 / 6 = 138.3 across and 660 down.
    const Point& before = points[i == 0 ? 0 : i - 1];
    const Point& from = points[i];
    const Point& to = points[i + 1];
    const Point& after = points[i + 2 < points.size() ? i + 2 : i + 1];
    cairo_curve_to(cr, from.x + (to.x - before.x) / 6, from.y + (to.y - before.y) / 6, to.x - (after.x - from.x) / 6,
                   to.y - (after.y - from.y) / 6, to.x, to.y);
  }
}

// The ground under a skyline of points, down to the bottom of the frame.
void landPath(cairo_t* cr, const std::vector<Point>& skyline, double bottom = kSize) {
  // The skyline has to run from one side to the other, because the outline drops straight down
  // from its last point and returns under its first. One that ends inside the frame, such as an
  // island, gets upright sides there.
  smoothThrough(cr, skyline);
  cairo_line_to(cr, skyline.back().x, bottom);
  cairo_line_to(cr, skyline.front().x, bottom);
  cairo_close_path(cr);
}

void fillLand(cairo_t* cr, const std::vector<Point>& skyline, const Colour& top, const Colour& bottom,
              double bottomY = kSize) {
  // The gradient starts at the highest given point, found as the smallest y, so `top` is the
  // colour of the summit and not of the frame's upper edge. Where the smoothed curve swings a
  // little above that point, the gradient simply continues with its first colour.
  double highest = bottomY;
  for (const auto& point : skyline) highest = std::min(highest, point.y);
  landPath(cr, skyline, bottomY);
  setVerticalGradient(cr, highest, bottomY, top, bottom);
  cairo_fill(cr);
  // A light edge along the crest lifts one hill off the one behind.
  smoothThrough(cr, skyline);
  // The fill has used up the land's path, so the skyline is laid again, this time without the
  // sides and bottom; otherwise the light line would run round the whole hill.
  setSource(cr, top.lighter(0.35).withAlpha(0.7));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void softDropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double offset, int blur, double alpha) {
  // The shadow falls straight down: no sideways shift, `offset` units lower. The shape callback is
  // handed the context to draw on, which need not be `cr`, so callbacks must use their parameter.
  // Call this before painting the object itself, or the shadow would lie on top of it.
  softShadow(cr, shape, {0, offset, blur, palette::neutralDark.withAlpha(alpha)});
}

// --- Sky ---

void cloudPath(cairo_t* cr, double x, double y, double width) {
  // The body is a pill centred on `y` and reaching 0.13 of the width below it. The middle puff is
  // the tallest, with its top at 0.2 + 0.25 = 0.45 of the width above `y`. The earth's clouds use
  // this path as well, without the shading.
  const double w = width;
  roundedRectPath(cr, {x - 0.5 * w, y - 0.13 * w, w, 0.26 * w}, 0.13 * w);
  circlePath(cr, x - 0.24 * w, y - 0.1 * w, 0.19 * w);
  circlePath(cr, x + 0.02 * w, y - 0.2 * w, 0.25 * w);
  circlePath(cr, x + 0.27 * w, y - 0.07 * w, 0.17 * w);
}

// A puffy cloud whose base sits at `y`, lit from above.
void cloud(cairo_t* cr, double x, double y, double width, const Colour& shade = Colour::rgb(196, 214, 236)) {
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    cloudPath(shadowCr, x, y, width);
    // The puffs overlap each other and the body. The winding rule keeps those overlaps filled,
    // while the even-odd rule would punch them out of the shadow.
    cairo_set_fill_rule(shadowCr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(shadowCr);
  }, width * 0.03, 6, 0.12);
  cloudPath(cr, x, y, width);
  // The two ends match the path's own extent, 0.45 of the width up and 0.13 down. A cloud 270 wide
  // at y 170 thus shades from 48.5 to 205.1, white at the top of its tallest puff and in full
  // `shade` at its underside.
  setVerticalGradient(cr, y - 0.45 * width, y + 0.13 * width, palette::white, shade);
  cairo_fill(cr);
  // A sheen on the tallest puff.
  circlePath(cr, x - 0.02 * width, y - 0.28 * width, 0.1 * width);
  fillPath(cr, palette::white.withAlpha(0.55));
}

// A long thin cloud, for evening skies.
void streakCloud(cairo_t* cr, double x, double y, double width, const Colour& colour) {
  const double height = width * 0.09;
  roundedRectPath(cr, {x - width / 2, y - height / 2, width, height}, height / 2);
  // A second, shorter pill sits on the left part of the first and dips into it by 0.3 of the
  // height. Both belong to one path and are filled together, so the half-transparent colour does
  // not get denser where they overlap.
  roundedRectPath(cr, {x - width * 0.3, y - height * 1.3, width * 0.45, height * 1.1}, height * 0.55);
  setHorizontalGradient(cr, x - width / 2, x + width / 2, colour.withAlpha(0.4), colour);
  cairo_fill(cr);
}

void sun(cairo_t* cr, double x, double y, double radius, const Colour& core, const Colour& rim, int rays) {
  // The glow goes down first, then the rays, then the disc over both. The glow reaches 2.4 radii,
  // well past the ray tips at 1.6.
  radialGlow(cr, x, y, radius * 2.4, core.lighter(0.4).withAlpha(0.6));
  for (int i = 0; i < rays; ++i) {
    // Inside the callback the origin is the sun's centre, so one upright ray is enough and the
    // rotation spreads it round: 12 rays stand 30 degrees apart. Its base lies 1.16 radii out,
    // which leaves a thin gap between ray and disc. With no rays the loop is skipped and nothing
    // is divided by zero.
    rotatedAround(cr, x, y, i * 360.0 / rays, [&] {
      cairo_move_to(cr, -radius * 0.2, -radius * 1.16);
      cairo_line_to(cr, 0, -radius * 1.6);
      cairo_line_to(cr, radius * 0.2, -radius * 1.16);
      cairo_close_path(cr);
      // Stroking the outline with round joins before filling it blunts the sharp corners. The path
      // has to survive the stroke, hence the preserving call; the same trick rounds roofs, tents
      // and the starfish.
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_width(cr, radius * 0.12);
      setSource(cr, core.withAlpha(0.85));
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
    });
  }
  circlePath(cr, x, y, radius);
  // The bright centre is moved up and to the left by 0.3 radii. The far edge is then about 1.42
  // radii away, beyond the gradient's 1.3, and takes the plain `rim` colour.
  setRadial(cr, {x - radius * 0.3, y - radius * 0.3}, radius * 1.3, {{0, core.lighter(0.55)}, {1, rim}});
  cairo_fill(cr);
  // A ring 3 wide around radius - 2 ends half a unit inside the disc, so this light edge never
  // spills onto the sky.
  circlePath(cr, x, y, radius - 2);
  setSource(cr, palette::white.withAlpha(0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void bird(cairo_t* cr, double x, double y, double span, const Colour& colour) {
  // The line runs from the left wing tip through the body at (x, y) to the right tip; the body is
  // the lowest point and the tips sit 0.12 of the span above it.
  cairo_move_to(cr, x - span / 2, y - span * 0.12);
  cairo_curve_to(cr, x - span * 0.3, y - span * 0.32, x - span * 0.1, y - span * 0.22, x, y);
  cairo_curve_to(cr, x + span * 0.1, y - span * 0.22, x + span * 0.3, y - span * 0.32, x + span / 2, y - span * 0.12);
  // Small birds would become hairlines without the lower limit: a span of 26 would give 2.34 and
  // is raised to 2.5, while a span of 40 gets 3.6.
  strokePath(cr, colour, std::max(2.5, span * 0.09));
}

// A twinkle: four thin points and a dot.
void twinkle(cairo_t* cr, double x, double y, double radius, const Colour& colour) {
  // The inner radius is just 0.22 of the outer one, which draws the four points out thin. The glow
  // comes after the star and so brightens the star as well as the sky around it.
  starPath(cr, x, y, radius, radius * 0.22, 4);
  fillPath(cr, colour);
  radialGlow(cr, x, y, radius * 1.2, colour.withAlpha(0.35));
}

void starField(cairo_t* cr, const Box& area, int count, std::uint32_t seed, const Colour& colour) {
  // Each star takes three draws, two for its place and one for its size. The size also picks the
  // kind: above 0.86, roughly one star in seven, it becomes a twinkle with a radius between about
  // 16 and 17; the rest are dots of 1.5 to 3.65 whose opacity grows with their size.
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const double x = dice.between(area.x, area.right()), y = dice.between(area.y, area.bottom());
    const double size = dice.next();
    if (size > 0.86) {
      twinkle(cr, x, y, 9 + size * 8, colour);
    } else {
      circlePath(cr, x, y, 1.5 + size * 2.5);
      fillPath(cr, colour.withAlpha(0.5 + size * 0.5));
    }
  }
}

// --- Water ---

// A wavy line across [fromX, toX].
void wavePath(cairo_t* cr, double fromX, double toX, double y, double amplitude, double wavelength, double phase) {
  // The phase is in radians, so 0 starts the line exactly on `y`. The function just adds an open
  // sub-path: several waves can be collected and stroked at once, as the coral grooves are.
  cairo_move_to(cr, fromX, y + amplitude * std::sin(phase));
  // The curve is made of straight pieces 4 units long, short enough to look smooth at the
  // wavelengths used here. The last piece ends on the last full step, so the line can stop up to 4
  // units before `toX`.
  for (double x = fromX + 4; x <= toX; x += 4) {
    cairo_line_to(cr, x, y + amplitude * std::sin(phase + (x - fromX) * 2 * kPi / wavelength));
  }
}

// Short light ripples scattered over a stretch of water.
void ripples(cairo_t* cr, const Box& area, int count, std::uint32_t seed, const Colour& colour, double width) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    // One draw serves both as the position down the area and as a measure of nearness. Ripples
    // near the lower edge come out longer, higher and thicker than those near the horizon: the
    // length runs from 15 at most up top at its shortest to nearly 135 at the bottom at its
    // longest.
    const double along = dice.next();
    const double y = area.y + along * area.height;
    const double length = (30 + 60 * dice.next()) * (0.5 + along);
    // Ripples may stick out 20 units on both sides of the area. Without that margin the water
    // would look calmer along the left and right edges of the picture.
    const double x = dice.between(area.x - 20, area.right() - length + 20);
    // A wavelength of length / 1.5 puts one and a half waves on each ripple, whatever its size.
    // With phase 0 both ends then lie on the ripple's own level.
    wavePath(cr, x, x + length, y, 3 + 2 * along, length / 1.5, 0);
    strokePath(cr, colour.withAlpha(colour.alpha * (0.5 + 0.5 * dice.next())), width * (0.6 + along));
  }
}

// --- Plants ---

void pine(cairo_t* cr, double x, double baseY, double height, const Colour& green) {
  // The trunk is 0.2 of the height tall, and the lowest tier starts at 0.14. The overlap keeps the
  // tree in one piece.
  const double trunkWidth = height * 0.07;
  roundedRectPath(cr, {x - trunkWidth / 2, baseY - height * 0.2, trunkWidth, height * 0.2}, trunkWidth * 0.3);
  fillPath(cr, Colour::rgb(112, 72, 44));
  constexpr int tiers = 3;
  for (int tier = 0; tier < tiers; ++tier) {
    // The tiers are painted from the bottom up, each narrower and lapping over the one beneath.
    // They span 0.14 to 0.60, 0.39 to 0.81 and 0.64 to 1.02 of the height, so the tip ends
    // slightly above `height`: a pine of 520 standing at 930 reaches up to about 400.
    const double bottom = baseY - height * (0.14 + 0.25 * tier);
    const double top = bottom - height * (0.46 - 0.04 * tier);
    const double half = height * (0.3 - 0.07 * tier);
    cairo_move_to(cr, x - half, bottom);
    cairo_curve_to(cr, x - half * 0.5, bottom - (bottom - top) * 0.35, x - half * 0.15, top + 8, x, top);
    cairo_curve_to(cr, x + half * 0.15, top + 8, x + half * 0.5, bottom - (bottom - top) * 0.35, x + half, bottom);
    // The hem sags by curving below `bottom`, so a tier looks like hanging boughs and not like a
    // flat triangle.
    cairo_curve_to(cr, x + half * 0.4, bottom + height * 0.04, x - half * 0.4, bottom + height * 0.04, x - half,
                   bottom);
    cairo_close_path(cr);
    setHorizontalGradient(cr, x - half, x + half, green.lighter(0.22), green.darker(0.25));
    cairo_fill(cr);
  }
}

void roundTree(cairo_t* cr, double x, double baseY, double size, const Colour& green) {
  // The trunk tapers from 0.14 to under 0.1 of the size and ends at 0.6 above the ground. The
  // crown's lowest puff comes down to 0.36, so the cut-off top of the trunk stays hidden.
  const double trunkWidth = size * 0.14;
  cairo_move_to(cr, x - trunkWidth / 2, baseY);
  cairo_line_to(cr, x - trunkWidth * 0.35, baseY - size * 0.6);
  cairo_line_to(cr, x + trunkWidth * 0.35, baseY - size * 0.6);
  cairo_line_to(cr, x + trunkWidth / 2, baseY);
  cairo_close_path(cr);
  fillPath(cr, Colour::rgb(120, 80, 48));
  const double crownY = baseY - size * 0.78;
  // Each row holds an offset from the crown's centre and a radius, as fractions of the size. The
  // upper puff sets the tree's height: 0.78 + 0.16 + 0.36 = 1.3 sizes. A tree of 300 standing at
  // 680 therefore reaches up to 290, which matters when something is to stand clear of it.
  const std::array<std::array<double, 3>, 4> puffs{
      {{-0.26, 0.08, 0.3}, {0.26, 0.06, 0.3}, {0.0, -0.16, 0.36}, {0.0, 0.12, 0.3}}};
  // The puffs are gathered into one path and shaded by one gradient, so the crown reads as a
  // single lit ball and shows no seams between its parts.
  for (const auto& puff : puffs) circlePath(cr, x + puff[0] * size, crownY + puff[1] * size, puff[2] * size);
  setRadial(cr, {x - size * 0.2, crownY - size * 0.3}, size * 0.85, {{0, green.lighter(0.3)}, {1, green.darker(0.25)}});
  cairo_fill(cr);
  circlePath(cr, x - size * 0.12, crownY - size * 0.24, size * 0.1);
  fillPath(cr, palette::white.withAlpha(0.22));
}

void flower(cairo_t* cr, double x, double y, double radius, const Colour& petals, const Colour& middle) {
  for (int i = 0; i < 5; ++i) {
    // Five petals 72 degrees apart, the first pointing straight up because y grows downwards and
    // -90 degrees is the top. Each petal reaches 0.55 + 0.48 = 1.03 radii, so the flower ends up
    // just about as large as `radius` says.
    const double angle = -kPi / 2 + i * 2 * kPi / 5;
    circlePath(cr, x + radius * 0.55 * std::cos(angle), y + radius * 0.55 * std::sin(angle), radius * 0.48);
  }
  setRadial(cr, {x, y}, radius * 1.05, {{0, petals.lighter(0.45)}, {1, petals}});
  cairo_fill(cr);
  circlePath(cr, x, y, radius * 0.34);
  fillPath(cr, middle);
}

void stemmedFlower(cairo_t* cr, double x, double y, double radius, double stem, const Colour& petals) {
  // (x, y) is the blossom and the root lies `stem` below it. The stem is stroked first, so that
  // the blossom covers its upper end.
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x - radius * 0.3, y + stem * 0.5, x + radius * 0.3, y + stem * 0.7, x, y + stem);
  strokePath(cr, Colour::rgb(60, 140, 60), std::max(3.0, radius * 0.18));
  flower(cr, x, y, radius, petals, palette::gold);
}

// Little blades and flowers sprinkled over grass.
void meadow(cairo_t* cr, const Box& area, int count, std::uint32_t seed, const Colour& blade,
            std::initializer_list<Colour> petals) {
  Dice dice(seed);
  // An initializer_list cannot be indexed, so the colours are copied into a vector to let the loop
  // pick one by number.
  const std::vector<Colour> colours(petals);
  for (int i = 0; i < count; ++i) {
    const double x = dice.between(area.x, area.right()), y = dice.between(area.y, area.bottom());
    // Plants lower down in the area count as nearer and grow from 0.6 to 1.4 times the basic size.
    // The area needs a height above zero, since the position is divided by it.
    const double along = (y - area.y) / area.height;
    const double scale = 0.6 + 0.8 * along;
    // Just under half of the plants are tufts of three blades. The draw stands first in the
    // condition and is therefore taken even when there are no petal colours; with an empty list
    // the meadow has blades alone, and the remainder below cannot divide by zero.
    if (dice.next() < 0.45 || colours.empty()) {
      for (double lean : {-0.6, 0.0, 0.6}) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + lean * 9 * scale, y - 16 * scale);
      }
      strokePath(cr, blade, 3 * scale);
    } else {
      // The colour follows the loop counter and not the dice, so the colours take turns and no
      // draw is spent on them.
      const Colour& colour = colours[static_cast<std::size_t>(i) % colours.size()];
      flower(cr, x, y, 10 * scale, colour, palette::gold.lighter(0.2));
    }
  }
}

// --- Things ---

// A small sailing boat, its hull's waterline centred on (x, y).
void sailboat(cairo_t* cr, double x, double y, double size, const Colour& hull, const Colour& sail,
              const Colour& stripe) {
  // All measures are fractions of `size`: the hull lies from 0.12 above to 0.1 below `y` and the
  // mast ends a full size above it. A boat of 170 at 560 has its deck at 539.6 and its masthead at
  // 390. The upside-down copy in the sunset relies on `y` being the line to mirror at.
  const double s = size;
  cairo_move_to(cr, x - 0.55 * s, y - 0.12 * s);
  cairo_line_to(cr, x + 0.6 * s, y - 0.12 * s);
  cairo_curve_to(cr, x + 0.5 * s, y + 0.02 * s, x + 0.4 * s, y + 0.1 * s, x + 0.3 * s, y + 0.1 * s);
  cairo_line_to(cr, x - 0.35 * s, y + 0.1 * s);
  cairo_curve_to(cr, x - 0.45 * s, y + 0.06 * s, x - 0.5 * s, y, x - 0.55 * s, y - 0.12 * s);
  cairo_close_path(cr);
  setVerticalGradient(cr, y - 0.12 * s, y + 0.1 * s, hull.lighter(0.2), hull.darker(0.2));
  cairo_fill(cr);
  cairo_move_to(cr, x - 0.5 * s, y - 0.06 * s);
  cairo_line_to(cr, x + 0.56 * s, y - 0.06 * s);
  strokePath(cr, palette::white.withAlpha(0.8), s * 0.025);
  // Mast and two sails.
  cairo_move_to(cr, x, y - 0.12 * s);
  cairo_line_to(cr, x, y - 1.0 * s);
  strokePath(cr, Colour::rgb(110, 80, 60), s * 0.03);
  cairo_move_to(cr, x + 0.03 * s, y - 0.96 * s);
  cairo_curve_to(cr, x + 0.3 * s, y - 0.7 * s, x + 0.45 * s, y - 0.4 * s, x + 0.48 * s, y - 0.2 * s);
  cairo_line_to(cr, x + 0.03 * s, y - 0.2 * s);
  cairo_close_path(cr);
  setHorizontalGradient(cr, x, x + 0.5 * s, sail, sail.darker(0.12));
  cairo_fill(cr);
  cairo_move_to(cr, x - 0.03 * s, y - 0.86 * s);
  cairo_curve_to(cr, x - 0.2 * s, y - 0.6 * s, x - 0.33 * s, y - 0.4 * s, x - 0.38 * s, y - 0.2 * s);
  cairo_line_to(cr, x - 0.03 * s, y - 0.2 * s);
  cairo_close_path(cr);
  setHorizontalGradient(cr, x - 0.4 * s, x, sail.darker(0.1), sail);
  // The sail's path is kept after the fill and becomes the clip, so the stripe can be a plain
  // rectangle and still end at the curved edge. The save and restore around it are needed because
  // a clip can only be made smaller, not lifted.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, x - 0.5 * s, y - 0.5 * s, 0.5 * s, 0.1 * s);
  fillPath(cr, stripe);
  cairo_restore(cr);
  // A pennant at the top.
  cairo_move_to(cr, x, y - 1.0 * s);
  cairo_line_to(cr, x + 0.16 * s, y - 0.95 * s);
  cairo_line_to(cr, x, y - 0.9 * s);
  cairo_close_path(cr);
  fillPath(cr, stripe);
}

void starfish(cairo_t* cr, double x, double y, double radius, double degrees, const Colour& colour) {
  rotatedAround(cr, x, y, degrees, [&] {
    // Within the rotation the star sits at the origin. The outline, 0.3 radii wide, rounds the
    // arms and makes them a little longer than `radius`.
    starPath(cr, 0, 0, radius, radius * 0.45);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, radius * 0.3);
    setSource(cr, colour);
    cairo_stroke_preserve(cr);
    setRadial(cr, {0, 0}, radius, {{0, colour.lighter(0.4)}, {1, colour}});
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
      // Three dots on each of five arms, with the same first direction and 72-degree spacing as
      // the flower's petals. All fifteen go into one path and are filled after the loops.
      const double angle = -kPi / 2 + i * 2 * kPi / 5;
      for (double along : {0.3, 0.55, 0.8}) {
        circlePath(cr, radius * along * std::cos(angle), radius * along * std::sin(angle), radius * 0.06);
      }
    }
    fillPath(cr, palette::white.withAlpha(0.7));
  });
}

void shell(cairo_t* cr, double x, double y, double size, const Colour& colour) {
  // The outline starts and ends at the hinge, 0.4 of the size below `y`. The ribs start close to
  // the same place and spread upwards, stopping short of the rim so that they stay within the
  // shell.
  cairo_move_to(cr, x, y + size * 0.4);
  cairo_curve_to(cr, x - size * 0.7, y + size * 0.1, x - size * 0.5, y - size * 0.5, x, y - size * 0.5);
  cairo_curve_to(cr, x + size * 0.5, y - size * 0.5, x + size * 0.7, y + size * 0.1, x, y + size * 0.4);
  cairo_close_path(cr);
  setVerticalGradient(cr, y - size * 0.5, y + size * 0.4, colour.lighter(0.5), colour);
  cairo_fill(cr);
  for (double spread : {-0.34, -0.17, 0.0, 0.17, 0.34}) {
    cairo_move_to(cr, x, y + size * 0.36);
    cairo_line_to(cr, x + spread * size, y - size * 0.38);
  }
  // One stroke draws all five ribs. The lower limit keeps them visible on small shells: a size of
  // 34 would give 1.36 and gets 1.5.
  strokePath(cr, colour.darker(0.2).withAlpha(0.6), std::max(1.5, size * 0.04));
}

// A window lit from inside, or dark.
void window(cairo_t* cr, const Box& pane, bool lit, const Colour& glow) {
  // The corner rounding follows the shorter side, so narrow panes do not turn into pills. `glow`
  // matters for lit windows alone; a dark one takes a fixed blue.
  roundedRectPath(cr, pane, std::min(pane.width, pane.height) * 0.15);
  if (lit) {
    setVerticalGradient(cr, pane.y, pane.bottom(), glow.lighter(0.5), glow);
  } else {
    setVerticalGradient(cr, pane.y, pane.bottom(), Colour::rgb(60, 70, 110), Colour::rgb(40, 46, 80));
  }
  cairo_fill(cr);
}

// --- 1: the beach ---

void palmTree(cairo_t* cr, Point foot, Point crown, double size) {
  // The trunk in rings, bending towards the crown.
  const Point bend{foot.x + (crown.x - foot.x) * 0.2, foot.y + (crown.y - foot.y) * 0.6};
  // The trunk follows a quadratic curve from foot to crown whose control point lies 20 % of the
  // way across but 60 % of the way up, so it rises steeply and leans over late. For a foot at
  // (120, 800) and a crown at (200, 330) that point is (136, 518).
  constexpr int rings = 16;
  for (int ring = 0; ring < rings; ++ring) {
    // Dividing by rings - 1 makes t reach exactly 1, which puts the last ring on the crown, where
    // the fronds start.
    const double t = double(ring) / (rings - 1);
    const double u = 1 - t;
    const double x = u * u * foot.x + 2 * u * t * bend.x + t * t * crown.x;
    const double y = u * u * foot.y + 2 * u * t * bend.y + t * t * crown.y;
    // Used as a half width. For a size of 260 it shrinks from 41.6 at the foot to 26 at the crown;
    // rings of that height overlap their neighbours, so the trunk has no gaps.
    const double width = size * (0.16 - 0.06 * t);
    // This is how the scenes draw an ellipse: squash the coordinates, lay a unit circle, then
    // restore. The path is not part of the saved state and keeps its shape, while the gradient and
    // line width that follow are measured in normal units again. Stroking before the restore would
    // give a line squeezed by the same scaling.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width, width * 0.75);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setHorizontalGradient(cr, x - width, x + width, Colour::rgb(196, 150, 96), Colour::rgb(132, 92, 54));
    cairo_fill_preserve(cr);
    setSource(cr, Colour::rgb(110, 76, 44).withAlpha(0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Fronds: curved leaves hanging out all round.
  for (const double degrees : {-170.0, -135.0, -95.0, -60.0, -20.0, 15.0, 160.0}) {
    // One leaf is drawn pointing right from the crown at the origin and is then turned. Angles
    // grow clockwise, so -95 points almost straight up. The listed angles leave the lower middle
    // free, where the trunk is.
    rotatedAround(cr, crown.x, crown.y, degrees, [&] {
      const double length = size * 0.95;
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, length * 0.35, -size * 0.22, length * 0.75, -size * 0.12, length, size * 0.16);
      cairo_curve_to(cr, length * 0.7, size * 0.06, length * 0.35, size * 0.06, 0, 0);
      cairo_close_path(cr);
      setLinear(cr, {0, 0}, {length, 0}, {{0, Colour::rgb(70, 160, 70)}, {1, Colour::rgb(40, 120, 60)}});
      cairo_fill(cr);
      // A lighter midrib, running between the leaf's upper and lower edges and ending at the same
      // tip.
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, length * 0.35, -size * 0.14, length * 0.75, -size * 0.06, length, size * 0.16);
      strokePath(cr, Colour::rgb(140, 210, 110).withAlpha(0.7), 3);
    });
  }
  for (const auto& [dx, dy] : {std::array{-0.06, 0.07}, std::array{0.07, 0.08}, std::array{0.0, 0.13}}) {
    // The three nuts come last, so they hang in front of the fronds' roots and hide the spot where
    // the leaves meet.
    circlePath(cr, crown.x + dx * size, crown.y + dy * size, size * 0.065);
    setRadial(cr, {crown.x + dx * size - 4, crown.y + dy * size - 4}, size * 0.08,
              {{0, Colour::rgb(150, 110, 70)}, {1, Colour::rgb(90, 60, 36)}});
    cairo_fill(cr);
  }
}

void parasol(cairo_t* cr, double x, double top, double radius, double poleFoot) {
  // The shade it casts on the sand.
  cairo_save(cr);
  // The shade is a flat ellipse round the foot of the pole, moved slightly to the right. Its
  // gradient is set after the restore and stays circular, so it fades out towards the left and
  // right ends of the ellipse.
  cairo_translate(cr, x + radius * 0.2, poleFoot + 6);
  cairo_scale(cr, radius * 1.05, radius * 0.22);
  circlePath(cr, 0, 0, 1);
  cairo_restore(cr);
  setRadial(cr, {x + radius * 0.2, poleFoot + 6}, radius * 1.05,
            {{0, Colour::rgb(160, 110, 60).withAlpha(0.35)}, {1, Colour::rgb(160, 110, 60).withAlpha(0)}});
  cairo_fill(cr);

  // The pole is stroked twice along the same line, 12 wide in near white and then 4 wide in a
  // translucent grey, which gives it a darker core. Its foot stands 0.08 radii to the right, so
  // the parasol leans a little.
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x + radius * 0.08, poleFoot);
  strokePath(cr, Colour::rgb(240, 240, 240), 12);
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x + radius * 0.08, poleFoot);
  strokePath(cr, Colour::rgb(150, 150, 160).withAlpha(0.5), 4);

  // The canopy: a dome with a scalloped hem, in alternate panels.
  const double hem = top + radius * 0.55;
  constexpr int panels = 6;
  // The canopy is a function of its target because three places need the same outline: the shadow,
  // the clip and, through the clip, the panels.
  const auto canopy = [&](cairo_t* target) {
    cairo_move_to(target, x - radius, hem);
    cairo_curve_to(target, x - radius, top - radius * 0.1, x + radius, top - radius * 0.1, x + radius, hem);
    // The dome ends at the right hem, so the scallops run from right to left to carry on from
    // there. With a radius of 210 each is 420 / 6 = 70 wide, and the last one ends at the dome's
    // starting point.
    for (int panel = panels; panel > 0; --panel) {
      const double right = x - radius + 2 * radius * panel / panels;
      const double left = right - 2 * radius / panels;
      cairo_curve_to(target, right - (right - left) * 0.2, hem + radius * 0.1, left + (right - left) * 0.2,
                     hem + radius * 0.1, left, hem);
    }
    cairo_close_path(target);
  };
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    canopy(shadowCr);
    cairo_fill(shadowCr);
  }, 8, 6, 0.3);
  cairo_save(cr);
  canopy(cr);
  cairo_clip(cr);
  // Red is painted over the whole clip first. Panels 0, 2 and 4 simply keep it, and just the ones
  // between need drawing.
  setSource(cr, palette::hardRed);
  cairo_paint(cr);
  // The white panels fan out from the tip through every other scallop.
  const Point tip{x, top - radius * 0.2};
  for (int panel = 1; panel < panels; panel += 2) {
    const double left = x - radius + 2 * radius * panel / panels, right = left + 2 * radius / panels;
    cairo_move_to(cr, tip.x, tip.y);
    // Doubling the distance from the tip sends each edge through its point on the hem and on past
    // it. A wedge ending at the hem would leave its scallop, which hangs lower, red. The clip cuts
    // off the rest.
    cairo_line_to(cr, tip.x + (left - tip.x) * 2, tip.y + (hem - tip.y) * 2);
    cairo_line_to(cr, tip.x + (right - tip.x) * 2, tip.y + (hem - tip.y) * 2);
    cairo_close_path(cr);
    fillPath(cr, palette::white);
  }
  // Light from the left and shade on the right, laid over all the panels at once while the clip
  // still holds. It covers from one radius above `top` to one below, which takes in dome and
  // scallops.
  cairo_rectangle(cr, x - radius, top - radius, 2 * radius, radius * 2);
  setHorizontalGradient(cr, x - radius, x + radius, palette::white.withAlpha(0.25),
                        palette::neutralDark.withAlpha(0.25));
  cairo_fill(cr);
  cairo_restore(cr);
  // The knob comes after the restore, since the clip would otherwise cut off the part of it that
  // stands above the canopy.
  circlePath(cr, x, top + radius * 0.04, 9);
  fillPath(cr, palette::gold);
}

void beachBall(cairo_t* cr, double x, double y, double radius) {
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, x, y, radius);
    cairo_fill(shadowCr);
  }, 10, 6, 0.3);
  cairo_save(cr);
  circlePath(cr, x, y, radius);
  cairo_clip(cr);
  // Every second entry is white, so the coloured wedges do not touch each other.
  const std::array<Colour, 6> colours{palette::hardRed, palette::white, palette::gold,
                                      palette::white, palette::easyBlue, palette::white};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // The six wedges of 60 degrees meet in a point up and to the left of the centre, which makes
    // the ball look turned. The extra 0.3 radians tilts them. A wedge reaches 2.2 radii; about
    // 1.36 would do to get from that point to the farthest edge, and the clip trims the surplus.
    const double from = -kPi / 2 + i * kPi / 3 + 0.3;
    cairo_move_to(cr, x - radius * 0.3, y - radius * 0.2);
    cairo_arc(cr, x - radius * 0.3, y - radius * 0.2, radius * 2.2, from, from + kPi / 3);
    cairo_close_path(cr);
    fillPath(cr, colours[i]);
  }
  circlePath(cr, x, y, radius);
  // A second gradient gives the ball its roundness without touching the colours: a highlight that
  // has faded out at 0.4, then a shade that deepens towards the lower right.
  setRadial(cr, {x - radius * 0.35, y - radius * 0.4}, radius * 1.6,
            {{0, palette::white.withAlpha(0.45)},
             {0.4, palette::white.withAlpha(0)},
             {1, palette::neutralDark.withAlpha(0.35)}});
  cairo_fill(cr);
  cairo_restore(cr);
  // A small white cap covers the point where the six wedges meet.
  circlePath(cr, x - radius * 0.3, y - radius * 0.2, radius * 0.14);
  fillPath(cr, palette::white);
}

void bucket(cairo_t* cr, double x, double y, double size, const Colour& colour) {
  cairo_new_sub_path(cr);
  // Angles run clockwise on the screen, so the arc from pi to 2 pi is the upper half of a circle;
  // domes, doors and toadstools below use the same range. The handle is stroked first, and the
  // pail and its rim then cover its ends.
  cairo_arc(cr, x, y - size * 0.5, size * 0.42, kPi, 2 * kPi);
  strokePath(cr, colour.darker(0.3), size * 0.05);
  cairo_move_to(cr, x - size * 0.45, y - size * 0.5);
  cairo_line_to(cr, x + size * 0.45, y - size * 0.5);
  cairo_line_to(cr, x + size * 0.33, y + size * 0.3);
  cairo_line_to(cr, x - size * 0.33, y + size * 0.3);
  cairo_close_path(cr);
  setHorizontalGradient(cr, x - size * 0.45, x + size * 0.45, colour.lighter(0.3), colour.darker(0.15));
  cairo_fill(cr);
  // The rim is wider than the pail by 0.05 of the size on each side and lies across its upper
  // edge.
  roundedRectPath(cr, {x - size * 0.5, y - size * 0.56, size, size * 0.14}, size * 0.06);
  fillPath(cr, colour.darker(0.1));
  starPath(cr, x, y - size * 0.1, size * 0.16, size * 0.07);
  fillPath(cr, palette::white.withAlpha(0.85));
}

void towel(cairo_t* cr, double x, double y, double degrees) {
  rotatedAround(cr, x, y, degrees, [&] {
    // The towel is a fixed 300 by 120 and centred on the origin, so that it turns about its own
    // middle. The shadow is drawn inside the rotation and takes on the same tilt.
    const Box cloth = Box::centredAt(0, 0, 300, 120);
    softDropShadow(cr, [&](cairo_t* shadowCr) {
      roundedRectPath(shadowCr, cloth, 10);
      cairo_fill(shadowCr);
    }, 5, 4, 0.25);
    cairo_save(cr);
    roundedRectPath(cr, cloth, 10);
    cairo_clip(cr);
    const std::array<Colour, 5> stripes{palette::easyBlue, palette::white, palette::veryHardPink.lighter(0.3),
                                        palette::white, palette::gold};
    // Ten stripes of 30 fill the 300 exactly; five colours are gone through twice. The clip is
    // there for the rounded corners, which the outer stripes would otherwise square off.
    for (int i = 0; i < 10; ++i) {
      cairo_rectangle(cr, cloth.x + i * 30, cloth.y, 30, cloth.height);
      fillPath(cr, stripes[static_cast<std::size_t>(i) % stripes.size()]);
    }
    // A faint light at the upper edge and a faint shade at the lower one, over all the stripes.
    cairo_rectangle(cr, cloth.x, cloth.y, cloth.width, cloth.height);
    setVerticalGradient(cr, cloth.y, cloth.bottom(), palette::white.withAlpha(0.2),
                        palette::neutralDark.withAlpha(0.12));
    cairo_fill(cr);
    cairo_restore(cr);
  });
}

void drawBeach(cairo_t* cr) {
  // Everything at sea is placed relative to this line, whereas the beach uses fixed heights from
  // 650 down. The sky runs 10 units past it and is covered again by the sea.
  constexpr double horizon = 470;
  paintBand(cr, 0, horizon + 10,
            {{0, Colour::rgb(58, 146, 226)}, {0.65, Colour::rgb(140, 204, 242)}, {1, Colour::rgb(204, 236, 250)}});
  sun(cr, 790, 130, 66, Colour::rgb(255, 226, 90), Colour::rgb(255, 170, 40), 12);
  cloud(cr, 220, 170, 270);
  cloud(cr, 560, 280, 180);
  cloud(cr, 900, 370, 150);
  bird(cr, 430, 100, 40, palette::neutralDark.withAlpha(0.7));
  bird(cr, 480, 130, 30, palette::neutralDark.withAlpha(0.7));
  bird(cr, 640, 70, 26, palette::neutralDark.withAlpha(0.6));

  // An island on the horizon.
  fillLand(cr, {{560, horizon + 6}, {650, horizon - 30}, {760, horizon - 48}, {860, horizon - 26}, {960, horizon - 10}},
           Colour::rgb(96, 170, 96), Colour::rgb(60, 130, 90), horizon + 20);

  // The sea is painted after the island and starts at the horizon. It hides the island's foot,
  // which was drawn 20 units too deep for that purpose, and leaves a clean waterline. Its own
  // lower edge at 720 disappears under the sand.
  paintBand(cr, horizon, 720,
            {{0, Colour::rgb(30, 110, 184)}, {0.5, Colour::rgb(40, 160, 200)}, {1, Colour::rgb(96, 212, 210)}});
  ripples(cr, {0, horizon + 10, kSize, 220}, 46, 11, palette::white.withAlpha(0.55), 3);
  // The sun's glitter on the water.
  Dice glitter(5);
  for (int i = 0; i < 14; ++i) {
    // The glints keep within 60 units of the sun's x of 790. Going down from 484 to 640 they
    // shrink from 60 to 34 wide and fade from 0.75 to 0.23, so the reflection dies out before it
    // reaches the beach.
    const double y = horizon + 14 + i * 12;
    const double x = 790 + glitter.between(-60, 60);
    roundedRectPath(cr, {x - 30, y, 60 - i * 2.0, 5}, 2.5);
    fillPath(cr, Colour::rgb(255, 240, 180).withAlpha(0.75 - i * 0.04));
  }
  sailboat(cr, 330, 560, 170, palette::easyBlue.darker(0.1), palette::white, palette::hardRed);

  // The sand, with the foam of a wave along its edge.
  const std::vector<Point> shore{{-10, 700}, {220, 660}, {480, 700}, {720, 650}, {970, 690}};
  // The shore starts at -10 and ends at 970, outside the picture, so the ends of the wide strokes
  // along it are not seen.
  landPath(cr, shore);
  setVerticalGradient(cr, 650, kSize, Colour::rgb(252, 232, 176), Colour::rgb(236, 190, 120));
  cairo_fill(cr);
  smoothThrough(cr, shore);
  // Wet sand: a band 30 wide centred on the shore. The white line on top of it is 12 wide and
  // covers its middle, so a darker strip of 9 is left on either side.
  setSource(cr, Colour::rgb(214, 186, 130).withAlpha(0.8));
  cairo_set_line_width(cr, 30);
  cairo_stroke(cr);
  smoothThrough(cr, shore);
  strokePath(cr, palette::white.withAlpha(0.9), 12);
  std::vector<Point> foam;
  // A second, fainter line of foam, the same curve moved 14 units up into the water.
  for (const auto& point : shore) foam.push_back({point.x, point.y - 14});
  smoothThrough(cr, foam);
  strokePath(cr, palette::white.withAlpha(0.5), 5);
  Dice grains(3);
  for (int i = 0; i < 260; ++i) {
    circlePath(cr, grains.between(0, kSize), grains.between(700, kSize), grains.between(1.5, 3.5));
    fillPath(cr, Colour::rgb(200, 150, 90).withAlpha(0.35));
  }

  palmTree(cr, {120, 800}, {200, 330}, 260);
  // The towel goes down before the parasol, whose pole ends at about (657, 840), on the cloth. In
  // the opposite order the towel would hide the foot of the pole and the shade around it.
  towel(cr, 760, 870, -6);
  parasol(cr, 640, 560, 210, 840);
  beachBall(cr, 330, 820, 64);
  bucket(cr, 110, 880, 90, palette::gold);
  // A stick leaning to the right and a rounded blade at its upper end. The stick ends at 800 and
  // the blade reaches down to 814, so they overlap by 14 and hold together.
  cairo_move_to(cr, 170, 900);
  cairo_line_to(cr, 200, 800);
  strokePath(cr, palette::hardRed, 8);
  roundedRectPath(cr, {185, 770, 34, 44}, 12);
  fillPath(cr, palette::hardRed);
  starfish(cr, 500, 910, 34, 12, Colour::rgb(250, 130, 70));
  shell(cr, 880, 760, 46, Colour::rgb(240, 150, 170));
  shell(cr, 560, 780, 34, Colour::rgb(250, 200, 150));
}

// --- 2: balloons over the hills ---

// A meridian of a balloon, from its crown to its neck, at `across` of its
// half width (-1 the left edge, 1 the right); backwards from neck to crown.
void balloonMeridian(cairo_t* cr, double x, double y, double r, double across, bool backwards) {
  // Scaling just the horizontal distances by `across` turns the outline into any line of
  // longitude: -1 and 1 give the two edges, 0 a straight line down the middle. All of them share
  // the crown, and at the neck they spread over 0.22 radii to each side.
  const double c = across;
  // Two curves meet at the widest point, level with `y`. The factor 0.552 makes the upper one a
  // close match for a quarter circle; the lower one narrows towards the neck, 1.28 radii below.
  const std::array<Point, 7> points{{{x, y - r},
                                     {x + c * r * 0.552, y - r},
                                     {x + c * r, y - r * 0.552},
                                     {x + c * r, y},
                                     {x + c * r, y + 0.55 * r},
                                     {x + c * 0.55 * r, y + 0.98 * r},
                                     {x + c * 0.22 * r, y + 1.28 * r}}};
  if (!backwards) {
    // A line_to with no current point acts as a move_to, so after a new sub-path this starts the
    // shape. When another meridian came before, it draws the short joining edge instead.
    cairo_line_to(cr, points[0].x, points[0].y);
    cairo_curve_to(cr, points[1].x, points[1].y, points[2].x, points[2].y, points[3].x, points[3].y);
    cairo_curve_to(cr, points[4].x, points[4].y, points[5].x, points[5].y, points[6].x, points[6].y);
  } else {
    // The same points in reverse order, control points included. A pair of meridians, one down and
    // one back up, thus encloses an area without its outline crossing itself.
    cairo_line_to(cr, points[6].x, points[6].y);
    cairo_curve_to(cr, points[5].x, points[5].y, points[4].x, points[4].y, points[3].x, points[3].y);
    cairo_curve_to(cr, points[2].x, points[2].y, points[1].x, points[1].y, points[0].x, points[0].y);
  }
}

void balloonPath(cairo_t* cr, double x, double y, double r) {
  // Down the left edge, across the neck and up the right edge. The new sub-path keeps the first
  // point from being joined to an earlier shape.
  cairo_new_sub_path(cr);
  balloonMeridian(cr, x, y, r, -1, false);
  balloonMeridian(cr, x, y, r, 1, true);
  cairo_close_path(cr);
}

void balloon(cairo_t* cr, double x, double y, double r, const Colour& main, const Colour& other) {
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    balloonPath(shadowCr, x, y, r);
    cairo_fill(shadowCr);
  }, r * 0.06, 6, 0.2);
  // Ropes and basket first, so that the envelope's neck covers their ends.
  for (double side : {-1.0, 1.0}) {
    // The ropes start at 1.3 radii, just below the neck, and end at 1.58, just inside the basket,
    // which begins at 1.56. The whole balloon is 2.86 radii tall: with a radius of 140 and its
    // centre at 290 it spans from 150 to about 550.
    cairo_move_to(cr, x + side * 0.2 * r, y + 1.3 * r);
    cairo_line_to(cr, x + side * 0.15 * r, y + 1.58 * r);
  }
  strokePath(cr, Colour::rgb(110, 80, 60), std::max(2.0, r * 0.025));
  const Box basket{x - 0.19 * r, y + 1.56 * r, 0.38 * r, 0.3 * r};
  roundedRectPath(cr, basket, r * 0.05);
  setHorizontalGradient(cr, basket.x, basket.right(), Colour::rgb(200, 140, 80), Colour::rgb(140, 90, 50));
  cairo_fill(cr);
  cairo_move_to(cr, basket.x, basket.y + basket.height * 0.35);
  cairo_line_to(cr, basket.right(), basket.y + basket.height * 0.35);
  strokePath(cr, Colour::rgb(110, 70, 40), std::max(1.5, r * 0.02));

  // Panels, band and light are all painted under one clip in the shape of the envelope, so they
  // can be rough rectangles and circles.
  cairo_save(cr);
  balloonPath(cr, x, y, r);
  cairo_clip(cr);
  setSource(cr, main);
  cairo_paint(cr);
  constexpr int gores = 7;
  for (int gore = 1; gore < gores; gore += 2) {
    // The edges are spaced evenly by angle and then projected with the sine, as on a round body
    // seen from the front. Of the seven panels the middle one spans -0.22 to 0.22 of the half
    // width, the next pair ends at 0.62 and 0.90, and the outermost are slivers. Panels 1, 3 and 5
    // get the second colour.
    const double from = std::sin(-kPi / 2 + gore * kPi / gores), to = std::sin(-kPi / 2 + (gore + 1) * kPi / gores);
    cairo_new_sub_path(cr);
    balloonMeridian(cr, x, y, r, from, false);
    balloonMeridian(cr, x, y, r, to, true);
    cairo_close_path(cr);
    fillPath(cr, other);
  }
  // A band round its middle, and the light from the upper left.
  cairo_rectangle(cr, x - r, y + 0.25 * r, 2 * r, 0.12 * r);
  fillPath(cr, main.darker(0.25).withAlpha(0.7));
  // The shading is 2.4 radii tall to reach from the crown past the neck; it lies over both colours
  // and the band.
  cairo_rectangle(cr, x - r, y - r, 2 * r, 2.4 * r);
  setHorizontalGradient(cr, x - r, x + r, palette::white.withAlpha(0.1), palette::neutralDark.withAlpha(0.35));
  cairo_fill(cr);
  circlePath(cr, x - 0.35 * r, y - 0.4 * r, 0.7 * r);
  setRadial(cr, {x - 0.35 * r, y - 0.4 * r}, 0.7 * r,
            {{0, palette::white.withAlpha(0.55)}, {1, palette::white.withAlpha(0)}});
  cairo_fill(cr);
  cairo_restore(cr);
  // The collar is painted after the clip is lifted because it is wider than the neck, 0.24 radii
  // to each side against 0.22. It covers the raw lower edge and the upper ends of the ropes.
  roundedRectPath(cr, {x - 0.24 * r, y + 1.22 * r, 0.48 * r, 0.1 * r}, 0.04 * r);
  fillPath(cr, main.darker(0.35));
}

void cottageSmall(cairo_t* cr, double x, double baseY, double size, const Colour& roof) {
  // The wall takes up 0.7 of the size and the gable adds 0.45, so the house is 1.15 sizes tall.
  // One of size 46 standing at 650 has its ridge at about 597.
  const Box wall{x - size / 2, baseY - size * 0.7, size, size * 0.7};
  roundedRectPath(cr, wall, size * 0.05);
  setHorizontalGradient(cr, wall.x, wall.right(), palette::white, Colour::rgb(230, 222, 205));
  cairo_fill(cr);
  // The roof overhangs the wall by 0.12 of the size on each side and starts slightly below the
  // wall's upper edge, which it covers. The round-jointed stroke softens its three corners.
  cairo_move_to(cr, x - size * 0.62, wall.y + size * 0.05);
  cairo_line_to(cr, x, wall.y - size * 0.45);
  cairo_line_to(cr, x + size * 0.62, wall.y + size * 0.05);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setSource(cr, roof);
  cairo_set_line_width(cr, size * 0.06);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  roundedRectPath(cr, {x - size * 0.12, baseY - size * 0.36, size * 0.24, size * 0.36}, size * 0.04);
  fillPath(cr, Colour::rgb(130, 86, 56));
  roundedRectPath(cr, {x + size * 0.2, wall.y + size * 0.12, size * 0.2, size * 0.18}, size * 0.03);
  fillPath(cr, palette::softEasy);
}

// Fields in slanted strips of crops, clipped to the hill they lie on.
void fields(cairo_t* cr, const std::vector<Point>& skyline, double bottom, double degrees,
            std::initializer_list<Colour> crops, std::uint32_t seed) {
  // There must be at least one crop colour, since the first is used for the ground.
  const std::vector<Colour> colours(crops);
  Dice dice(seed);
  cairo_save(cr);
  landPath(cr, skyline, bottom);
  cairo_clip(cr);
  // A ground under the strips, and strips a pixel wider than their step,
  // so that no seam between two of them lets the sky through.
  setSource(cr, colours.front());
  cairo_paint(cr);
  rotatedAround(cr, kSize / 2, bottom, degrees, [&] {
    // The strips are laid out in turned coordinates with the pivot at the middle of the hill's
    // foot, and cover at least one frame width to all sides of it. That is more than the distance
    // to any point of the hills drawn here, so the slant leaves no corner bare.
    double x = -kSize;
    for (std::size_t i = 0; x < kSize; ++i) {
      // Strip widths are random between 70 and 150, so the loop cannot know its count beforehand
      // and runs until it has passed the right end. The counter is there to take the colours in
      // turn.
      const double width = dice.between(70, 150);
      cairo_rectangle(cr, x, -kSize, width + 1, 2 * kSize);
      fillPath(cr, colours[i % colours.size()]);
      // Furrows 16 apart, from 12 inside the strip's left edge to at least 6 before its right
      // edge, so that they do not run together with those of the next strip.
      for (double row = x + 12; row < x + width - 6; row += 16) {
        cairo_move_to(cr, row, -kSize);
        cairo_line_to(cr, row, kSize);
      }
      strokePath(cr, colours[i % colours.size()].darker(0.12).withAlpha(0.6), 3);
      x += width;
    }
  });
  double highest = bottom;
  for (const auto& point : skyline) highest = std::min(highest, point.y);
  // Light above, shade below, painted over the strips after the rotation has ended. The gradient
  // is therefore upright and ties the slanted fields together into one hill.
  cairo_rectangle(cr, 0, highest, kSize, bottom - highest);
  setVerticalGradient(cr, highest, bottom, palette::white.withAlpha(0.2), palette::neutralDark.withAlpha(0.2));
  cairo_fill(cr);
  cairo_restore(cr);
  // The crest is stroked once the clip is gone; under the clip half of the line's width would be
  // cut away.
  smoothThrough(cr, skyline);
  strokePath(cr, palette::white.withAlpha(0.5), 4);
}

void drawBalloons(cairo_t* cr) {
  paintBand(cr, 0, 720,
            {{0, Colour::rgb(80, 158, 230)}, {0.55, Colour::rgb(158, 208, 244)}, {1, Colour::rgb(255, 220, 186)}});
  // The low sun stands in front of the sky but is painted before the hills, so its lower rays and
  // glow can be overlapped by them.
  sun(cr, 140, 500, 52, Colour::rgb(255, 236, 150), Colour::rgb(255, 186, 90), 10);
  cloud(cr, 800, 150, 230);
  cloud(cr, 330, 90, 170);
  cloud(cr, 150, 330, 190);
  cloud(cr, 820, 420, 160);
  bird(cr, 420, 220, 34, palette::neutralDark.withAlpha(0.6));
  bird(cr, 455, 245, 26, palette::neutralDark.withAlpha(0.6));

  fillLand(cr, {{0, 600}, {180, 545}, {420, 590}, {650, 530}, {960, 585}}, Colour::rgb(150, 188, 210),
           Colour::rgb(120, 160, 190), 760);
  // Size stands for distance: this balloon has a radius of 34 against 140 for the nearest one. It
  // is placed between the far hills and the fields, so anything nearer is painted over it.
  balloon(cr, 420, 560, 34, palette::mediumGreen, palette::extraYellow);
  const std::vector<Point> middle{{0, 690}, {230, 630}, {520, 690}, {780, 620}, {960, 650}};
  // The fields run to the bottom of the frame. They hide the lower edges of the sky at 720 and of
  // the far hills at 760, both of which lie below the lowest point of this skyline, 690.
  fields(cr, middle, kSize, -14,
         {Colour::rgb(150, 204, 96), Colour::rgb(214, 210, 104), Colour::rgb(110, 176, 80), Colour::rgb(236, 196, 110),
          Colour::rgb(170, 214, 120)},
         21);
  cottageSmall(cr, 760, 650, 46, palette::hardRed);
  cottageSmall(cr, 820, 646, 38, palette::easyBlue);
  roundTree(cr, 700, 660, 60, Colour::rgb(70, 150, 70));
  roundTree(cr, 300, 660, 54, Colour::rgb(80, 160, 70));

  const std::vector<Point> near{{0, 830}, {280, 770}, {600, 850}, {960, 790}};
  fillLand(cr, near, Colour::rgb(96, 176, 80), Colour::rgb(50, 120, 60));
  // A lane winding down the near hill.
  cairo_move_to(cr, 520, 830);
  // The lane is stroked twice along one curve, 26 wide and then 12 wide in a lighter tone, which
  // leaves a darker verge on both sides. Its end at 970 is below the frame, so it runs out of the
  // picture.
  cairo_curve_to(cr, 620, 870, 420, 910, 470, 970);
  strokePath(cr, Colour::rgb(230, 210, 160), 26);
  cairo_move_to(cr, 520, 830);
  cairo_curve_to(cr, 620, 870, 420, 910, 470, 970);
  strokePath(cr, Colour::rgb(246, 230, 190), 12);
  for (const auto& [x, y, size] : {std::array{60.0, 850.0, 120.0}, std::array{190.0, 830.0, 90.0},
                                   std::array{880.0, 850.0, 130.0}, std::array{760.0, 860.0, 80.0}}) {
    roundTree(cr, x, y, size, Colour::rgb(60, 140, 60));
  }
  meadow(cr, {0, 860, kSize, 100}, 70, 8, Colour::rgb(40, 110, 50),
         {palette::white, palette::veryHardPink.lighter(0.3), palette::gold, palette::hardRed.lighter(0.2)});

  // The large balloons come last and may overlap hills, trees and clouds, being closest to the
  // viewer.
  balloon(cr, 600, 290, 140, palette::hardRed, palette::gold);
  balloon(cr, 210, 170, 90, palette::easyBlue, palette::white);
  balloon(cr, 860, 560, 62, palette::veryHardPink, Colour::rgb(150, 90, 200));
}

// --- 3: the cottage and its garden ---

void picketFence(cairo_t* cr, double fromX, double toX, double top, double bottom, double gapFrom, double gapTo) {
  // Despite its name this is the height of the whole fence. The two rails are placed at 0.3 and
  // 0.72 of it, which for a fence from 690 to 800 means 723 and about 769.
  const double rail = (bottom - top);
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    for (double x = fromX; x < toX; x += 44) {
      // Leaves out each picket that would reach into the gap. With pickets of 30 every 44 units
      // from -20 and a gap from 390 to 570, the ones at 376 to 552 go, so the opening really runs
      // from 362 to 596. The painting loop below repeats this test, and the two must agree or
      // shadows would stand without pickets.
      if (x + 30 > gapFrom && x < gapTo) continue;
      roundedRectPath(shadowCr, {x, top, 30, rail}, 6);
    }
    cairo_fill(shadowCr);
  }, 5, 4, 0.25);
  for (const double y : {top + rail * 0.3, top + rail * 0.72}) {
    // A rail is made of two pieces, one on each side of the gap. They are painted before the
    // pickets, which cross in front of them.
    for (const auto& [from, to] : {std::array{fromX, gapFrom}, std::array{gapTo, toX}}) {
      roundedRectPath(cr, {from, y, to - from, 14}, 5);
      setVerticalGradient(cr, y, y + 14, palette::white, Colour::rgb(210, 214, 222));
      cairo_fill(cr);
    }
  }
  for (double x = fromX; x < toX; x += 44) {
    if (x + 30 > gapFrom && x < gapTo) continue;
    cairo_move_to(cr, x, bottom);
    // Each picket is a post with a point: the shoulders are 14 units below the tip, which lies at
    // `top` in the middle of the 30.
    cairo_line_to(cr, x, top + 14);
    cairo_line_to(cr, x + 15, top);
    cairo_line_to(cr, x + 30, top + 14);
    cairo_line_to(cr, x + 30, bottom);
    cairo_close_path(cr);
    setHorizontalGradient(cr, x, x + 30, palette::white, Colour::rgb(214, 218, 228));
    cairo_fill(cr);
  }
}

void paneWindow(cairo_t* cr, const Box& frame, const Colour& shutter) {
  for (double side : {-1.0, 1.0}) {
    // The shutters stand just outside the frame. The left one starts 0.34 of the width out and is
    // 0.32 wide, so for a window of 92 it leaves a gap of about 2, the same as the fixed 2 on the
    // right.
    const Box panel{side < 0 ? frame.x - frame.width * 0.34 : frame.right() + 2, frame.y, frame.width * 0.32,
                    frame.height};
    roundedRectPath(cr, panel, 4);
    fillPath(cr, shutter);
    // Slats every 12 units, kept 10 from the top and more than 6 from the bottom; a shutter 84
    // tall gets six.
    for (double y = panel.y + 10; y < panel.bottom() - 6; y += 12) {
      cairo_move_to(cr, panel.x + 5, y);
      cairo_line_to(cr, panel.right() - 5, y);
    }
    strokePath(cr, shutter.darker(0.25), 2.5);
  }
  roundedRectPath(cr, frame, 8);
  fillPath(cr, palette::white);
  // The frame is simply the white border of 7 that stays visible around the glass.
  const Box glass = frame.inset(7);
  roundedRectPath(cr, glass, 5);
  setVerticalGradient(cr, glass.y, glass.bottom(), Colour::rgb(170, 220, 250), Colour::rgb(80, 150, 210));
  cairo_fill(cr);
  // The slanting gleam is drawn before the glazing bars, so the bars cut across it and it seems to
  // lie on the glass behind them.
  cairo_move_to(cr, glass.x + glass.width * 0.2, glass.bottom() - 8);
  cairo_line_to(cr, glass.x + glass.width * 0.55, glass.y + 8);
  strokePath(cr, palette::white.withAlpha(0.5), 6);
  cairo_move_to(cr, glass.centreX(), glass.y);
  cairo_line_to(cr, glass.centreX(), glass.bottom());
  cairo_move_to(cr, glass.x, glass.centreY());
  cairo_line_to(cr, glass.right(), glass.centreY());
  setSource(cr, palette::white);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // A box of flowers on the sill.
  const Box box{frame.x - 8, frame.bottom() + 2, frame.width + 16, 24};
  for (int i = 0; i < 5; ++i) {
    const Colour colour = i % 2 == 0 ? palette::veryHardPink.lighter(0.2) : palette::gold;
    // Five flowers spread evenly from 12 inside one end of the box to 12 inside the other; for a
    // window of 92 the box is 108 wide and they stand 21 apart. The box is painted afterwards and
    // hides their lower halves.
    flower(cr, box.x + 12 + i * (box.width - 24) / 4, box.y - 2, 13, colour, palette::white);
  }
  roundedRectPath(cr, box, 5);
  setVerticalGradient(cr, box.y, box.bottom(), Colour::rgb(170, 110, 70), Colour::rgb(120, 76, 48));
  cairo_fill(cr);
}

void drawCottage(cairo_t* cr) {
  paintBand(cr, 0, 600, {{0, Colour::rgb(96, 180, 238)}, {1, Colour::rgb(206, 238, 250)}});
  sun(cr, 130, 120, 58, Colour::rgb(255, 230, 100), Colour::rgb(255, 176, 50), 12);
  cloud(cr, 470, 130, 210);
  cloud(cr, 820, 210, 190);
  cloud(cr, 250, 300, 130);
  fillLand(cr, {{0, 540}, {260, 480}, {560, 530}, {780, 470}, {960, 500}}, Colour::rgb(140, 206, 100),
           Colour::rgb(70, 150, 60));
  // The trees are placed behind the house, which is painted later and may cover their inner sides.
  roundTree(cr, 120, 680, 300, Colour::rgb(80, 160, 70));
  roundTree(cr, 860, 660, 250, Colour::rgb(100, 170, 60));
  // Apples on the left tree.
  for (const auto& [x, y] : {std::array{60.0, 400.0}, std::array{150.0, 360.0}, std::array{200.0, 440.0},
                             std::array{90.0, 480.0}, std::array{170.0, 520.0}}) {
    // The apples' positions are fixed numbers that lie within the left tree's crown, which spans
    // roughly 290 to 572 in height. If that tree is moved or resized, they have to be moved by
    // hand.
    circlePath(cr, x, y, 11);
    setRadial(cr, {x - 3, y - 3}, 12, {{0, palette::hardRed.lighter(0.4)}, {1, palette::hardRed}});
    cairo_fill(cr);
  }

  // The cottage.
  const Box wall{300, 390, 360, 300};
  // The wall, 300 to 660 across and 390 to 690 down, is the reference for the stones alone. Roof,
  // windows and door repeat matching numbers instead of deriving them, so moving the house means
  // changing all of these.
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    cairo_rectangle(shadowCr, wall.x, wall.y, wall.width, wall.height);
    cairo_fill(shadowCr);
  }, 8, 8, 0.3);
  // The chimney goes up before the roof, so the roof's slope passes in front of it.
  roundedRectPath(cr, {592, 220, 48, 120}, 6);
  setHorizontalGradient(cr, 592, 640, Colour::rgb(190, 100, 80), Colour::rgb(140, 70, 56));
  cairo_fill(cr);
  // Smoke drifting off to the right, thinning as it goes.
  for (const auto& [x, y, radius, alpha] :
       {std::array{622.0, 196.0, 16.0, 0.8}, std::array{646.0, 164.0, 21.0, 0.7}, std::array{682.0, 128.0, 25.0, 0.55},
        std::array{730.0, 96.0, 28.0, 0.4}, std::array{786.0, 74.0, 30.0, 0.28}}) {
    // Three circles form one path and are filled once. Filled separately, the translucent puffs
    // would show brighter patches where they overlap.
    circlePath(cr, x, y, radius);
    circlePath(cr, x + radius * 0.7, y + radius * 0.2, radius * 0.7);
    circlePath(cr, x - radius * 0.6, y + radius * 0.3, radius * 0.6);
    setRadial(cr, {x, y}, radius * 1.6,
              {{0, palette::white.withAlpha(alpha)}, {1, palette::white.withAlpha(alpha * 0.4)}});
    cairo_fill(cr);
  }
  roundedRectPath(cr, wall, 6);
  setHorizontalGradient(cr, wall.x, wall.right(), Colour::rgb(255, 244, 216), Colour::rgb(236, 214, 176));
  cairo_fill(cr);
  // Stones along the foot of the wall.
  Dice stones(31);
  for (double x = wall.x + 4; x < wall.right() - 20; x += 36) {
    // The stones sit every 36 units and are 26 to 34 wide, so there is at least a gap of 2 between
    // two of them. A second draw mixes their grey.
    roundedRectPath(cr, {x, wall.bottom() - 30, 30 + stones.between(-4, 4), 26}, 8);
    fillPath(cr, Colour::rgb(190, 180, 170).mixedWith(Colour::rgb(150, 140, 134), stones.next()));
  }
  // Shared by the shadow, the roof itself and the clip for the tiles; changing it here keeps the
  // three in step.
  const auto roofPath = [&](cairo_t* target) {
    cairo_move_to(target, 262, 408);
    cairo_line_to(target, 480, 206);
    cairo_line_to(target, 698, 408);
    cairo_close_path(target);
  };
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    roofPath(shadowCr);
    cairo_fill(shadowCr);
  }, 8, 6, 0.3);
  roofPath(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Half of this stroke lies outside the triangle, so the roof is 9 units larger all round than
  // its corner points say and has a dark rim.
  cairo_set_line_width(cr, 18);
  setSource(cr, Colour::rgb(170, 60, 44));
  cairo_stroke_preserve(cr);
  setVerticalGradient(cr, 206, 408, Colour::rgb(236, 96, 70), Colour::rgb(190, 64, 48));
  cairo_fill(cr);
  // Rows of scalloped tiles.
  cairo_save(cr);
  roofPath(cr);
  cairo_clip(cr);
  for (double y = 250; y < 420; y += 28) {
    // Shifts every second row: 250 leaves a remainder of 26 and starts 13 further right, 278
    // leaves 54 and starts 27 further, and 306 is back at 13. The 14 units between them keep the
    // scallops of neighbouring rows from lining up. This works because the row step of 28 is half
    // of 56.
    for (double x = 250 + std::fmod(y, 56) / 2; x < 720; x += 36) {
      cairo_new_sub_path(cr);
      // From 0 to pi is the lower half of the circle, so the tiles hang downwards. The new
      // sub-path stops cairo from joining one arc to the next with a line.
      cairo_arc(cr, x, y, 18, 0, kPi);
    }
    strokePath(cr, Colour::rgb(160, 50, 40).withAlpha(0.55), 3);
  }
  cairo_restore(cr);
  circlePath(cr, 480, 320, 30);
  fillPath(cr, palette::white);
  circlePath(cr, 480, 320, 22);
  setVerticalGradient(cr, 298, 342, Colour::rgb(255, 230, 150), Colour::rgb(250, 180, 80));
  cairo_fill(cr);

  paneWindow(cr, {340, 450, 92, 84}, Colour::rgb(90, 150, 110));
  paneWindow(cr, {528, 450, 92, 84}, Colour::rgb(90, 150, 110));
  const Box door{436, 540, 88, 150};
  cairo_new_sub_path(cr);
  // The arc starts at the left side of the door, passes over the top and ends at the right, from
  // where the straight lines go down and back. Its radius is half the door's width, so sides and
  // arch meet without a corner.
  cairo_arc(cr, door.centreX(), door.y + door.width / 2, door.width / 2, kPi, 2 * kPi);
  cairo_line_to(cr, door.right(), door.bottom());
  cairo_line_to(cr, door.x, door.bottom());
  cairo_close_path(cr);
  setHorizontalGradient(cr, door.x, door.right(), Colour::rgb(70, 120, 190), Colour::rgb(44, 90, 150));
  cairo_fill(cr);
  for (const double x : {door.x + 24, door.right() - 24}) {
    cairo_move_to(cr, x, door.y + 30);
    cairo_line_to(cr, x, door.bottom() - 14);
  }
  strokePath(cr, Colour::rgb(30, 70, 120).withAlpha(0.6), 4);
  circlePath(cr, door.right() - 16, door.y + 90, 7);
  fillPath(cr, palette::gold);

  // The path to the door, and the gate left open.
  Dice path(17);
  for (int i = 0; i < 6; ++i) {
    // The stones come closer by growing: from 712 to 932 the width goes from 74 to 154 and the
    // half height from 17 to 27, while each is pushed up to 12 units sideways.
    const double y = 712 + i * 44;
    const double width = 74 + i * 16;
    cairo_save(cr);
    cairo_translate(cr, 480 + path.between(-12, 12), y);
    cairo_scale(cr, width / 2, 17 + i * 2);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setVerticalGradient(cr, y - 20, y + 20, Colour::rgb(236, 228, 214), Colour::rgb(190, 178, 160));
    cairo_fill(cr);
  }
  // The gap of the fence is centred on 480, the same as the path and the door, and the path is
  // painted first so that it runs through the opening.
  picketFence(cr, -20, 980, 690, 800, 390, 570);

  // Beds of flowers along the fence and the lawn.
  Dice beds(41);
  const std::array<Colour, 5> petals{palette::hardRed, palette::gold, palette::veryHardPink.lighter(0.2),
                                     Colour::rgb(150, 110, 220), palette::white};
  for (int i = 0; i < 26; ++i) {
    const double x = 20 + i * 36.0 + beds.between(-8, 8);
    // Keeps the path clear. The draw for x has been spent by then but the one for the height has
    // not, so widening or narrowing this range changes where all the flowers after it stand.
    if (x > 360 && x < 600) continue;
    stemmedFlower(cr, x, 770 + beds.between(-16, 16), 17, 60, petals[static_cast<std::size_t>(i) % petals.size()]);
  }
  // Two lawns to the left and right of the path, with different seeds so that they are not copies
  // of each other.
  meadow(cr, {0, 850, 380, 110}, 40, 12, Colour::rgb(40, 120, 50),
         {palette::gold, palette::white, palette::veryHardPink.lighter(0.3)});
  meadow(cr, {590, 850, 370, 110}, 40, 13, Colour::rgb(40, 120, 50),
         {palette::hardRed.lighter(0.2), palette::white, Colour::rgb(150, 110, 220)});
  drawEmoji(cr, "🦋", Box::centredAt(770, 330, 70, 70));
  drawEmoji(cr, "🐈", Box::centredAt(200, 890, 100, 100));
  drawEmoji(cr, "🐝", Box::centredAt(720, 880, 56, 56));
}

// --- 4: a sailboat at sunset ---

void silhouettePalm(cairo_t* cr, double x, double baseY, double height, const Colour& colour) {
  // A flat shape in one colour, as it stands against the light. The trunk ends 0.26 of the height
  // to the right of its foot, and the fronds start from that same point, so the two expressions
  // have to match.
  cairo_move_to(cr, x, baseY);
  cairo_curve_to(cr, x + height * 0.05, baseY - height * 0.5, x + height * 0.2, baseY - height * 0.8, x + height * 0.26,
                 baseY - height);
  strokePath(cr, colour, height * 0.06);
  const Point crown{x + height * 0.26, baseY - height};
  for (const double degrees : {-160.0, -120.0, -70.0, -25.0, 20.0, 150.0}) {
    rotatedAround(cr, crown.x, crown.y, degrees, [&] {
      const double length = height * 0.5;
      cairo_move_to(cr, 0, 0);
      // One leaf pointing right from the origin, out along its upper edge and back along the
      // lower; the rotation gives the six directions.
      cairo_curve_to(cr, length * 0.4, -height * 0.12, length * 0.8, -height * 0.04, length, height * 0.12);
      cairo_curve_to(cr, length * 0.7, height * 0.02, length * 0.35, height * 0.04, 0, 0);
      cairo_close_path(cr);
      fillPath(cr, colour);
    });
  }
}

void dolphin(cairo_t* cr, double x, double y, double size, const Colour& colour) {
  // The animal leaps to the right: the snout ends 0.62 of the size to the right of `x`, and the
  // flukes are as far to the left. Body, fin and flukes are three closed outlines filled together
  // in one flat colour.
  const double s = size;
  cairo_move_to(cr, x - 0.5 * s, y + 0.2 * s);
  cairo_curve_to(cr, x - 0.3 * s, y - 0.3 * s, x + 0.2 * s, y - 0.4 * s, x + 0.5 * s, y - 0.05 * s);
  cairo_line_to(cr, x + 0.62 * s, y - 0.02 * s);
  cairo_line_to(cr, x + 0.5 * s, y + 0.04 * s);
  cairo_curve_to(cr, x + 0.2 * s, y - 0.2 * s, x - 0.2 * s, y - 0.12 * s, x - 0.38 * s, y + 0.24 * s);
  cairo_close_path(cr);
  // Its fin, and its tail flukes.
  cairo_move_to(cr, x - 0.02 * s, y - 0.26 * s);
  cairo_line_to(cr, x - 0.1 * s, y - 0.44 * s);
  cairo_line_to(cr, x + 0.14 * s, y - 0.27 * s);
  cairo_close_path(cr);
  cairo_move_to(cr, x - 0.44 * s, y + 0.2 * s);
  cairo_line_to(cr, x - 0.62 * s, y + 0.22 * s);
  cairo_line_to(cr, x - 0.46 * s, y + 0.34 * s);
  cairo_line_to(cr, x - 0.36 * s, y + 0.42 * s);
  cairo_close_path(cr);
  fillPath(cr, colour);
}

void crescentMoon(cairo_t* cr, double x, double y, double radius, const Colour& colour) {
  radialGlow(cr, x, y, radius * 2.2, colour.withAlpha(0.35));
  // The moon is painted into a group of its own, because the next step erases. Done directly on
  // the picture, the erasing would take away the sky and its stars as well.
  cairo_push_group(cr);
  circlePath(cr, x, y, radius);
  setRadial(cr, {x - radius * 0.3, y - radius * 0.3}, radius * 1.4, {{0, colour.lighter(0.6)}, {1, colour}});
  cairo_fill(cr);
  // Clears a circle of 0.85 radii, moved to the right and slightly up, and leaves the crescent on
  // the left. The operator does not have to be set back: leaving the group also restores the state
  // from before it.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  circlePath(cr, x + radius * 0.45, y - radius * 0.2, radius * 0.85);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void drawSunset(cairo_t* cr) {
  // Sky, sun, island and water all hang on this line. The sky goes 10 units below it and the water
  // is painted from it downwards, which also hides the island's foot at horizon + 8.
  constexpr double horizon = 560;
  paintBand(cr, 0, horizon + 10,
            {{0, Colour::rgb(40, 36, 104)},
             {0.35, Colour::rgb(126, 58, 140)},
             {0.65, Colour::rgb(234, 106, 104)},
             {0.85, Colour::rgb(255, 168, 92)},
             {1, Colour::rgb(255, 214, 132)}});
  starField(cr, {0, 0, kSize, 200}, 46, 4, palette::white.withAlpha(0.9));
  crescentMoon(cr, 150, 110, 44, Colour::rgb(255, 240, 200));
  radialGlow(cr, 480, horizon, 420, Colour::rgb(255, 220, 140).withAlpha(0.6));
  // The sun, half set, with bands of haze across it.
  cairo_save(cr);
  // The sun is centred on the horizon itself, and this clip cuts off its lower half.
  cairo_rectangle(cr, 0, 0, kSize, horizon);
  cairo_clip(cr);
  circlePath(cr, 480, horizon, 150);
  setVerticalGradient(cr, horizon - 150, horizon, Colour::rgb(255, 246, 170), Colour::rgb(255, 150, 60));
  cairo_fill(cr);
  circlePath(cr, 480, horizon, 150);
  // A second clip adds to the first, so the haze stays within the visible half disc. The bars are
  // 360 wide and would otherwise stick out by 30 on either side of the sun's 300.
  cairo_clip(cr);
  for (int band = 0; band < 4; ++band) {
    // Four bars at 490, 508, 526 and 544, growing from 5 to 11 thick towards the horizon.
    cairo_rectangle(cr, 300, horizon - 70 + band * 18, 360, 5 + band * 2);
    fillPath(cr, Colour::rgb(250, 120, 90).withAlpha(0.55));
  }
  cairo_restore(cr);
  streakCloud(cr, 230, 300, 330, Colour::rgb(255, 150, 170));
  streakCloud(cr, 720, 240, 400, Colour::rgb(250, 130, 160));
  streakCloud(cr, 560, 400, 300, Colour::rgb(255, 196, 150));
  streakCloud(cr, 140, 460, 220, Colour::rgb(255, 190, 130));
  streakCloud(cr, 860, 430, 220, Colour::rgb(255, 170, 130));
  streakCloud(cr, 420, 150, 240, Colour::rgb(200, 110, 170));
  const Colour dusk = Colour::rgb(60, 30, 80);
  for (const auto& [x, y, span] : {std::array{300.0, 200.0, 40.0}, std::array{345.0, 222.0, 30.0},
                                   std::array{380.0, 190.0, 34.0}, std::array{640.0, 140.0, 36.0},
                                   std::array{880.0, 320.0, 28.0}}) {
    // The birds use the dusk colour instead of the dark neutral of the daylight scenes, so that
    // they fit the silhouettes.
    bird(cr, x, y, span, dusk.withAlpha(0.85));
  }

  // The island and its palms against the light.
  fillLand(cr, {{660, horizon + 4}, {760, horizon - 26}, {880, horizon - 36}, {970, horizon - 18}},
           Colour::rgb(90, 40, 90), Colour::rgb(70, 30, 80), horizon + 8);
  // The palms stand 20 and 30 below the horizon line's level upwards, inside the island's hump,
  // and are nearly the same colour, so trunk and ground merge.
  silhouettePalm(cr, 800, horizon - 20, 150, Colour::rgb(80, 36, 86));
  silhouettePalm(cr, 880, horizon - 30, 110, Colour::rgb(80, 36, 86));

  paintBand(cr, horizon, kSize,
            {{0, Colour::rgb(250, 160, 104)}, {0.35, Colour::rgb(200, 90, 120)}, {1, Colour::rgb(50, 40, 104)}});
  // The sun's road across the water.
  Dice road(9);
  for (int i = 0; i < 30; ++i) {
    const double y = horizon + 8 + i * 13 + road.between(-3, 3);
    // The path of light narrows from at most 250 near the horizon to at most 76 at the bottom,
    // with each streak a random 0.35 to 1 of that. Opacity falls from 0.85 to 0.27 alongside.
    const double width = (250 - i * 6) * road.between(0.35, 1);
    roundedRectPath(cr, {480 - width / 2 + road.between(-70, 70), y, width, 5 + i * 0.2}, 3);
    fillPath(cr, Colour::rgb(255, 226, 150).withAlpha(0.85 - i * 0.02));
  }
  // Two sets of ripples, light ones and then dark ones starting further down, so the water gains
  // contrast towards the viewer.
  ripples(cr, {0, horizon + 20, kSize, 380}, 60, 12, Colour::rgb(255, 200, 170).withAlpha(0.45), 3);
  ripples(cr, {0, horizon + 60, kSize, 340}, 40, 13, Colour::rgb(40, 20, 70).withAlpha(0.35), 3);

  // The boat and its wavering reflection.
  cairo_save(cr);
  // Together the two steps turn y into 1440 - y. The waterline at 720 stays where it is and the
  // masthead at 420 lands at 1020, so the reflection hangs straight down from the boat. The 720
  // must be the same as the y given to both boats.
  cairo_translate(cr, 0, 2 * 720);
  cairo_scale(cr, 1, -1);
  // Hull, mast and sails are drawn opaque into a group and then faded as one. Fading each part on
  // its own would let the mast shine through the sails.
  cairo_push_group(cr);
  sailboat(cr, 270, 720, 300, Colour::rgb(80, 44, 90), Colour::rgb(255, 220, 190), palette::hardRed);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.25);
  cairo_restore(cr);
  // The upright boat is painted after its reflection and so covers the part of it that overlaps
  // the hull.
  sailboat(cr, 270, 720, 300, Colour::rgb(80, 44, 90), Colour::rgb(255, 226, 200), palette::hardRed);
  sailboat(cr, 860, 640, 90, Colour::rgb(90, 40, 90), Colour::rgb(250, 200, 180), palette::gold);
  dolphin(cr, 700, 800, 150, Colour::rgb(70, 40, 100));
  for (const double x : {610.0, 640.0, 790.0}) {
    // Drops around the dolphin. The remainder merely varies their height a little: 610, 640 and
    // 790 leave 1, 3 and 6, so they sit at 841, 843 and 846.
    circlePath(cr, x, 840 + std::fmod(x, 7.0), 6);
    fillPath(cr, Colour::rgb(255, 220, 200).withAlpha(0.7));
  }
  // A fisherman in a rowing boat, dark against the glow.
  const Colour shadowInk = Colour::rgb(60, 30, 80);
  cairo_move_to(cr, 770, 860);
  cairo_line_to(cr, 930, 860);
  cairo_curve_to(cr, 910, 890, 880, 896, 850, 896);
  cairo_curve_to(cr, 820, 896, 790, 890, 770, 860);
  cairo_close_path(cr);
  fillPath(cr, shadowInk);
  // Body and head are laid into one path and filled in the boat's colour, so figure and boat form
  // a single silhouette.
  roundedRectPath(cr, {836, 808, 26, 52}, 10);
  circlePath(cr, 849, 796, 13);
  fillPath(cr, shadowInk);
  cairo_move_to(cr, 772, 836);
  cairo_line_to(cr, 820, 800);
  cairo_line_to(cr, 860, 830);
  strokePath(cr, shadowInk, 5);
  cairo_move_to(cr, 858, 828);
  cairo_line_to(cr, 950, 740);
  strokePath(cr, shadowInk, 4);
  cairo_move_to(cr, 950, 740);
  // The fishing line starts at the rod's tip (950, 740) and sags down to the water; it is light
  // and thin to be seen against the dark sea.
  cairo_curve_to(cr, 956, 800, 940, 860, 935, 900);
  strokePath(cr, Colour::rgb(255, 220, 200).withAlpha(0.7), 1.5);
  // A small wave just under the hull, which ends at 896, marks where the boat meets the water.
  wavePath(cr, 750, 950, 902, 3, 40, 0);
  strokePath(cr, Colour::rgb(255, 210, 180).withAlpha(0.6), 3);
  // A buoy bobbing near the front.
  const double buoyX = 120, buoyY = 870;
  // A flat dark ellipse under the buoy, 120 by 24, serves as its shadow on the water. It goes
  // first so that the buoy stands on it.
  cairo_save(cr);
  cairo_translate(cr, buoyX, buoyY + 10);
  cairo_scale(cr, 60, 12);
  circlePath(cr, 0, 0, 1);
  cairo_restore(cr);
  fillPath(cr, Colour::rgb(40, 20, 70).withAlpha(0.35));
  cairo_move_to(cr, buoyX - 30, buoyY + 8);
  cairo_curve_to(cr, buoyX - 30, buoyY - 40, buoyX + 30, buoyY - 40, buoyX + 30, buoyY + 8);
  cairo_close_path(cr);
  setHorizontalGradient(cr, buoyX - 30, buoyX + 30, palette::hardRed.lighter(0.3), palette::hardRed.darker(0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, buoyX - 30, buoyY - 20, 60, 12);
  fillPath(cr, palette::white.withAlpha(0.9));
  cairo_move_to(cr, buoyX, buoyY - 34);
  cairo_line_to(cr, buoyX, buoyY - 70);
  strokePath(cr, Colour::rgb(60, 40, 60), 5);
  circlePath(cr, buoyX, buoyY - 74, 10);
  fillPath(cr, Colour::rgb(255, 240, 170));
  radialGlow(cr, buoyX, buoyY - 74, 34, Colour::rgb(255, 240, 170).withAlpha(0.7));
}

// --- 5: a lake in the mountains ---

struct Peak {
  // A corner of a ridge line, valleys as well as summits; mountainRange works out which ones are
  // summits by comparing heights.
  double x, y;
};

void mountainRange(cairo_t* cr, const std::vector<Peak>& peaks, double foot, const Colour& rock, bool snow) {
  // The ridge has to be given from left to right. The outline adds feet 20 units outside the frame
  // on both sides, so the range has no visible ends.
  const auto outline = [&](cairo_t* target) {
    cairo_move_to(target, -20, foot);
    for (const auto& peak : peaks) cairo_line_to(target, peak.x, peak.y);
    cairo_line_to(target, kSize + 20, foot);
    cairo_close_path(target);
  };
  outline(cr);
  // The gradient starts at a fixed 150 instead of at the range's own highest point, so the same
  // height gets the same depth of shading in each range.
  setVerticalGradient(cr, 150, foot, rock.lighter(0.15), rock.darker(0.15));
  cairo_fill(cr);
  cairo_save(cr);
  outline(cr);
  cairo_clip(cr);
  // The shaded side of every peak faces right, away from the sun.
  for (std::size_t i = 1; i + 1 < peaks.size(); ++i) {
    const Peak& peak = peaks[i];
    // Skips valleys and slopes: a corner counts as a summit if neither neighbour lies higher. A
    // ridge should fall away on both sides of a summit, because the snow below divides by those
    // two height differences.
    if (peak.y > peaks[i - 1].y || peak.y > peaks[i + 1].y) continue;
    cairo_move_to(cr, peak.x, peak.y);
    cairo_line_to(cr, peaks[i + 1].x, peaks[i + 1].y);
    cairo_line_to(cr, peaks[i + 1].x, foot);
    // The shadow follows the right-hand ridge, drops to the foot and comes back to a point 30 % of
    // the way across, so its inner edge runs from the summit down and slightly to the right.
    cairo_line_to(cr, peak.x + (peaks[i + 1].x - peak.x) * 0.3, foot);
    cairo_close_path(cr);
    fillPath(cr, palette::neutralDark.withAlpha(0.2));
    if (!snow) continue;
    const double depth = (foot - peak.y) * 0.28;
    // How far the snow spreads along each ridge at a depth of 28 % of the mountain's height. For a
    // summit at (330, 220) between (200, 340) and (460, 330) with the foot at 540 the depth is
    // 89.6, the left reach 130 / 120 of that, 97, and the right reach 130 / 110, about 106.
    const double left = (peak.x - peaks[i - 1].x) / (peaks[i - 1].y - peak.y) * depth;
    const double right = (peaks[i + 1].x - peak.x) / (peaks[i + 1].y - peak.y) * depth;
    cairo_move_to(cr, peak.x, peak.y - 2);
    // From here the lower edge zigzags back to the left between 0.7 and 1.05 of the depth. On flat
    // summits the cap can reach past the neighbouring valley; the clip set above keeps it on the
    // rock.
    cairo_line_to(cr, peak.x + right, peak.y + depth);
    cairo_line_to(cr, peak.x + right * 0.5, peak.y + depth * 0.75);
    cairo_line_to(cr, peak.x + right * 0.1, peak.y + depth * 1.05);
    cairo_line_to(cr, peak.x - left * 0.35, peak.y + depth * 0.7);
    cairo_line_to(cr, peak.x - left * 0.7, peak.y + depth * 0.95);
    cairo_line_to(cr, peak.x - left, peak.y + depth);
    cairo_close_path(cr);
    setHorizontalGradient(cr, peak.x - left, peak.x + right, palette::white, Colour::rgb(200, 214, 236));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void canoe(cairo_t* cr, double x, double y, double length) {
  cairo_move_to(cr, x - length / 2, y - 12);
  // The hull is the sliver between two curves that share their end points. In the middle it lies
  // from 4.5 above `y` to 7.5 below it, while both ends rise to 12 above.
  cairo_curve_to(cr, x - length * 0.3, y + 14, x + length * 0.3, y + 14, x + length / 2, y - 12);
  cairo_curve_to(cr, x + length * 0.3, y - 2, x - length * 0.3, y - 2, x - length / 2, y - 12);
  cairo_close_path(cr);
  setVerticalGradient(cr, y - 12, y + 12, palette::hardRed.lighter(0.2), palette::hardRed.darker(0.25));
  cairo_fill(cr);
  // The paddler: a head, a body and the paddle.
  roundedRectPath(cr, {x - 12, y - 46, 24, 42}, 10);
  fillPath(cr, palette::gold);
  circlePath(cr, x, y - 58, 12);
  fillPath(cr, Colour::rgb(240, 196, 160));
  cairo_new_sub_path(cr);
  // The cap is a half disc one unit larger than the head and centred 2 higher, so it covers the
  // head's upper part.
  cairo_arc(cr, x, y - 60, 13, kPi, 2 * kPi);
  fillPath(cr, palette::easyBlue);
  cairo_move_to(cr, x - 40, y - 60);
  cairo_line_to(cr, x + 34, y + 14);
  strokePath(cr, Colour::rgb(150, 100, 60), 5);
  cairo_save(cr);
  cairo_translate(cr, x + 38, y + 18);
  // The shaft falls 74 units over a width of 74, exactly 45 degrees, and the blade is turned by
  // the same angle and set at its lower end.
  cairo_rotate(cr, kPi / 4);
  cairo_scale(cr, 14, 6);
  circlePath(cr, 0, 0, 1);
  cairo_restore(cr);
  fillPath(cr, Colour::rgb(150, 100, 60));
}

void tent(cairo_t* cr, double x, double baseY, double size) {
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    // The shadow repeats the tent's triangle on the context it is given; the two have to be
    // changed together.
    cairo_move_to(shadowCr, x - size * 0.6, baseY);
    cairo_line_to(shadowCr, x, baseY - size * 0.75);
    cairo_line_to(shadowCr, x + size * 0.6, baseY);
    cairo_close_path(shadowCr);
    cairo_fill(shadowCr);
  }, 6, 5, 0.3);
  cairo_move_to(cr, x - size * 0.6, baseY);
  cairo_line_to(cr, x, baseY - size * 0.75);
  cairo_line_to(cr, x + size * 0.6, baseY);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The gradient stays the source for both the stroke and the fill, so the rounded edge is shaded
  // like the canvas and does not show as an outline.
  setHorizontalGradient(cr, x - size * 0.6, x + size * 0.6, Colour::rgb(255, 160, 60), Colour::rgb(220, 100, 40));
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // The entrance shares the tent's middle and ground line and is 0.4 of the size wide at its foot.
  cairo_move_to(cr, x - size * 0.2, baseY);
  cairo_line_to(cr, x, baseY - size * 0.55);
  cairo_line_to(cr, x + size * 0.2, baseY);
  cairo_close_path(cr);
  fillPath(cr, Colour::rgb(120, 50, 30));
  cairo_move_to(cr, x, baseY - size * 0.75);
  cairo_line_to(cr, x, baseY - size * 0.92);
  strokePath(cr, Colour::rgb(110, 80, 60), 5);
  cairo_move_to(cr, x, baseY - size * 0.92);
  cairo_line_to(cr, x + size * 0.18, baseY - size * 0.86);
  cairo_line_to(cr, x, baseY - size * 0.8);
  cairo_close_path(cr);
  fillPath(cr, palette::easyBlue);
}

void drawMountainLake(cairo_t* cr) {
  // This is both the waterline and the axis of the reflection, and the foot of both mountain
  // ranges. The two ridge lines are kept in variables because the lake draws them a second time.
  constexpr double shore = 540;
  paintBand(cr, 0, shore, {{0, Colour::rgb(70, 150, 226)}, {1, Colour::rgb(196, 228, 248)}});
  sun(cr, 560, 110, 44, Colour::rgb(255, 240, 150), Colour::rgb(255, 200, 80), 10);
  cloud(cr, 230, 140, 230);
  cloud(cr, 820, 120, 190);
  bird(cr, 420, 80, 36, palette::neutralDark.withAlpha(0.6));
  bird(cr, 700, 220, 30, palette::neutralDark.withAlpha(0.6));
  const std::vector<Peak> far{{0, 360}, {110, 300}, {200, 340}, {330, 220}, {460, 330}, {560, 270}, {680, 350},
                              {820, 230}, {960, 320}};
  const std::vector<Peak> near{{0, 470}, {150, 360}, {290, 450}, {420, 300}, {560, 440}, {700, 380}, {820, 460},
                               {960, 400}};
  mountainRange(cr, far, shore, Colour::rgb(130, 150, 200), true);
  // Between the two ranges, so the cloud hides parts of the far one and is itself cut by the near
  // one.
  cloud(cr, 620, 320, 150, Colour::rgb(210, 220, 240));
  mountainRange(cr, near, shore, Colour::rgb(110, 128, 170), true);
  fillLand(cr, {{0, 520}, {200, 496}, {420, 514}, {640, 494}, {960, 512}}, Colour::rgb(80, 150, 90),
           Colour::rgb(50, 110, 70), shore + 10);
  Dice treeline(5);
  for (double x = -10; x < kSize + 10; x += 26) {
    // The trees stand 6 units below the waterline and are trimmed by the lake, which is painted
    // next. That gives the row a straight foot.
    pine(cr, x, shore + 6, treeline.between(60, 100),
         Colour::rgb(40, 110, 70).mixedWith(Colour::rgb(60, 130, 80), treeline.next()));
  }

  // The lake, holding the mountains upside down.
  constexpr double lakeBottom = 800;
  // The lake's lower end is given 20 extra units and vanishes under the near shore, whose skyline
  // lies between 770 and 806.
  paintBand(cr, shore, lakeBottom + 20, {{0, Colour::rgb(120, 180, 226)}, {1, Colour::rgb(40, 100, 166)}});
  cairo_save(cr);
  // The clip is set while the coordinates are still upright. It stops the reflection at 800, which
  // it would otherwise pass: the far summit at 220 is mirrored to 860.
  cairo_rectangle(cr, 0, shore, kSize, lakeBottom - shore);
  cairo_clip(cr);
  cairo_push_group(cr);
  // Turns y into 1080 - y, so things standing on the shoreline hang from it. This happens within
  // the group, and leaving the group undoes it.
  cairo_translate(cr, 0, 2 * shore);
  cairo_scale(cr, 1, -1);
  mountainRange(cr, far, shore, Colour::rgb(130, 150, 200), true);
  mountainRange(cr, near, shore, Colour::rgb(110, 128, 170), true);
  // The mirrored trees all have a height of 70 and one colour. The random heights of the real ones
  // are not repeated, which is hardly noticeable at 40 % opacity and under the ripples.
  for (double x = -10; x < kSize + 10; x += 26) pine(cr, x, shore + 2, 70, Colour::rgb(40, 100, 70));
  cairo_pop_group_to_source(cr);
  // Both ranges and the trees fade together, so the near mountains still hide the far ones in the
  // water instead of letting them shine through.
  cairo_paint_with_alpha(cr, 0.4);
  cairo_restore(cr);
  ripples(cr, {0, shore + 20, kSize, 250}, 50, 7, palette::white.withAlpha(0.55), 2.5);
  canoe(cr, 600, 690, 170);
  // The canoe's wake: its left end is at 515, and the line trails away from 480 to the left.
  cairo_move_to(cr, 480, 712);
  cairo_curve_to(cr, 420, 716, 380, 708, 330, 712);
  strokePath(cr, palette::white.withAlpha(0.6), 3);

  // The near shore.
  fillLand(cr, {{-10, 800}, {260, 770}, {560, 806}, {970, 772}}, Colour::rgb(120, 190, 90), Colour::rgb(60, 130, 60));
  for (const auto& [x, y, width] : {std::array{440.0, 806.0, 70.0}, std::array{500.0, 822.0, 50.0},
                                    std::array{760.0, 800.0, 60.0}}) {
    // Flattened stones along the near shore, each a third wider than it is tall in proportion 3 to
    // 2, using the same squash-and-restore way of laying an ellipse.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / 2, width / 3);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setVerticalGradient(cr, y - width / 3, y + width / 3, Colour::rgb(190, 190, 196), Colour::rgb(120, 120, 130));
    cairo_fill(cr);
  }
  // Three tall pines frame the picture. The left one stands at 930 and reaches up to about 400,
  // across lake and mountains, so they must come after both.
  pine(cr, 60, 930, 520, Colour::rgb(40, 120, 70));
  pine(cr, 190, 880, 300, Colour::rgb(50, 130, 70));
  pine(cr, 900, 940, 480, Colour::rgb(40, 116, 66));
  // Toadstools at the foot of the big pines.
  for (const auto& [x, y, size] : {std::array{120.0, 930.0, 34.0}, std::array{160.0, 944.0, 24.0},
                                   std::array{20.0, 948.0, 26.0}, std::array{840.0, 944.0, 28.0}}) {
    roundedRectPath(cr, {x - size * 0.18, y - size * 0.7, size * 0.36, size * 0.7}, size * 0.12);
    fillPath(cr, Colour::rgb(250, 240, 220));
    cairo_new_sub_path(cr);
    // The cap is a half disc closed by a straight line underneath. The stem was drawn first and
    // ends inside it.
    cairo_arc(cr, x, y - size * 0.62, size * 0.55, kPi, 2 * kPi);
    cairo_close_path(cr);
    setVerticalGradient(cr, y - size * 1.2, y - size * 0.62, palette::hardRed.lighter(0.2),
                        palette::hardRed.darker(0.1));
    cairo_fill(cr);
    for (const double dx : {-0.25, 0.12, 0.3}) {
      // The dots further from the middle sit slightly higher by a tenth of their distance, 0.82 to
      // 0.85 of the size above the ground, all within the cap.
      circlePath(cr, x + dx * size, y - size * (0.82 + std::abs(dx) * 0.1), size * 0.08);
    }
    fillPath(cr, palette::white);
  }
  meadow(cr, {0, 900, 260, 60}, 14, 15, Colour::rgb(40, 110, 50), {palette::white, palette::gold});
  tent(cr, 330, 910, 150);
  meadow(cr, {400, 830, 440, 130}, 50, 14, Colour::rgb(40, 110, 50),
         {palette::white, palette::gold, Colour::rgb(160, 120, 230), palette::hardRed.lighter(0.2)});
  drawEmoji(cr, "🦌", Box::centredAt(700, 860, 110, 110));
}

// --- 6: the coral reef ---

void fish(cairo_t* cr, double x, double y, double length, const Colour& body, const Colour& stripe, bool facingLeft) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The fish is drawn once, looking left, with its snout at -0.5 and its tail at 0.52 of the
  // length. Mirroring the x axis makes it look right; `x` stays in place because the origin has
  // been moved there first.
  if (!facingLeft) cairo_scale(cr, -1, 1);
  const double l = length;
  const auto bodyPath = [&](cairo_t* target) {
    cairo_move_to(target, -0.5 * l, 0);
    cairo_curve_to(target, -0.35 * l, -0.38 * l, 0.2 * l, -0.38 * l, 0.32 * l, 0);
    cairo_curve_to(target, 0.2 * l, 0.38 * l, -0.35 * l, 0.38 * l, -0.5 * l, 0);
    cairo_close_path(target);
  };
  // The tail and fins, under the body.
  cairo_move_to(cr, 0.26 * l, 0);
  cairo_line_to(cr, 0.52 * l, -0.24 * l);
  cairo_curve_to(cr, 0.46 * l, -0.05 * l, 0.46 * l, 0.05 * l, 0.52 * l, 0.24 * l);
  cairo_close_path(cr);
  cairo_move_to(cr, -0.15 * l, -0.25 * l);
  cairo_curve_to(cr, -0.05 * l, -0.45 * l, 0.12 * l, -0.4 * l, 0.18 * l, -0.2 * l);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setSource(cr, stripe);
  cairo_set_line_width(cr, l * 0.04);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  bodyPath(cr);
  // The body bulges about 0.285 of the length up and down, so this range of 0.3 covers it almost
  // exactly.
  setVerticalGradient(cr, -0.3 * l, 0.3 * l, body.lighter(0.35), body.darker(0.1));
  cairo_fill(cr);
  cairo_save(cr);
  bodyPath(cr);
  cairo_clip(cr);
  for (const double at : {-0.22, 0.05}) {
    // The two stripes bend towards the tail, following the roundness of the body, and are longer
    // than it is tall; the clip ends them at its edge.
    cairo_move_to(cr, at * l, -0.4 * l);
    cairo_curve_to(cr, (at + 0.06) * l, -0.1 * l, (at + 0.06) * l, 0.1 * l, at * l, 0.4 * l);
  }
  strokePath(cr, stripe, l * 0.08);
  cairo_restore(cr);
  circlePath(cr, -0.32 * l, -0.06 * l, 0.07 * l);
  fillPath(cr, palette::white);
  // The pupil sits slightly nearer the snout than the white of the eye, so the fish looks where it
  // swims.
  circlePath(cr, -0.335 * l, -0.06 * l, 0.04 * l);
  fillPath(cr, palette::neutralDark);
  cairo_restore(cr);
}

void branchCoral(cairo_t* cr, double x, double y, double length, double degrees, double width, int depth,
                 const Colour& colour) {
  // 0 degrees means straight up and positive values lean to the right; the 90 turns that into
  // cairo's angles, which start at the right.
  const double angle = (degrees - 90) * kPi / 180;
  const double endX = x + length * std::cos(angle), endY = y + length * std::sin(angle);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, endX, endY);
  strokePath(cr, colour, width);
  // Ends the recursion with a light knob on the tip. The depth must not be negative, since zero is
  // what stops it. Starting from 3 a coral has 1 + 2 + 4 + 8 = 15 branches and 8 tips.
  if (depth == 0) {
    circlePath(cr, endX, endY, width * 0.45);
    fillPath(cr, colour.lighter(0.4));
    return;
  }
  // Each generation is 0.72 times as long and 0.75 times as thick. The two turns of 28 and 26
  // degrees differ on purpose of shape: equal ones would give a perfectly symmetric tree. A first
  // branch of 90 leads to a reach of at most about 235.
  branchCoral(cr, endX, endY, length * 0.72, degrees - 28, width * 0.75, depth - 1, colour);
  branchCoral(cr, endX, endY, length * 0.72, degrees + 26, width * 0.75, depth - 1, colour);
}

void fanCoral(cairo_t* cr, double x, double baseY, double size, const Colour& colour) {
  cairo_move_to(cr, x - size * 0.7, baseY - size * 0.55);
  cairo_curve_to(cr, x - size * 0.7, baseY - size * 1.3, x + size * 0.7, baseY - size * 1.3, x + size * 0.7,
                 baseY - size * 0.55);
  cairo_curve_to(cr, x + size * 0.4, baseY - size * 0.2, x + size * 0.1, baseY, x, baseY);
  cairo_curve_to(cr, x - size * 0.1, baseY, x - size * 0.4, baseY - size * 0.2, x - size * 0.7, baseY - size * 0.55);
  cairo_close_path(cr);
  setRadial(cr, {x, baseY}, size * 1.1, {{0, colour.darker(0.1)}, {1, colour.lighter(0.35)}});
  // The outline is kept for the clip that follows; saving the state in between does not affect the
  // path.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i <= 10; ++i) {
    // Eleven ribs, 18 degrees apart, from straight left over the top to straight right. They are
    // 1.2 sizes long so that they reach the rim everywhere, and the clip trims them.
    const double angle = -kPi + i * kPi / 10;
    cairo_move_to(cr, x, baseY);
    cairo_line_to(cr, x + size * 1.2 * std::cos(angle), baseY + size * 1.2 * std::sin(angle));
  }
  // Five arcs at 0.3 to 0.98 of the size cross the ribs and make the net. All lines are stroked
  // together, so crossings do not get darker.
  for (double radius = size * 0.3; radius < size * 1.1; radius += size * 0.17) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, baseY, radius, kPi, 2 * kPi);
  }
  strokePath(cr, colour.darker(0.3).withAlpha(0.55), 3);
  cairo_restore(cr);
}

void brainCoral(cairo_t* cr, double x, double baseY, double radius, const Colour& colour) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, baseY, radius, kPi, 2 * kPi);
  cairo_close_path(cr);
  setRadial(cr, {x - radius * 0.3, baseY - radius * 0.6}, radius * 1.3,
            {{0, colour.lighter(0.4)}, {1, colour.darker(0.15)}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (double r = radius * 0.25; r < radius; r += radius * 0.18) {
    // Five wavy grooves, higher and wider with each step. `r` is passed as the phase too, so that
    // their crests do not stand exactly above one another. The upper ones are wider than the dome
    // at their height and are cut by the clip.
    wavePath(cr, x - r, x + r, baseY - r * 0.9, radius * 0.04, radius * 0.25, r);
  }
  strokePath(cr, colour.darker(0.3).withAlpha(0.6), 3);
  cairo_restore(cr);
}

void tubeCoral(cairo_t* cr, double x, double baseY, double size, const Colour& colour) {
  // Offset, height and half width of each tube as fractions of the size. Neighbours overlap, and
  // the list runs from left to right, so each tube stands in front of the one to its left.
  const std::array<std::array<double, 3>, 5> tubes{
      {{-0.45, 0.5, 0.16}, {-0.18, 0.85, 0.18}, {0.1, 1.0, 0.18}, {0.38, 0.7, 0.17}, {0.62, 0.45, 0.14}}};
  for (const auto& [dx, height, half] : tubes) {
    const Box tube{x + dx * size - half * size, baseY - height * size, 2 * half * size, height * size};
    roundedRectPath(cr, tube, half * size * 0.6);
    setHorizontalGradient(cr, tube.x, tube.right(), colour.lighter(0.3), colour.darker(0.2));
    cairo_fill(cr);
    cairo_save(cr);
    // The dark opening, a flat ellipse just below the tube's upper end and narrower than the tube,
    // so that a rim remains around it.
    cairo_translate(cr, tube.centreX(), tube.y + half * size * 0.4);
    cairo_scale(cr, half * size * 0.75, half * size * 0.3);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    fillPath(cr, colour.darker(0.5));
  }
}

void seaweed(cairo_t* cr, double x, double baseY, double height, double sway, const Colour& colour) {
  // Three strands from one root, 28 units wide in all. Their heights come from the offset: 0.8,
  // 0.9 and 1.0 of `height` from left to right. A negative sway bends the whole plant the other
  // way.
  for (const double offset : {-14.0, 0.0, 14.0}) {
    cairo_move_to(cr, x + offset, baseY);
    cairo_curve_to(cr, x + offset + sway, baseY - height * 0.33, x + offset - sway, baseY - height * 0.66,
                   x + offset + sway * 0.5, baseY - height * (0.9 + offset / 140));
    // The middle strand keeps the full colour and the outer two are darker, so they can be told
    // apart where they cross. The last offset is painted last and lies in front.
    strokePath(cr, offset == 0 ? colour : colour.darker(0.15), 12);
  }
}

void jellyfish(cairo_t* cr, double x, double y, double size, const Colour& colour) {
  for (int i = 0; i < 5; ++i) {
    // Five tentacles, 0.18 of the size apart and centred on `x`. They go down before the bell,
    // which covers their upper ends.
    const double from = x - size * 0.36 + i * size * 0.18;
    cairo_move_to(cr, from, y);
    cairo_curve_to(cr, from - size * 0.12, y + size * 0.35, from + size * 0.12, y + size * 0.6, from, y + size * 0.95);
  }
  strokePath(cr, colour.withAlpha(0.7), size * 0.05);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, size * 0.45, kPi, 2 * kPi);
  // Closes the bell with a bulging underside that runs back to where the half circle began.
  cairo_curve_to(cr, x + size * 0.3, y + size * 0.1, x - size * 0.3, y + size * 0.1, x - size * 0.45, y);
  cairo_close_path(cr);
  setRadial(cr, {x - size * 0.15, y - size * 0.25}, size * 0.6,
            {{0, colour.lighter(0.6).withAlpha(0.95)}, {1, colour.withAlpha(0.8)}});
  cairo_fill(cr);
}

void bubbles(cairo_t* cr, double x, double bottom, int count, std::uint32_t seed) {
  Dice dice(seed);
  double y = bottom;
  for (int i = 0; i < count; ++i) {
    const double radius = 5 + 9 * dice.next();
    // Goes up by three radii plus at least 4 before placing the next bubble. Even a radius of
    // nearly 14 followed by one of 5 leaves 19 between the centres, so the filled circles do not
    // overlap. The first bubble is already above `bottom`.
    y -= radius * 3 + dice.between(4, 20);
    const double bx = x + dice.between(-14, 14);
    // Three passes for each bubble: a faint body, a brighter ring and a small gleam up to the
    // left.
    circlePath(cr, bx, y, radius);
    fillPath(cr, palette::white.withAlpha(0.18));
    circlePath(cr, bx, y, radius);
    strokePath(cr, palette::white.withAlpha(0.7), 2);
    circlePath(cr, bx - radius * 0.35, y - radius * 0.35, radius * 0.25);
    fillPath(cr, palette::white.withAlpha(0.85));
  }
}

void drawReef(cairo_t* cr) {
  paintBand(cr, 0, kSize,
            {{0, Colour::rgb(110, 220, 238)}, {0.45, Colour::rgb(34, 140, 196)}, {1, Colour::rgb(18, 64, 132)}});
  // Light falling in from the surface.
  for (const auto& [x, spread, degrees] : {std::array{120.0, 60.0, 18.0}, std::array{380.0, 80.0, 8.0},
                                           std::array{640.0, 50.0, -4.0}, std::array{860.0, 90.0, -14.0}}) {
    rotatedAround(cr, x, -20, degrees, [&] {
      // A shaft of light in turned coordinates: it starts 20 units above the frame, where its
      // narrow end is out of sight, and widens from 0.6 to 2 times `spread` while it fades to
      // nothing at 820.
      cairo_move_to(cr, -spread * 0.3, 0);
      cairo_line_to(cr, spread * 0.3, 0);
      cairo_line_to(cr, spread, 820);
      cairo_line_to(cr, -spread, 820);
      cairo_close_path(cr);
      setVerticalGradient(cr, 0, 820, palette::white.withAlpha(0.28), palette::white.withAlpha(0));
      cairo_fill(cr);
    });
  }
  for (const double y : {18.0, 40.0}) {
    // The height doubles as the phase, so the two surface lines do not run in parallel.
    wavePath(cr, -10, kSize + 10, y, 6, 120, y);
    strokePath(cr, palette::white.withAlpha(0.5), 5);
  }

  const std::vector<Point> sand{{-10, 830}, {240, 796}, {520, 836}, {760, 806}, {970, 826}};
  // The sand covers the whole lower part, and the shafts of light disappear behind it.
  fillLand(cr, sand, Colour::rgb(246, 226, 166), Colour::rgb(204, 170, 120));
  Dice grains(23);
  for (int i = 0; i < 160; ++i) {
    circlePath(cr, grains.between(0, kSize), grains.between(830, kSize), grains.between(1.5, 3.5));
    fillPath(cr, Colour::rgb(180, 140, 90).withAlpha(0.35));
  }
  // Rocks for the corals to grow on.
  for (const auto& [x, y, width, height] :
       {std::array{90.0, 830.0, 220.0, 110.0}, std::array{870.0, 820.0, 240.0, 130.0},
        std::array{520.0, 850.0, 160.0, 70.0}}) {
    // The rocks are painted over the sand and before the plants, since seaweed and corals are
    // placed to stand in front of them.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / 2, height / 2);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setVerticalGradient(cr, y - height / 2, y + height / 2, Colour::rgb(120, 120, 150), Colour::rgb(70, 70, 100));
    cairo_fill(cr);
  }

  seaweed(cr, 30, 850, 520, 40, Colour::rgb(60, 170, 90));
  seaweed(cr, 930, 840, 460, -36, Colour::rgb(70, 180, 100));
  seaweed(cr, 440, 830, 220, 24, Colour::rgb(80, 180, 90));
  fanCoral(cr, 660, 820, 150, Colour::rgb(170, 90, 210));
  branchCoral(cr, 160, 800, 90, 0, 18, 3, Colour::rgb(250, 110, 150));
  branchCoral(cr, 820, 780, 80, -8, 16, 3, Colour::rgb(255, 120, 80));
  brainCoral(cr, 330, 850, 90, Colour::rgb(240, 190, 90));
  tubeCoral(cr, 520, 830, 110, Colour::rgb(255, 140, 60));
  brainCoral(cr, 960, 870, 70, Colour::rgb(120, 200, 150));
  starfish(cr, 420, 910, 30, -10, Colour::rgb(250, 90, 90));
  shell(cr, 720, 900, 40, Colour::rgb(250, 200, 220));
  drawEmoji(cr, "🦀", Box::centredAt(250, 900, 80, 80));
  drawEmoji(cr, "🐙", Box::centredAt(830, 900, 90, 90));

  bubbles(cr, 300, 780, 7, 3);
  bubbles(cr, 720, 700, 8, 4);
  bubbles(cr, 90, 400, 5, 5);
  jellyfish(cr, 880, 360, 110, Colour::rgb(250, 150, 220));
  jellyfish(cr, 560, 120, 70, Colour::rgb(190, 160, 250));
  // The last argument tells the direction: true looks left, false looks right. The fish are
  // painted after the corals and swim in front of them.
  fish(cr, 220, 240, 150, palette::extraYellow.mixedWith(palette::gold, 0.5), palette::easyBlue.darker(0.2), true);
  fish(cr, 620, 420, 130, Colour::rgb(255, 130, 40), palette::white, false);
  fish(cr, 770, 190, 140, Colour::rgb(60, 110, 230), palette::gold, true);
  fish(cr, 640, 70, 70, Colour::rgb(250, 110, 90), palette::gold, false);
  bubbles(cr, 600, 240, 4, 6);
  fish(cr, 190, 560, 100, Colour::rgb(240, 90, 150), palette::white, false);
  fish(cr, 720, 640, 90, Colour::rgb(80, 200, 140), palette::gold, true);
  fish(cr, 430, 620, 80, Colour::rgb(255, 200, 60), palette::hardRed, true);
  for (int i = 0; i < 6; ++i) {
    // A small shoal in two rows of three. The remainder gives the column and the quotient the row:
    // number 0 swims at (360, 300), 2 at (448, 312), 3 at (380, 336) and 5 at (468, 348). The
    // second row is moved 20 to the right, so the fish are staggered.
    fish(cr, 360 + (i % 3) * 44 + (i / 3) * 20, 300 + (i / 3) * 36 + (i % 3) * 6, 38, Colour::rgb(200, 220, 240),
         palette::easyBlue, false);
  }
  drawEmoji(cr, "🐢", Box::centredAt(430, 470, 130, 130));
  drawEmoji(cr, "🐡", Box::centredAt(100, 700, 80, 80));
}

// --- 7: the city at night ---

struct Building {
  // `x` is the left edge and `top` the height of the wall's upper edge; roof structures rise above
  // that. The foot is not stored but passed when drawing, so that a whole row shares one street
  // level.
  double x, width, top;
  Colour colour;
  int roof;  // 0 flat, 1 spire, 2 water tower, 3 dome, 4 stepped
};

void building(cairo_t* cr, const Building& house, double foot, std::uint32_t seed, double litShare) {
  // The roof is painted before the wall, so the wall covers the lower ends of whatever stands on
  // it.
  const Box wall{house.x, house.top, house.width, foot - house.top};
  const Colour& colour = house.colour;
  switch (house.roof) {
    case 1:
      cairo_move_to(cr, wall.centreX() - wall.width * 0.25, wall.y);
      // The spire is 0.9 wall widths tall and its mast goes on to 1.3. A wide tower needs room
      // above it: one 120 wide with its top at 160 has its red light at 160 - 156 = 4, right at
      // the frame's edge.
      cairo_line_to(cr, wall.centreX(), wall.y - wall.width * 0.9);
      cairo_line_to(cr, wall.centreX() + wall.width * 0.25, wall.y);
      cairo_close_path(cr);
      fillPath(cr, colour.lighter(0.1));
      cairo_move_to(cr, wall.centreX(), wall.y - wall.width * 0.9);
      cairo_line_to(cr, wall.centreX(), wall.y - wall.width * 1.3);
      strokePath(cr, colour.lighter(0.2), 4);
      radialGlow(cr, wall.centreX(), wall.y - wall.width * 1.3, 22, palette::hardRed.withAlpha(0.9));
      circlePath(cr, wall.centreX(), wall.y - wall.width * 1.3, 6);
      fillPath(cr, palette::hardRed.lighter(0.3));
      break;
    case 2:
      for (const double dx : {0.2, 0.45}) {
        cairo_move_to(cr, wall.x + wall.width * dx, wall.y);
        // The legs end 30 above the roof, and the tank reaches down to 26, so they meet. The
        // pointed lid overlaps the tank's top by 2 and is a little wider.
        cairo_line_to(cr, wall.x + wall.width * (dx + 0.05), wall.y - 30);
      }
      strokePath(cr, colour.darker(0.2), 4);
      roundedRectPath(cr, {wall.x + wall.width * 0.15, wall.y - 70, wall.width * 0.4, 44}, 8);
      fillPath(cr, colour.darker(0.15));
      cairo_move_to(cr, wall.x + wall.width * 0.12, wall.y - 68);
      cairo_line_to(cr, wall.x + wall.width * 0.35, wall.y - 90);
      cairo_line_to(cr, wall.x + wall.width * 0.58, wall.y - 68);
      cairo_close_path(cr);
      fillPath(cr, colour.darker(0.25));
      break;
    case 3:
      cairo_new_sub_path(cr);
      cairo_arc(cr, wall.centreX(), wall.y, wall.width * 0.36, kPi, 2 * kPi);
      setHorizontalGradient(cr, wall.x, wall.right(), Colour::rgb(120, 200, 190), Colour::rgb(50, 120, 130));
      cairo_fill(cr);
      break;
    case 4:
      // Two steps, each narrower than the one below. The lower reaches 4 units into the wall and
      // the upper 4 units into the lower, so that no line of sky shows between them.
      roundedRectPath(cr, {wall.x + wall.width * 0.15, wall.y - 40, wall.width * 0.7, 44}, 4);
      fillPath(cr, colour);
      roundedRectPath(cr, {wall.x + wall.width * 0.3, wall.y - 76, wall.width * 0.4, 40}, 4);
      fillPath(cr, colour.lighter(0.05));
      break;
    default:
      // A flat roof needs nothing extra, and unknown numbers are treated in the same way.
      break;
  }
  roundedRectPath(cr, wall, 4);
  setHorizontalGradient(cr, wall.x, wall.right(), colour.lighter(0.12), colour.darker(0.22));
  cairo_fill(cr);
  // The cornice overhangs the wall by 4 on both sides and covers the seam between roof and wall.
  roundedRectPath(cr, {wall.x - 4, wall.y - 6, wall.width + 8, 10}, 3);
  fillPath(cr, colour.lighter(0.2));
  // Windows in a grid, some lit warm, some dark.
  Dice dice(seed);
  // About one column for every 30 units, rounded down, but at least two. The columns then share
  // the full width: a wall of 100 gets three of 33.3, one of 64 gets two of 32.
  const int columns = std::max(2, static_cast<int>(wall.width / 30));
  const double pitchX = wall.width / columns;
  const std::array<Colour, 3> lights{Colour::rgb(255, 220, 120), Colour::rgb(255, 190, 90), Colour::rgb(200, 236, 255)};
  // The floors are 34 apart, start 20 below the roof and stop when less than 30 is left above the
  // street, so no pane of 20 is cut off by the ground.
  for (double y = wall.y + 20; y < foot - 30; y += 34) {
    for (int column = 0; column < columns; ++column) {
      const Box pane{wall.x + column * pitchX + pitchX * 0.22, y, pitchX * 0.56, 20};
      // Two draws for every window, lit or not. A different `litShare` therefore switches windows
      // on or off but leaves the light colours of the others as they were.
      const bool lit = dice.next() < litShare;
      // Draws stay below 1, so the product stays below 3 and the cut-off index is 0, 1 or 2.
      const Colour& light = lights[static_cast<std::size_t>(dice.next() * 2.999)];
      window(cr, pane, lit, light);
    }
  }
}

void streetLamp(cairo_t* cr, double x, double foot) {
  cairo_move_to(cr, x, foot);
  cairo_line_to(cr, x, foot - 80);
  strokePath(cr, Colour::rgb(40, 40, 70), 6);
  // The glow is centred on the bulb, 86 above the foot, and is painted after the post, whose upper
  // end it lights up; the bulb then goes on top.
  radialGlow(cr, x, foot - 86, 48, Colour::rgb(255, 220, 140).withAlpha(0.7));
  circlePath(cr, x, foot - 86, 10);
  fillPath(cr, Colour::rgb(255, 240, 190));
}

void drawNightCity(cairo_t* cr) {
  // The foot of all the buildings. The promenade starts here and gives both skylines their lower
  // edge.
  constexpr double street = 790;
  paintBand(cr, 0, street,
            {{0, Colour::rgb(14, 18, 58)},
             {0.55, Colour::rgb(48, 38, 110)},
             {0.85, Colour::rgb(150, 70, 140)},
             {1, Colour::rgb(236, 130, 120)}});
  // The stars come before moon, clouds and houses, so none of them shines through these.
  starField(cr, {0, 0, kSize, 520}, 110, 17, palette::white);
  // The full moon, its seas a little darker.
  radialGlow(cr, 760, 150, 190, Colour::rgb(255, 246, 210).withAlpha(0.45));
  circlePath(cr, 760, 150, 72);
  // The gradient's centre is 20 up and to the left of the moon's, which makes the disc look like a
  // ball.
  setRadial(cr, {740, 130}, 90, {{0, Colour::rgb(255, 252, 236)}, {1, Colour::rgb(240, 222, 170)}});
  cairo_fill(cr);
  for (const auto& [x, y, radius] : {std::array{735.0, 130.0, 16.0}, std::array{785.0, 170.0, 20.0},
                                     std::array{770.0, 115.0, 9.0}, std::array{730.0, 180.0, 10.0}}) {
    circlePath(cr, x, y, radius);
    fillPath(cr, Colour::rgb(220, 200, 150).withAlpha(0.6));
  }
  streakCloud(cr, 700, 220, 300, Colour::rgb(120, 90, 170));
  streakCloud(cr, 240, 330, 260, Colour::rgb(110, 80, 160));
  // A shooting star: a thin wedge with its point at (440, 70) that becomes transparent towards its
  // broader end. The twinkle that follows sits on the point as its head.
  cairo_move_to(cr, 440, 70);
  cairo_line_to(cr, 270, 150);
  cairo_line_to(cr, 276, 160);
  cairo_close_path(cr);
  setLinear(cr, {440, 70}, {270, 155}, {{0, palette::white}, {1, palette::white.withAlpha(0)}});
  cairo_fill(cr);
  twinkle(cr, 440, 72, 16, palette::white);

  // A far skyline, dimmer, for depth.
  Dice far(29);
  for (double x = -20; x < kSize; x += 70) {
    const double top = far.between(420, 580);
    // Houses of 64 every 70 units with flat roofs and few lit windows. Each is seeded with its
    // position, giving 80, 150, 220 and so on, so no two share a window pattern; x starts at -20
    // and the sum stays positive, as the unsigned cast needs.
    building(cr, {x, 64, top, Colour::rgb(70, 56, 120), 0}, street, static_cast<std::uint32_t>(x + 100), 0.25);
  }
  // A haze over the far houses that thickens towards the street. It has to come before the front
  // row, which would lose its contrast too.
  cairo_rectangle(cr, 0, 380, kSize, street - 380);
  setVerticalGradient(cr, 380, street, Colour::rgb(60, 40, 110).withAlpha(0.1),
                      Colour::rgb(120, 60, 130).withAlpha(0.45));
  cairo_fill(cr);

  const std::array<Building, 9> front{{{-10, 120, 380, Colour::rgb(60, 80, 150), 4},
                                       {110, 120, 160, Colour::rgb(90, 70, 160), 1},
                                       {238, 130, 470, Colour::rgb(150, 70, 110), 2},
                                       {376, 100, 330, Colour::rgb(50, 110, 140), 0},
                                       {484, 140, 240, Colour::rgb(70, 60, 130), 1},
                                       {632, 110, 440, Colour::rgb(130, 80, 60), 3},
                                       {750, 100, 320, Colour::rgb(60, 90, 120), 4},
                                       {858, 110, 420, Colour::rgb(110, 60, 130), 2},
                                       {918, 60, 560, Colour::rgb(80, 70, 110), 0}}};
  for (std::size_t i = 0; i < front.size(); ++i) {
    // The seed comes from the index, 3, 10, 17 and so on, so changing a house's size or colour
    // leaves the lights of the others alone. Later houses are painted over earlier ones where they
    // overlap.
    building(cr, front[i], street, static_cast<std::uint32_t>(i * 7 + 3), 0.6);
  }

  // The promenade and the river below it, full of the city's lights.
  cairo_rectangle(cr, 0, street, kSize, 22);
  setVerticalGradient(cr, street, street + 22, Colour::rgb(90, 80, 120), Colour::rgb(50, 44, 80));
  cairo_fill(cr);
  paintBand(cr, street + 22, kSize, {{0, Colour::rgb(40, 40, 100)}, {1, Colour::rgb(14, 16, 50)}});
  Dice glints(37);
  for (int i = 0; i < 90; ++i) {
    // Glints spread over the river alone, starting 8 units below its upper edge.
    const double x = glints.between(0, kSize), y = glints.between(street + 30, kSize - 6);
    const double length = glints.between(16, 50);
    roundedRectPath(cr, {x, y, length, 4}, 2);
    // About seven in ten are warm like the windows, the rest violet like the sky.
    const Colour colour = glints.next() < 0.7 ? Colour::rgb(255, 210, 120) : Colour::rgb(200, 150, 230);
    fillPath(cr, colour.withAlpha(glints.between(0.3, 0.8)));
  }
  for (int i = 0; i < 9; ++i) {
    // The moon's reflection, under its x of 760. The bars start 6 further right and get 10
    // narrower each time, so their middle stays close to 760 while the width falls from 100 to 20.
    roundedRectPath(cr, {760 - 50 + i * 6.0 + glints.between(-10, 10), street + 34 + i * 14, 100 - i * 10.0, 5}, 2.5);
    fillPath(cr, Colour::rgb(255, 246, 210).withAlpha(0.75));
  }
  for (double x = 40; x < kSize; x += 150) streetLamp(cr, x, street + 4);
  // A little boat with its lamps lit.
  const double boatX = 340, boatY = 905;
  cairo_move_to(cr, boatX - 110, boatY - 20);
  cairo_line_to(cr, boatX + 120, boatY - 20);
  cairo_line_to(cr, boatX + 90, boatY + 14);
  cairo_line_to(cr, boatX - 90, boatY + 14);
  cairo_close_path(cr);
  setVerticalGradient(cr, boatY - 20, boatY + 14, Colour::rgb(230, 230, 240), Colour::rgb(150, 150, 180));
  cairo_fill(cr);
  roundedRectPath(cr, {boatX - 70, boatY - 58, 130, 40}, 8);
  fillPath(cr, Colour::rgb(200, 70, 80));
  // Four lit windows, 31 apart, all inside the cabin's 130.
  for (int i = 0; i < 4; ++i) window(cr, {boatX - 60 + i * 31.0, boatY - 50, 20, 18}, true, Colour::rgb(255, 220, 120));
  for (int i = 0; i < 6; ++i) {
    const double x = boatX - 100 + i * 42;
    // The lamps hang in an arch above the deck: the distance from the middle, 2.5, lowers them by
    // 20, 12, 4, 4, 12 and 20. The same expression places the glow and the bulb, and both must be
    // changed together.
    radialGlow(cr, x, boatY - 80 + std::abs(i - 2.5) * 8, 16, Colour::rgb(255, 200, 120).withAlpha(0.8));
    circlePath(cr, x, boatY - 80 + std::abs(i - 2.5) * 8, 5);
    fillPath(cr, i % 2 == 0 ? palette::gold : palette::veryHardPink.lighter(0.3));
  }
}

// --- 8: a rocket among the planets ---

void craters(cairo_t* cr, double x, double y, double radius, std::uint32_t seed, const Colour& shade) {
  cairo_save(cr);
  circlePath(cr, x, y, radius);
  // The clip is needed because a crater may lie 0.8 radii out and be 0.22 large, which together is
  // just over the edge of the body.
  cairo_clip(cr);
  Dice dice(seed);
  for (int i = 0; i < 7; ++i) {
    const double angle = dice.between(0, 2 * kPi), reach = dice.between(0, radius * 0.8);
    const double size = dice.between(radius * 0.08, radius * 0.22);
    const double cx = x + reach * std::cos(angle), cy = y + reach * std::sin(angle);
    circlePath(cr, cx, cy, size);
    fillPath(cr, shade);
    cairo_new_sub_path(cr);
    // A light arc along the crater's lower rim, where light from above would catch it.
    cairo_arc(cr, cx, cy, size, 0.1 * kPi, 0.9 * kPi);
    strokePath(cr, palette::white.withAlpha(0.25), 2);
  }
  cairo_restore(cr);
}

// The night side of a round body, away from the light at the upper left.
void nightSide(cairo_t* cr, double x, double y, double radius) {
  circlePath(cr, x, y, radius);
  // The light comes from 0.4 radii up and to the left. The far edge is then about 1.57 radii away,
  // 0.89 of the gradient, where the shade has reached an opacity of about 0.6. It is an overlay,
  // so bands, craters and clouds have to be painted before it.
  setRadial(cr, {x - radius * 0.4, y - radius * 0.4}, radius * 1.75,
            {{0, palette::white.withAlpha(0.3)},
             {0.3, palette::white.withAlpha(0)},
             {0.6, Colour::rgb(10, 6, 40).withAlpha(0.15)},
             {0.95, Colour::rgb(10, 6, 40).withAlpha(0.7)}});
  cairo_fill(cr);
}

void ringedPlanet(cairo_t* cr, double x, double y, double radius) {
  // The half of the tilted ring in front of the planet or behind it, at
  // `reach` times the ring's size.
  const auto halfRing = [&](bool front, double reach) {
    // The tilted, flattened coordinates are used for laying the arc alone. After the restore the
    // path is stroked in normal units, so the ring keeps an even thickness all round.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, radius * 1.75, radius * 0.42);
    cairo_new_sub_path(cr);
    if (front) {
      // In these coordinates 0 to pi is the lower half, which passes in front of the planet; the
      // other range is the upper half behind it.
      cairo_arc(cr, 0, 0, reach, 0, kPi);
    } else {
      cairo_arc(cr, 0, 0, reach, kPi, 2 * kPi);
    }
    cairo_restore(cr);
  };
  const auto ring = [&](bool front) {
    // A broad inner ring and a thin outer one at 1.12 times its size.
    halfRing(front, 1);
    strokePath(cr, Colour::rgb(240, 210, 160).withAlpha(0.9), radius * 0.16);
    halfRing(front, 1.12);
    strokePath(cr, Colour::rgb(200, 150, 110).withAlpha(0.8), radius * 0.06);
  };
  // Back half, planet, front half: this order is what makes the ring go round the body.
  ring(false);
  circlePath(cr, x, y, radius);
  fillPath(cr, Colour::rgb(236, 160, 90));
  cairo_save(cr);
  circlePath(cr, x, y, radius);
  cairo_clip(cr);
  // -17 degrees is nearly the same as the ring's -0.3 radians, so the bands run parallel to the
  // ring. A change to one tilt calls for the other.
  rotatedAround(cr, x, y, -17, [&] {
    const std::array<Colour, 4> bands{Colour::rgb(250, 200, 130), Colour::rgb(210, 120, 70), Colour::rgb(250, 220, 170),
                                      Colour::rgb(190, 100, 70)};
    for (int i = 0; i < 8; ++i) {
      // Bands of 0.13 radii every 0.26 leave equally wide stripes of the base colour between them.
      // They stick out at the sides and are cut by the clip.
      roundedRectPath(cr, {-radius * 1.2, -radius + i * radius * 0.26, radius * 2.4, radius * 0.13}, radius * 0.06);
      fillPath(cr, bands[static_cast<std::size_t>(i) % bands.size()]);
    }
  });
  cairo_restore(cr);
  nightSide(cr, x, y, radius);
  ring(true);
}

void earthlike(cairo_t* cr, double x, double y, double radius) {
  circlePath(cr, x, y, radius);
  setRadial(cr, {x - radius * 0.3, y - radius * 0.3}, radius * 1.3,
            {{0, Colour::rgb(90, 190, 250)}, {1, Colour::rgb(30, 90, 190)}});
  cairo_fill(cr);
  cairo_save(cr);
  circlePath(cr, x, y, radius);
  cairo_clip(cr);
  const Colour land = Colour::rgb(90, 190, 90);
  // The curve is open, and closing the path adds a straight last edge from the final point to the
  // first. Both land masses are collected before one fill, and the clip keeps them on the globe.
  smoothThrough(cr, {{x - radius * 0.8, y - radius * 0.4},
                     {x - radius * 0.3, y - radius * 0.7},
                     {x + radius * 0.1, y - radius * 0.4},
                     {x - radius * 0.1, y},
                     {x - radius * 0.5, y + radius * 0.2},
                     {x - radius * 0.9, y}});
  cairo_close_path(cr);
  smoothThrough(cr, {{x + radius * 0.3, y + radius * 0.1},
                     {x + radius * 0.8, y - radius * 0.1},
                     {x + radius * 0.9, y + radius * 0.5},
                     {x + radius * 0.4, y + radius * 0.8},
                     {x + radius * 0.2, y + radius * 0.45}});
  cairo_close_path(cr);
  fillPath(cr, land);
  for (const auto& [dx, dy, width] :
       {std::array{-0.45, 0.0, 0.5}, std::array{0.35, 0.45, 0.55}, std::array{0.1, -0.65, 0.45}}) {
    cloudPath(cr, x + dx * radius, y + dy * radius, width * radius);
    fillPath(cr, palette::white.withAlpha(0.8));
  }
  cairo_restore(cr);
  nightSide(cr, x, y, radius);
  // The haze is a ring from 1 to 9 units outside the edge. It is drawn after the clip has been
  // lifted, as it lies outside the globe.
  circlePath(cr, x, y, radius + 5);
  strokePath(cr, Colour::rgb(140, 210, 255).withAlpha(0.35), 8);
}

void rocket(cairo_t* cr, double x, double y, double degrees, double length) {
  rotatedAround(cr, x, y, degrees, [&] {
    // The rocket is drawn upright round the origin, with its nose at -0.5, the end of the hull at
    // 0.36 and the tip of the flame at 0.86 of the length. A positive angle leans it to the right.
    const double l = length, w = length * 0.34;
    // The flame, and the puffs it leaves.
    cairo_move_to(cr, -w * 0.3, l * 0.36);
    cairo_curve_to(cr, -w * 0.35, l * 0.6, -w * 0.05, l * 0.7, 0, l * 0.86);
    cairo_curve_to(cr, w * 0.05, l * 0.7, w * 0.35, l * 0.6, w * 0.3, l * 0.36);
    cairo_close_path(cr);
    // The flame starts where the hull ends, nearly white, and becomes almost transparent at its
    // tip.
    setLinear(cr, {0, l * 0.36}, {0, l * 0.86},
              {{0, Colour::rgb(255, 250, 200)},
               {0.4, Colour::rgb(255, 200, 60)},
               {1, Colour::rgb(255, 90, 40).withAlpha(0.2)}});
    cairo_fill(cr);
    // Fins.
    for (const double side : {-1.0, 1.0}) {
      // The factor `side` mirrors the fin. One gradient across the full width serves both, so the
      // left fin is lit and the right one lies in shade. The hull covers their roots.
      cairo_move_to(cr, side * w * 0.4, l * 0.1);
      cairo_curve_to(cr, side * w * 0.75, l * 0.18, side * w * 0.8, l * 0.3, side * w * 0.78, l * 0.42);
      cairo_line_to(cr, side * w * 0.3, l * 0.32);
      cairo_close_path(cr);
      setHorizontalGradient(cr, -w, w, palette::hardRed.lighter(0.2), palette::hardRed.darker(0.2));
      cairo_fill(cr);
    }
    // The body: a long rounded shell, its nose red.
    const auto body = [&](cairo_t* target) {
      cairo_move_to(target, 0, -l * 0.5);
      cairo_curve_to(target, w * 0.55, -l * 0.35, w * 0.55, l * 0.1, w * 0.35, l * 0.36);
      cairo_line_to(target, -w * 0.35, l * 0.36);
      cairo_curve_to(target, -w * 0.55, l * 0.1, -w * 0.55, -l * 0.35, 0, -l * 0.5);
      cairo_close_path(target);
    };
    body(cr);
    setHorizontalGradient(cr, -w * 0.5, w * 0.5, palette::white, Colour::rgb(170, 180, 200));
    cairo_fill(cr);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    // Nose and tail band are plain rectangles cut to shape by the hull's clip. The nose part
    // starts above the tip and ends at -0.34 of the length.
    cairo_rectangle(cr, -w, -l * 0.6, 2 * w, l * 0.26);
    setHorizontalGradient(cr, -w * 0.5, w * 0.5, palette::hardRed.lighter(0.25), palette::hardRed.darker(0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, -w, l * 0.26, 2 * w, l * 0.1);
    fillPath(cr, Colour::rgb(90, 100, 130));
    cairo_restore(cr);
    circlePath(cr, 0, l * 0.12, w * 0.1);
    fillPath(cr, Colour::rgb(90, 100, 130));
    circlePath(cr, 0, l * 0.12, w * 0.06);
    fillPath(cr, Colour::rgb(120, 200, 250));
    // The porthole.
    circlePath(cr, 0, -l * 0.1, w * 0.22);
    fillPath(cr, Colour::rgb(200, 206, 220));
    circlePath(cr, 0, -l * 0.1, w * 0.16);
    // The glass is lit from slightly above and to the left of its centre, in keeping with the
    // hull's bright left side.
    setRadial(cr, {-w * 0.05, -l * 0.13}, w * 0.2, {{0, Colour::rgb(160, 230, 255)}, {1, Colour::rgb(40, 110, 200)}});
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -l * 0.1, w * 0.1, 1.1 * kPi, 1.5 * kPi);
    strokePath(cr, palette::white.withAlpha(0.8), 3);
  });
}

void satellite(cairo_t* cr, double x, double y, double degrees) {
  rotatedAround(cr, x, y, degrees, [&] {
    for (const double side : {-1.0, 1.0}) {
      // The panels are 64 wide and start 28 from the middle on both sides, at -92 and at 28.
      const Box panel{side < 0 ? -92.0 : 28.0, -20, 64, 40};
      roundedRectPath(cr, panel, 4);
      setVerticalGradient(cr, panel.y, panel.bottom(), Colour::rgb(90, 140, 230), Colour::rgb(40, 70, 160));
      cairo_fill(cr);
      // Three lines divide a panel into four cells of 16; the line that would fall on the right
      // edge is left out by the strict comparison.
      for (double gx = panel.x + 16; gx < panel.right(); gx += 16) {
        cairo_move_to(cr, gx, panel.y);
        cairo_line_to(cr, gx, panel.bottom());
      }
      cairo_move_to(cr, panel.x, 0);
      cairo_line_to(cr, panel.right(), 0);
      strokePath(cr, Colour::rgb(180, 210, 255).withAlpha(0.6), 2);
    }
    // A bar from panel to panel. The body, 48 wide, is painted over it and leaves just short ends
    // visible.
    cairo_move_to(cr, -30, 0);
    cairo_line_to(cr, 30, 0);
    strokePath(cr, Colour::rgb(160, 160, 180), 5);
    roundedRectPath(cr, {-24, -26, 48, 52}, 8);
    setHorizontalGradient(cr, -24, 24, palette::gold.lighter(0.3), palette::gold.darker(0.2));
    cairo_fill(cr);
    cairo_move_to(cr, 0, -26);
    cairo_line_to(cr, 0, -48);
    strokePath(cr, Colour::rgb(200, 200, 210), 4);
    cairo_new_sub_path(cr);
    // The lower part of a circle round the mast's tip, a dish that opens upwards.
    cairo_arc(cr, 0, -48, 14, 0.15 * kPi, 0.85 * kPi);
    strokePath(cr, Colour::rgb(220, 220, 230), 5);
  });
}

// A lumpy rock tumbling through space.
void asteroid(cairo_t* cr, double x, double y, double size) {
  // The first point is repeated at the end so that the curve itself returns to the start. Closing
  // an open curve would leave a straight edge in the rock.
  smoothThrough(cr, {{x - size, y}, {x - size * 0.6, y - size * 0.8}, {x + size * 0.2, y - size * 0.9},
                     {x + size, y - size * 0.3}, {x + size * 0.8, y + size * 0.6}, {x, y + size * 0.9},
                     {x - size * 0.7, y + size * 0.6}, {x - size, y}});
  cairo_close_path(cr);
  setRadial(cr, {x - size * 0.4, y - size * 0.4}, size * 1.8,
            {{0, Colour::rgb(200, 180, 160)}, {1, Colour::rgb(90, 76, 80)}});
  cairo_fill(cr);
  for (const auto& [dx, dy, radius] : {std::array{-0.3, -0.2, 0.22}, std::array{0.35, 0.25, 0.16}}) {
    circlePath(cr, x + dx * size, y + dy * size, radius * size);
    fillPath(cr, Colour::rgb(80, 66, 70).withAlpha(0.5));
  }
}

void drawSpace(cairo_t* cr) {
  paintBand(cr, 0, kSize,
            {{0, Colour::rgb(14, 12, 50)}, {0.5, Colour::rgb(40, 24, 96)}, {1, Colour::rgb(18, 40, 100)}});
  // Four large, faint glows in different colours serve as nebulae. The stars come after them and
  // are not tinted.
  radialGlow(cr, 280, 300, 320, Colour::rgb(170, 80, 200).withAlpha(0.35));
  radialGlow(cr, 700, 640, 360, Colour::rgb(40, 170, 190).withAlpha(0.3));
  radialGlow(cr, 840, 120, 260, Colour::rgb(240, 100, 160).withAlpha(0.3));
  radialGlow(cr, 130, 820, 260, Colour::rgb(80, 110, 240).withAlpha(0.3));
  starField(cr, {0, 0, kSize, kSize}, 220, 99, palette::white);

  // The moon, grey and pitted.
  circlePath(cr, 140, 150, 74);
  setRadial(cr, {110, 120}, 110, {{0, Colour::rgb(236, 236, 244)}, {1, Colour::rgb(150, 150, 170)}});
  cairo_fill(cr);
  // The order is the same for each cratered body: disc, craters, then the night side, so the
  // craters on the dark edge are shaded too. Centre and radius must be the same in all three
  // calls.
  craters(cr, 140, 150, 74, 3, Colour::rgb(150, 150, 170).withAlpha(0.6));
  nightSide(cr, 140, 150, 74);

  ringedPlanet(cr, 740, 240, 100);
  earthlike(cr, 170, 780, 130);
  circlePath(cr, 830, 790, 62);
  setRadial(cr, {810, 770}, 80, {{0, Colour::rgb(255, 140, 100)}, {1, Colour::rgb(190, 60, 50)}});
  cairo_fill(cr);
  craters(cr, 830, 790, 62, 8, Colour::rgb(150, 50, 40).withAlpha(0.5));
  nightSide(cr, 830, 790, 62);
  circlePath(cr, 440, 90, 28);
  setRadial(cr, {430, 80}, 36, {{0, Colour::rgb(180, 250, 170)}, {1, Colour::rgb(60, 170, 110)}});
  cairo_fill(cr);
  nightSide(cr, 440, 90, 28);
  circlePath(cr, 540, 880, 42);
  setRadial(cr, {530, 866}, 56, {{0, Colour::rgb(220, 170, 255)}, {1, Colour::rgb(120, 60, 200)}});
  cairo_fill(cr);
  nightSide(cr, 540, 880, 42);

  // A comet streaking in from the left.
  cairo_move_to(cr, 110, 520);
  cairo_line_to(cr, -40, 420);
  cairo_line_to(cr, -40, 470);
  cairo_close_path(cr);
  // The tail fades away along its length, from the head at (110, 520) to nothing at the left edge,
  // where its broad end lies outside the frame.
  setLinear(cr, {110, 520}, {-40, 440},
            {{0, palette::white.withAlpha(0.8)}, {1, Colour::rgb(140, 200, 255).withAlpha(0)}});
  cairo_fill(cr);
  radialGlow(cr, 112, 520, 40, Colour::rgb(200, 230, 255).withAlpha(0.9));
  circlePath(cr, 112, 520, 12);
  fillPath(cr, palette::white);

  satellite(cr, 660, 700, -20);
  drawEmoji(cr, "🛸", Box::centredAt(300, 330, 100, 100));
  drawEmoji(cr, "🧑‍🚀", Box::centredAt(880, 520, 100, 100));
  for (const auto& [x, y, size] : {std::array{690.0, 470.0, 30.0}, std::array{640.0, 530.0, 18.0},
                                   std::array{650.0, 850.0, 26.0}, std::array{720.0, 905.0, 16.0},
                                   std::array{420.0, 720.0, 20.0}, std::array{80.0, 300.0, 22.0}}) {
    asteroid(cr, x, y, size);
  }
  // With no offset, a blur and a warm colour the shadow becomes a glow all round the rocket. The
  // callback takes no context here and draws on `cr` itself, unlike the shapes passed to
  // softDropShadow.
  drawShadowed(cr, [&] { rocket(cr, 480, 470, 40, 330); }, {0, 0, 10, Colour::rgb(255, 200, 120).withAlpha(0.5)});
}

// --- 9: the lighthouse on the rocks ---

void rock(cairo_t* cr, const std::vector<Point>& outline, const Colour& colour) {
  // Both start at the opposite end of the frame, so the first point replaces them. The outline
  // must not be empty, since its first point is read below.
  double top = kSize, bottom = 0;
  for (const auto& point : outline) {
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
  }
  std::vector<Point> closed = outline;
  // Coming back to the first point makes the smoothed line end where it began, and the closing
  // step then adds no visible edge.
  closed.push_back(outline.front());
  smoothThrough(cr, closed);
  cairo_close_path(cr);
  setLinear(cr, {0, top}, {0, bottom}, {{0, colour.lighter(0.25)}, {0.5, colour}, {1, colour.darker(0.35)}});
  cairo_fill(cr);
  // A lit crest along the top.
  std::vector<Point> crest;
  for (const auto& point : outline) {
    // Collects the points in the upper 45 % of the rock and lowers them by 6, so the light lies on
    // the stone and not on its edge. For an outline from 640 to 980 the limit is 793, and points
    // at 780, 700, 660, 640 and 700 qualify. The outline should run over the top in one go,
    // because these points are joined in the order given.
    if (point.y < top + (bottom - top) * 0.45) crest.push_back({point.x, point.y + 6});
  }
  // A single point would not make a line.
  if (crest.size() >= 2) {
    smoothThrough(cr, crest);
    strokePath(cr, palette::white.withAlpha(0.3), 6);
  }
}

void foam(cairo_t* cr, double x, double y, double width, std::uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < 9; ++i) {
    const double radius = dice.between(10, 22);
    // Nine overlapping circles make up one path and are filled once, which gives a single patch of
    // even opacity.
    circlePath(cr, x + dice.between(-width / 2, width / 2), y + dice.between(-12, 8), radius);
  }
  fillPath(cr, palette::white.withAlpha(0.9));
  for (int i = 0; i < 6; ++i) {
    // Small drops thrown 20 to 50 units above the foam.
    circlePath(cr, x + dice.between(-width / 2, width / 2), y - dice.between(20, 50), dice.between(4, 8));
  }
  fillPath(cr, palette::white.withAlpha(0.8));
}

void lighthouse(cairo_t* cr, double x, double foot, double top) {
  // Half widths: the tower narrows from 160 at the foot to 100 at the gallery.
  const double bottomHalf = 80, topHalf = 50;
  const auto tower = [&](cairo_t* target) {
    cairo_move_to(target, x - bottomHalf, foot);
    cairo_line_to(target, x - topHalf, top);
    cairo_line_to(target, x + topHalf, top);
    cairo_line_to(target, x + bottomHalf, foot);
    cairo_close_path(target);
  };
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    tower(shadowCr);
    cairo_fill(shadowCr);
  }, 8, 8, 0.3);
  cairo_save(cr);
  tower(cr);
  cairo_clip(cr);
  constexpr int bands = 6;
  const double bandHeight = (foot - top) / bands;
  for (int band = 0; band < bands; ++band) {
    // The bands are full-width rectangles that the clip tapers. Each is one unit taller than its
    // share, and the next one covers that unit, so no thin line appears between them. A tower from
    // 260 to 700 has six bands of about 73, with red at the top.
    cairo_rectangle(cr, x - bottomHalf, top + band * bandHeight, 2 * bottomHalf, bandHeight + 1);
    fillPath(cr, band % 2 == 0 ? palette::hardRed : palette::white);
  }
  cairo_rectangle(cr, x - bottomHalf, top, 2 * bottomHalf, foot - top);
  setHorizontalGradient(cr, x - bottomHalf, x + bottomHalf, palette::white.withAlpha(0.25),
                        palette::neutralDark.withAlpha(0.35));
  cairo_fill(cr);
  cairo_restore(cr);
  // A door and two small windows.
  cairo_new_sub_path(cr);
  // The arch starts 70 above the foot with half the door's width as its radius, so the door is 92
  // tall.
  cairo_arc(cr, x, foot - 70, 22, kPi, 2 * kPi);
  cairo_line_to(cr, x + 22, foot);
  cairo_line_to(cr, x - 22, foot);
  cairo_close_path(cr);
  fillPath(cr, Colour::rgb(90, 60, 50));
  for (const double y : {top + (foot - top) * 0.3, top + (foot - top) * 0.6}) {
    roundedRectPath(cr, {x - 12, y, 24, 34}, 10);
    fillPath(cr, Colour::rgb(60, 80, 120));
  }

  // The gallery, the lantern and its dome.
  roundedRectPath(cr, {x - topHalf - 22, top - 16, 2 * topHalf + 44, 20}, 6);
  fillPath(cr, Colour::rgb(60, 64, 80));
  // Ten posts, 14 apart, within the width of the platform. They are stroked together with the
  // handrail that is laid next.
  for (double rail = x - topHalf - 16; rail <= x + topHalf + 16; rail += 14) {
    cairo_move_to(cr, rail, top - 16);
    cairo_line_to(cr, rail, top - 44);
  }
  cairo_move_to(cr, x - topHalf - 20, top - 44);
  cairo_line_to(cr, x + topHalf + 20, top - 44);
  strokePath(cr, Colour::rgb(60, 64, 80), 4);
  // The lantern stands on the platform, whose upper edge is also 16 above `top`. Its glow is
  // painted before it, so that the light surrounds the housing.
  const Box lantern{x - 36, top - 100, 72, 84};
  radialGlow(cr, lantern.centreX(), lantern.centreY(), 120, Colour::rgb(255, 240, 160).withAlpha(0.85));
  roundedRectPath(cr, lantern, 8);
  setVerticalGradient(cr, lantern.y, lantern.bottom(), Colour::rgb(255, 252, 220), Colour::rgb(255, 210, 90));
  cairo_fill(cr);
  for (const double bar : {lantern.x + 24, lantern.x + 48}) {
    cairo_move_to(cr, bar, lantern.y);
    cairo_line_to(cr, bar, lantern.bottom());
  }
  strokePath(cr, Colour::rgb(60, 64, 80), 4);
  // The dome overhangs the lantern by 10 on each side and overlaps its upper edge by 2.
  cairo_move_to(cr, lantern.x - 10, lantern.y + 2);
  cairo_curve_to(cr, lantern.x - 6, lantern.y - 50, lantern.right() + 6, lantern.y - 50, lantern.right() + 10,
                 lantern.y + 2);
  cairo_close_path(cr);
  setHorizontalGradient(cr, lantern.x - 10, lantern.right() + 10, palette::hardRed.lighter(0.2),
                        palette::hardRed.darker(0.3));
  cairo_fill(cr);
  circlePath(cr, x, lantern.y - 42, 9);
  fillPath(cr, Colour::rgb(60, 64, 80));
}

void drawLighthouse(cairo_t* cr) {
  constexpr double horizon = 600;
  paintBand(cr, 0, horizon + 10,
            {{0, Colour::rgb(80, 164, 234)}, {0.7, Colour::rgb(170, 216, 246)}, {1, Colour::rgb(220, 240, 250)}});
  sun(cr, 120, 110, 50, Colour::rgb(255, 236, 140), Colour::rgb(255, 190, 70), 10);
  cloud(cr, 360, 150, 230);
  cloud(cr, 880, 120, 170);
  cloud(cr, 250, 420, 200);
  cloud(cr, 900, 420, 150);
  cloud(cr, 420, 300, 130);
  // The beams sweeping out from the lantern.
  const Point lamp{660, 188};
  // The beams start at a lamp position written out here, which has to lie within the lantern of
  // the tower drawn further down. That tower stands at x 660 with its top at 260, and its lantern
  // spans 160 to 244. Being painted early, the beams have their roots hidden by it.
  for (const double direction : {-1.0, 1.0}) {
    cairo_move_to(cr, lamp.x, lamp.y - 10);
    cairo_line_to(cr, lamp.x + direction * 700, lamp.y - 120);
    cairo_line_to(cr, lamp.x + direction * 700, lamp.y + 60);
    cairo_line_to(cr, lamp.x, lamp.y + 10);
    cairo_close_path(cr);
    // The light has faded out 620 units from the lamp, before the wedge itself ends at 700, so its
    // far edge cannot be seen.
    setLinear(cr, lamp, {lamp.x + direction * 620, lamp.y},
              {{0, Colour::rgb(255, 246, 170).withAlpha(0.75)}, {1, Colour::rgb(255, 246, 170).withAlpha(0)}});
    cairo_fill(cr);
  }
  for (const auto& [x, y, span] : {std::array{470.0, 300.0, 44.0}, std::array{520.0, 330.0, 32.0},
                                   std::array{260.0, 240.0, 36.0}, std::array{800.0, 320.0, 40.0},
                                   std::array{90.0, 300.0, 30.0}, std::array{500.0, 460.0, 36.0},
                                   std::array{440.0, 500.0, 28.0}}) {
    bird(cr, x, y, span, palette::neutralDark.withAlpha(0.7));
  }

  paintBand(cr, horizon, kSize,
            {{0, Colour::rgb(70, 170, 214)}, {0.5, Colour::rgb(30, 120, 180)}, {1, Colour::rgb(20, 80, 150)}});
  // Rows of waves, crested with foam, larger towards the front.
  for (int row = 0; row < 9; ++row) {
    // The square widens the distance between rows towards the viewer, 19, 29, 39 and so on, while
    // amplitude, wavelength and line thickness grow too. A different phase for each row keeps the
    // crests from forming columns.
    const double y = horizon + 24 + row * row * 5.0 + row * 14;
    const double amplitude = 3 + row * 1.6, wavelength = 80 + row * 22;
    wavePath(cr, -20, kSize + 20, y, amplitude, wavelength, row * 1.7);
    strokePath(cr, palette::white.withAlpha(0.35 + row * 0.05), 2 + row * 0.8);
  }
  // A headland across the bay, with a cottage and its trees.
  fillLand(cr, {{-10, horizon + 4}, {70, 500}, {190, 470}, {320, 530}, {430, horizon + 4}}, Colour::rgb(120, 180, 100),
           Colour::rgb(80, 140, 90), horizon + 6);
  // House and trees are set into the headland with their feet below its crest, so they stand on
  // the slope and not on the edge.
  cottageSmall(cr, 150, 500, 56, palette::hardRed);
  roundTree(cr, 70, 520, 60, Colour::rgb(60, 140, 70));
  roundTree(cr, 240, 510, 70, Colour::rgb(70, 150, 70));
  pine(cr, 300, 540, 70, Colour::rgb(50, 120, 70));
  for (const auto& [x, y] : {std::array{100.0, 560.0}, std::array{200.0, 575.0}, std::array{330.0, 565.0}}) {
    flower(cr, x, y, 8, palette::gold, palette::white);
  }
  // A kite flown from the headland, and a balloon drifting over the bay.
  cairo_move_to(cr, 190, 480);
  // The string ends at (110, 330), beneath the kite's middle at (110, 300). It is painted first
  // and the kite covers its end.
  cairo_curve_to(cr, 160, 420, 140, 380, 110, 330);
  strokePath(cr, palette::neutralDark.withAlpha(0.5), 2);
  rotatedAround(cr, 110, 300, 18, [&] {
    const std::array<Colour, 4> quarters{palette::hardRed, palette::gold, palette::easyBlue, palette::mediumGreen};
    const std::array<Point, 4> corners{{{0, -40}, {30, 0}, {0, 50}, {-30, 0}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      cairo_move_to(cr, 0, 0);
      // Each quarter is a triangle of the centre and two neighbouring corners; the remainder leads
      // from the last corner back to the first. Corners and colours are matched by index.
      cairo_line_to(cr, corners[i].x, corners[i].y);
      cairo_line_to(cr, corners[(i + 1) % 4].x, corners[(i + 1) % 4].y);
      cairo_close_path(cr);
      fillPath(cr, quarters[i]);
    }
    cairo_move_to(cr, 0, 50);
    cairo_curve_to(cr, -20, 80, 20, 100, 0, 130);
    strokePath(cr, palette::neutralDark.withAlpha(0.5), 2);
    for (const double y : {78.0, 104.0}) {
      // The four points cross over in the middle, so one path gives the two wings of a bow.
      cairo_move_to(cr, -9, y - 5);
      cairo_line_to(cr, 9, y + 5);
      cairo_line_to(cr, 9, y - 5);
      cairo_line_to(cr, -9, y + 5);
      cairo_close_path(cr);
      fillPath(cr, palette::veryHardPink);
    }
  });
  balloon(cr, 480, 400, 38, palette::veryHardPink, palette::white);
  sailboat(cr, 200, 660, 120, palette::gold.darker(0.2), palette::white, palette::easyBlue);
  sailboat(cr, 420, 622, 60, palette::hardRed, palette::white, palette::hardRed);

  // The rocks, the keeper's house and the tower.
  rock(cr, {{440, 980}, {470, 780}, {560, 700}, {700, 660}, {860, 640}, {990, 700}, {990, 980}},
       Colour::rgb(130, 120, 116));
  // The house and the tower are painted after the rock at the back, to stand on it, and before the
  // ones in front. Several outlines reach to 980 or 990, beyond the frame, so their lower edges
  // are not seen.
  cottageSmall(cr, 840, 680, 110, palette::easyBlue);
  lighthouse(cr, 660, 700, 260);
  rock(cr, {{520, 980}, {540, 850}, {640, 780}, {760, 790}, {840, 880}, {880, 980}}, Colour::rgb(110, 100, 100));
  rock(cr, {{780, 980}, {800, 870}, {900, 820}, {990, 850}, {990, 980}}, Colour::rgb(150, 136, 126));
  rock(cr, {{60, 930}, {100, 860}, {200, 840}, {280, 880}, {300, 940}}, Colour::rgb(120, 112, 110));
  // Moss on the rocks.
  for (const auto& [x, y, width] : {std::array{600.0, 720.0, 60.0}, std::array{900.0, 660.0, 50.0},
                                    std::array{680.0, 800.0, 50.0}, std::array{170.0, 852.0, 40.0}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Patches three times as wide as they are tall, lying flat on the stone.
    cairo_scale(cr, width / 2, width / 6);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    fillPath(cr, Colour::rgb(110, 170, 90).withAlpha(0.8));
  }
  // Cracks and barnacles, so that no stretch of the rock is bare.
  for (const auto& crack : {std::vector<Point>{{560, 740}, {600, 770}, {590, 820}, {620, 860}},
                            std::vector<Point>{{760, 700}, {740, 740}, {770, 770}},
                            std::vector<Point>{{900, 720}, {930, 760}, {920, 800}},
                            std::vector<Point>{{650, 880}, {700, 910}, {690, 960}},
                            std::vector<Point>{{480, 860}, {510, 900}}}) {
    // Each crack is smoothed through a few points of its own. They are placed by hand on the rocks
    // and do not follow if an outline is changed.
    smoothThrough(cr, crack);
    strokePath(cr, Colour::rgb(70, 64, 64).withAlpha(0.6), 4);
  }
  Dice barnacles(8);
  for (int i = 0; i < 40; ++i) {
    const double x = barnacles.between(500, 950), y = barnacles.between(820, 950);
    circlePath(cr, x, y, barnacles.between(3, 7));
    fillPath(cr, Colour::rgb(220, 214, 200).withAlpha(0.8));
  }
  starfish(cr, 730, 860, 30, 20, Colour::rgb(250, 120, 80));
  starfish(cr, 960 - 60, 930, 22, -10, Colour::rgb(240, 90, 140));
  // Each patch of foam has its own seed; with the same one they would all have the same shape,
  // just moved and stretched.
  foam(cr, 470, 900, 90, 2);
  foam(cr, 520, 780, 70, 3);
  foam(cr, 300, 940, 80, 4);
  foam(cr, 60, 940, 70, 5);
  drawEmoji(cr, "🦭", Box::centredAt(190, 820, 110, 110));
  drawEmoji(cr, "🦀", Box::centredAt(870, 860, 60, 60));
}

// --- 10: the farm with the red barn ---

void barn(cairo_t* cr, double left, double foot, double width, double height) {
  // The walls take up the lower 55 % of the height and the roof the rest. For a barn 380 tall
  // standing at 650 the eaves are at 441 and the ridge is at 270.
  const double right = left + width, eaves = foot - height * 0.55;
  const double centre = left + width / 2;
  const auto roof = [&](cairo_t* target) {
    // A roof with a break in each slope: steep from the eaves to 0.86 of the height, then flat up
    // to the ridge. It overhangs the walls by 18 on each side.
    cairo_move_to(target, left - 18, eaves);
    cairo_line_to(target, left + width * 0.14, foot - height * 0.86);
    cairo_line_to(target, centre, foot - height);
    cairo_line_to(target, right - width * 0.14, foot - height * 0.86);
    cairo_line_to(target, right + 18, eaves);
    cairo_close_path(target);
  };
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    roof(shadowCr);
    cairo_rectangle(shadowCr, left, eaves, width, foot - eaves);
    cairo_fill(shadowCr);
  }, 8, 8, 0.3);
  // The wall starts 4 above the eaves, and the roof painted later covers that strip, so the two
  // join without a gap.
  cairo_rectangle(cr, left, eaves - 4, width, foot - eaves + 4);
  setHorizontalGradient(cr, left, right, Colour::rgb(220, 64, 50), Colour::rgb(160, 40, 36));
  cairo_fill(cr);
  // Boards.
  for (double x = left + 22; x < right; x += 22) {
    cairo_move_to(cr, x, eaves);
    cairo_line_to(cr, x, foot);
  }
  strokePath(cr, Colour::rgb(130, 30, 30).withAlpha(0.45), 3);
  roof(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setVerticalGradient(cr, foot - height, eaves, Colour::rgb(110, 60, 60), Colour::rgb(70, 40, 44));
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // The front gable, white trimmed, with the hay loft.
  cairo_move_to(cr, left + width * 0.2, eaves);
  cairo_line_to(cr, left + width * 0.26, foot - height * 0.8);
  cairo_line_to(cr, centre, foot - height * 0.92);
  cairo_line_to(cr, right - width * 0.26, foot - height * 0.8);
  cairo_line_to(cr, right - width * 0.2, eaves);
  cairo_close_path(cr);
  setHorizontalGradient(cr, left, right, Colour::rgb(230, 74, 58), Colour::rgb(180, 50, 40));
  cairo_fill_preserve(cr);
  strokePath(cr, palette::white, 8);
  const Box loft = Box::centredAt(centre, foot - height * 0.7, width * 0.2, height * 0.16);
  roundedRectPath(cr, loft, 6);
  fillPath(cr, Colour::rgb(70, 40, 30));
  for (double x = loft.x + 8; x < loft.right() - 4; x += 10) {
    cairo_move_to(cr, x, loft.bottom());
    // Slanting stalks along the bottom of the loft. They are drawn before its white frame, which
    // covers their lower ends.
    cairo_line_to(cr, x + 4, loft.bottom() - 16);
  }
  strokePath(cr, palette::gold, 4);
  roundedRectPath(cr, loft, 6);
  strokePath(cr, palette::white, 6);
  // The big doors with their white crosses.
  const Box doors{centre - width * 0.22, foot - height * 0.42, width * 0.44, height * 0.42};
  for (const Box& door : {Box{doors.x, doors.y, doors.width / 2, doors.height},
                          Box{doors.centreX(), doors.y, doors.width / 2, doors.height}}) {
    cairo_rectangle(cr, door.x, door.y, door.width, door.height);
    fillPath(cr, Colour::rgb(190, 50, 40));
    // Frame and both diagonals are one path with a single stroke, 4 units inside the door so that
    // the line stays mostly on it.
    cairo_rectangle(cr, door.x + 4, door.y + 4, door.width - 8, door.height - 8);
    cairo_move_to(cr, door.x + 4, door.y + 4);
    cairo_line_to(cr, door.right() - 4, door.bottom() - 4);
    cairo_move_to(cr, door.right() - 4, door.y + 4);
    cairo_line_to(cr, door.x + 4, door.bottom() - 4);
    strokePath(cr, palette::white, 7);
  }
  // The right window subtracts its own width of 40, which makes both stand equally far from their
  // corner.
  for (const double x : {left + width * 0.1, right - width * 0.1 - 40}) {
    const Box pane{x, eaves + 24, 40, 40};
    roundedRectPath(cr, pane, 4);
    fillPath(cr, Colour::rgb(255, 236, 170));
    roundedRectPath(cr, pane, 4);
    strokePath(cr, palette::white, 6);
  }
}

void silo(cairo_t* cr, double x, double foot, double width, double height) {
  const Box body{x - width / 2, foot - height, width, height};
  cairo_rectangle(cr, body.x, body.y, body.width, body.height);
  setHorizontalGradient(cr, body.x, body.right(), Colour::rgb(210, 220, 236), Colour::rgb(130, 146, 176));
  cairo_fill(cr);
  // Seams every 36 units, beginning 30 below the top, as rings around the cylinder.
  for (double y = body.y + 30; y < foot; y += 36) {
    cairo_move_to(cr, body.x, y);
    cairo_line_to(cr, body.right(), y);
  }
  strokePath(cr, Colour::rgb(110, 124, 150).withAlpha(0.6), 3);
  cairo_new_sub_path(cr);
  // The dome has half the silo's width as its radius and adds to the height: a silo 90 wide and
  // 330 tall standing at 640 ends at 265.
  cairo_arc(cr, x, body.y, width / 2, kPi, 2 * kPi);
  cairo_close_path(cr);
  setHorizontalGradient(cr, body.x, body.right(), palette::hardRed.lighter(0.2), palette::hardRed.darker(0.3));
  cairo_fill(cr);
}

void haybale(cairo_t* cr, double x, double y, double radius) {
  softDropShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, x, y, radius);
    cairo_fill(shadowCr);
  }, 6, 5, 0.3);
  circlePath(cr, x, y, radius);
  setRadial(cr, {x - radius * 0.3, y - radius * 0.3}, radius * 1.3,
            {{0, Colour::rgb(255, 230, 140)}, {1, Colour::rgb(210, 160, 60)}});
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  // A spiral of three turns, since 6 pi is three full circles. The distance from the centre grows
  // evenly to 0.85 radii, so the coil stays inside the bale; steps of 0.2 radians keep it looking
  // round.
  for (double turn = 0; turn < 6 * kPi; turn += 0.2) {
    const double reach = radius * 0.85 * turn / (6 * kPi);
    cairo_line_to(cr, x + reach * std::cos(turn), y + reach * std::sin(turn));
  }
  strokePath(cr, Colour::rgb(190, 140, 50).withAlpha(0.7), 3);
}

void pumpkin(cairo_t* cr, double x, double y, double radius) {
  // The middle lobe is last in the list and therefore lies in front of the two at the sides.
  for (const double dx : {-0.45, 0.45, 0.0}) {
    cairo_save(cr);
    cairo_translate(cr, x + dx * radius, y);
    cairo_scale(cr, radius * 0.6, radius * 0.8);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    setRadial(cr, {x + dx * radius - radius * 0.2, y - radius * 0.3}, radius,
              {{0, Colour::rgb(255, 180, 70)}, {1, Colour::rgb(220, 110, 30)}});
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, y - radius * 0.7);
  cairo_line_to(cr, x + radius * 0.12, y - radius * 1.05);
  strokePath(cr, Colour::rgb(90, 130, 50), radius * 0.16);
}

void windmill(cairo_t* cr, double x, double foot, double height) {
  cairo_move_to(cr, x - height * 0.14, foot);
  cairo_line_to(cr, x - height * 0.07, foot - height * 0.7);
  cairo_line_to(cr, x + height * 0.07, foot - height * 0.7);
  cairo_line_to(cr, x + height * 0.14, foot);
  cairo_close_path(cr);
  setHorizontalGradient(cr, x - height * 0.14, x + height * 0.14, palette::white, Colour::rgb(200, 196, 190));
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, foot - height * 0.7, height * 0.09, kPi, 2 * kPi);
  cairo_close_path(cr);
  fillPath(cr, palette::hardRed.darker(0.1));
  roundedRectPath(cr, {x - height * 0.035, foot - height * 0.16, height * 0.07, height * 0.16}, height * 0.03);
  fillPath(cr, Colour::rgb(120, 80, 50));
  // The sails turn about a point slightly above the tower's upper edge, in front of the cap. Their
  // tips reach 0.72 + 0.42 = 1.14 heights above the ground when they point up.
  const Point hub{x, foot - height * 0.72};
  for (int blade = 0; blade < 4; ++blade) {
    rotatedAround(cr, hub.x, hub.y, 20 + blade * 90, [&] {
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 0, -height * 0.42);
      strokePath(cr, Colour::rgb(130, 90, 60), height * 0.025);
      // The cloth lies on one side of the arm alone and starts 0.12 of the height away from the
      // hub. As all four are turned copies, it is on the same side of each, as on a real mill.
      const Box sail{height * 0.01, -height * 0.42, height * 0.1, height * 0.3};
      cairo_rectangle(cr, sail.x, sail.y, sail.width, sail.height);
      fillPath(cr, Colour::rgb(250, 244, 230));
      // Three battens at the quarters of the sail. The margin of 2 makes sure that rounding does
      // not let a fourth one through at the lower edge.
      for (double y = sail.y + sail.height / 4; y < sail.bottom() - 2; y += sail.height / 4) {
        cairo_move_to(cr, sail.x, y);
        cairo_line_to(cr, sail.right(), y);
      }
      strokePath(cr, Colour::rgb(190, 170, 150), 2);
    });
  }
  circlePath(cr, hub.x, hub.y, height * 0.035);
  fillPath(cr, Colour::rgb(90, 60, 40));
}

void drawFarm(cairo_t* cr) {
  paintBand(cr, 0, 560, {{0, Colour::rgb(96, 182, 240)}, {1, Colour::rgb(214, 238, 250)}});
  sun(cr, 830, 110, 58, Colour::rgb(255, 232, 110), Colour::rgb(255, 180, 60), 12);
  cloud(cr, 170, 120, 220);
  cloud(cr, 530, 170, 170);
  cloud(cr, 380, 330, 120);
  bird(cr, 640, 80, 34, palette::neutralDark.withAlpha(0.6));
  bird(cr, 680, 104, 26, palette::neutralDark.withAlpha(0.6));
  const std::vector<Point> hills{{0, 470}, {200, 420}, {460, 460}, {720, 400}, {960, 450}};
  // The fields end at 700 and the meadow painted after them begins between 580 and 610, so the
  // lower edge of the fields is covered.
  fields(cr, hills, 700, 12,
         {Colour::rgb(150, 204, 96), Colour::rgb(230, 206, 100), Colour::rgb(110, 176, 80), Colour::rgb(200, 220, 120)},
         33);
  roundTree(cr, 640, 470, 70, Colour::rgb(70, 150, 70));
  windmill(cr, 80, 500, 230);
  fillLand(cr, {{0, 600}, {300, 580}, {620, 610}, {960, 586}}, Colour::rgb(130, 200, 90), Colour::rgb(80, 160, 60));

  // The silo is painted before the barn, which is thus nearer to the viewer should the two be
  // moved closer together.
  silo(cr, 560, 640, 90, 330);
  barn(cr, 170, 650, 320, 380);
  roundTree(cr, 820, 660, 280, Colour::rgb(70, 160, 60));
  for (const auto& [x, y] : {std::array{760.0, 400.0}, std::array{840.0, 360.0}, std::array{900.0, 440.0},
                             std::array{790.0, 480.0}, std::array{880.0, 520.0}, std::array{720.0, 470.0}}) {
    // As on the cottage's tree, the apples have fixed positions within the crown and do not move
    // with the tree.
    circlePath(cr, x, y, 12);
    setRadial(cr, {x - 3, y - 3}, 13, {{0, palette::hardRed.lighter(0.4)}, {1, palette::hardRed}});
    cairo_fill(cr);
  }

  // The pig is drawn before the fence and so looks out from behind it. The tractor and the other
  // animals come at the very end and are in front.
  drawEmoji(cr, "🐖", Box::centredAt(100, 640, 90, 90));
  // A wooden fence, then the crop rows running towards us.
  const Colour wood = Colour::rgb(170, 120, 76);
  for (double x = 10; x < kSize; x += 80) {
    // Posts every 80 units; the two rails are painted after them and run across their front.
    roundedRectPath(cr, {x, 650, 16, 80}, 4);
    fillPath(cr, wood.darker(0.1));
  }
  for (const double y : {668.0, 700.0}) {
    roundedRectPath(cr, {-10, y, kSize + 20, 12}, 5);
    setVerticalGradient(cr, y, y + 12, wood.lighter(0.2), wood.darker(0.15));
    cairo_fill(cr);
  }
  cairo_save(cr);
  // The ploughed field: the left part of the ground below the fence, with a curved right edge. It
  // becomes the clip for furrows and plants, which can then run past its borders.
  cairo_move_to(cr, 0, 730);
  cairo_line_to(cr, 520, 730);
  cairo_curve_to(cr, 470, 800, 420, 880, 400, kSize);
  cairo_line_to(cr, 0, kSize);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (int row = -4; row < 8; ++row) {
    // The furrows fan out towards the viewer: 30 apart and 14 wide at the fence, 110 apart and 50
    // wide at the bottom. The rows from -4 to 7 start between 120 and 450, and the outermost ones
    // leave the field, where the clip ends them.
    cairo_move_to(cr, 240 + row * 30, 730);
    cairo_line_to(cr, 240 + row * 110, kSize + 10);
    cairo_line_to(cr, 240 + row * 110 + 50, kSize + 10);
    cairo_line_to(cr, 240 + row * 30 + 14, 730);
    cairo_close_path(cr);
    fillPath(cr, Colour::rgb(150, 100, 60));
  }
  Dice crops(3);
  for (int row = -4; row < 8; ++row) {
    for (double t = 0.1; t < 1; t += 0.16) {
      // Follows the middle of a furrow. At the fence that is 7 to the right of its left edge, at
      // the bottom 25; the difference of 18 and the spread of 80 for each row are added in
      // proportion to `t`. For row 0 the plants wander from 247 towards 265.
      const double x = 240 + row * 30 + 7 + (row * 80 + 18) * t;
      const double y = 730 + (kSize - 730) * t;
      // Six plants in each row, from `t` 0.1 to 0.9, growing from a radius of 7.4 to one of 18.6
      // as they come closer.
      circlePath(cr, x, y, 6 + 14 * t);
      fillPath(cr, Colour::rgb(90, 170, 60).mixedWith(Colour::rgb(150, 210, 90), crops.next()));
    }
  }
  cairo_restore(cr);
  haybale(cr, 640, 790, 50);
  haybale(cr, 740, 770, 40);
  pumpkin(cr, 520, 920, 34);
  pumpkin(cr, 930, 930, 28);
  meadow(cr, {480, 820, 480, 140}, 40, 19, Colour::rgb(50, 120, 50),
         {palette::white, palette::gold, palette::veryHardPink.lighter(0.3)});
  drawEmoji(cr, "🚜", Box::centredAt(390, 700, 120, 120));
  drawEmoji(cr, "🐄", Box::centredAt(650, 890, 120, 120));
  drawEmoji(cr, "🐑", Box::centredAt(850, 780, 90, 90));
  drawEmoji(cr, "🐔", Box::centredAt(880, 890, 70, 70));
}
}  // namespace

}  // namespace artgen::sliding

namespace artgen::sliding {

std::vector<Picture> scenePictures() {
  // The position in this array becomes the number in the picture's name, so a new scene belongs at
  // the end; putting it elsewhere would rename the ones after it. The size has to match the number
  // of entries: too many would not compile, too few would leave null pointers in the list.
  const std::array<void (*)(cairo_t*), 10> scenes{drawBeach,        drawBalloons, drawCottage,   drawSunset,
                                                  drawMountainLake, drawReef,     drawNightCity, drawSpace,
                                                  drawLighthouse,   drawFarm};
  std::vector<Picture> pictures;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    // The names count from 1, giving sliding_picture_1 to sliding_picture_10. The entry stores the
    // function itself, and the drawing is left to whoever uses the list.
    pictures.push_back({"sliding_picture_" + std::to_string(i + 1), kSceneSize, kSceneSize, scenes[i]});
  }
  return pictures;
}

}  // namespace artgen::sliding
