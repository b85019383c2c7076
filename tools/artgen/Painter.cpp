/*
 * Wraps cairo and Pango in the drawing steps that the picture code is made of: paths, gradients,
 * shadows, buttons, stars, backgrounds and text that shrinks to fit. Path helpers only add to the
 * current path, and a later fill or stroke uses it up. Shadows go through softShadow, which
 * repaints a shape into an alpha mask, blurs it and lays it down in one colour, so a shadow has to
 * be drawn before the shape it belongs to. Text is measured by place, sized by fittedTextSize and
 * then painted from its outlines.
 */
#include "Painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

#include "Blur.h"
#include "CairoHandles.h"

namespace artgen {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

void addStop(cairo_pattern_t* pattern, double offset, const Colour& colour) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue, colour.alpha);
}

void setTwoStopGradient(cairo_t* cr, Pattern pattern, const Colour& from, const Colour& to) {
  addStop(pattern.get(), 0, from);
  addStop(pattern.get(), 1, to);
  // The context takes its own reference to the pattern, so the gradient stays in use after the
  // handle here lets go.
  cairo_set_source(cr, pattern.get());
}

// Unhinted outlines and unrounded positions, so that text measures in
// proportion to its size and looks the same at every scale.
Layout makeLayout(cairo_t* cr, std::string_view text, const char* font, double size) {
  Layout layout(pango_cairo_create_layout(cr));
  // Borrowed from the layout, so it is not wrapped in an owning handle.
  PangoContext* context = pango_layout_get_context(layout.get());
  FontOptions options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, FALSE);
  // The layout has to be told that its context was altered, or it could go on using measurements
  // made with the earlier options.
  pango_layout_context_changed(layout.get());

  FontDescription description(pango_font_description_from_string(font));
  // An absolute size is in drawing units and does not depend on a screen resolution. Pango counts
  // in fractions of PANGO_SCALE.
  pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), description.get());
  // The length is passed in bytes because a string_view need not end in a zero.
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  return layout;
}

struct Placement {
  double x, y;         // where the layout's origin goes
  double overflow;     // how many times too big for the box; at most 1 when it fits
};

// Centres the logical line vertically rather than the ink, so that labels
// with and without accents sit at the same height.
Placement place(PangoLayout* layout, const Box& box, const TextStyle& style) {
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  // The ink box covers the visible marks, while the logical box depends on the font's line height.
  // Pango gives both relative to the layout's origin.
  const double inkLeft = double(ink.x) / PANGO_SCALE;
  const double inkWidth = double(ink.width) / PANGO_SCALE;
  const double inkTop = double(ink.y) / PANGO_SCALE;
  const double inkBottom = inkTop + double(ink.height) / PANGO_SCALE;
  const double middle = double(logical.y + logical.height / 2) / PANGO_SCALE;
  const double edge = style.outlineWidth;

  const double neededWidth = inkWidth + 2 * edge;
  // The line's middle is pinned to the box's centre, so the side that sticks out further decides.
  // With ink 24 above and 15 below the middle and an outline of 3, half the box must hold 27. In a
  // box 60 tall that is an overflow of 0.9.
  const double neededHalfHeight = std::max(middle - inkTop, inkBottom - middle) + edge;
  const double overflow = std::max(neededWidth / box.width, neededHalfHeight / (box.height / 2));

  const double left = style.align == Align::centre ? box.centreX() - inkWidth / 2 : box.x + edge;
  // The ink rarely starts exactly at the origin, so its offset is taken off to put the visible
  // edge where it was asked for.
  return {left - inkLeft, box.centreY() - middle, overflow};
}

}  // namespace

void setSource(cairo_t* cr, const Colour& colour) {
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
}

void roundedRectPath(cairo_t* cr, const Box& box, double radius) {
  // Too large a radius turns into half the shorter side, and a negative one into 0, so callers can
  // subtract an inset without checking. The box itself must not have negative sides.
  const double r = std::clamp(radius, 0.0, std::min(box.width, box.height) / 2);
  // Starts a new figure without a line from the last point, yet keeps earlier figures, so that
  // several shapes can be filled together.
  cairo_new_sub_path(cr);
  cairo_arc(cr, box.right() - r, box.y + r, r, -90 * kDegree, 0);
  cairo_arc(cr, box.right() - r, box.bottom() - r, r, 0, 90 * kDegree);
  cairo_arc(cr, box.x + r, box.bottom() - r, r, 90 * kDegree, 180 * kDegree);
  cairo_arc(cr, box.x + r, box.y + r, r, 180 * kDegree, 270 * kDegree);
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double centreX, double centreY, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, centreX, centreY, radius, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double centreX, double centreY, double outerRadius, double innerRadius, int points) {
  cairo_new_sub_path(cr);
  // Outer and inner corners alternate, starting with a tip pointing straight up. Four points make
  // eight corners, 45 degrees apart.
  for (int i = 0; i < 2 * points; ++i) {
    const double radius = i % 2 == 0 ? outerRadius : innerRadius;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    cairo_line_to(cr, centreX + radius * std::cos(angle), centreY + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void setVerticalGradient(cairo_t* cr, double top, double bottom, const Colour& topColour, const Colour& bottomColour) {
  setTwoStopGradient(cr, Pattern(cairo_pattern_create_linear(0, top, 0, bottom)), topColour, bottomColour);
}

void setHorizontalGradient(cairo_t* cr, double left, double right, const Colour& leftColour,
                           const Colour& rightColour) {
  setTwoStopGradient(cr, Pattern(cairo_pattern_create_linear(left, 0, right, 0)), leftColour, rightColour);
}

// Draws only the shadow, not the shape. The mask covers the whole target pixel for pixel, so the
// target must be an image surface. Only the alpha of what paintShape draws counts; the colour
// comes from the shadow.
void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& paintShape, const Shadow& shadow) {
  cairo_surface_t* target = cairo_get_target(cr);
  const Surface mask = makeImageSurface(CAIRO_FORMAT_A8, cairo_image_surface_get_width(target),
                                        cairo_image_surface_get_height(target));
  {
    const Context maskCr = makeContext(mask.get());
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // The offset comes before the caller's matrix, so it is in target pixels and not turned or
    // scaled with the shape. A rotated shape still drops its shadow straight down.
    cairo_translate(maskCr.get(), shadow.offsetX, shadow.offsetY);
    cairo_transform(maskCr.get(), &matrix);
    paintShape(maskCr.get());
  }
  blurAlpha(mask.get(), shadow.blur);

  cairo_save(cr);
  // The mask is already in target pixels, so the caller's matrix must not apply a second time. The
  // caller's clip still does, which drawInnerShadow relies on.
  cairo_identity_matrix(cr);
  setSource(cr, shadow.colour);
  cairo_mask_surface(cr, mask.get(), 0, 0);
  cairo_restore(cr);
}

void drawShadowed(cairo_t* cr, const std::function<void()>& draw, const Shadow& shadow) {
  // Collecting the drawing in a group lets all its parts cast one joint shadow instead of shading
  // each other. The group also undoes changes that draw makes to the context's settings.
  cairo_push_group(cr);
  draw();
  const Pattern drawn(cairo_pop_group(cr));
  softShadow(cr, [&](cairo_t* shadowCr) {
    cairo_set_source(shadowCr, drawn.get());
    cairo_paint(shadowCr);
  }, shadow);
  cairo_set_source(cr, drawn.get());
  cairo_paint(cr);
}

// The shadow is cast inwards by a frame around the box, and the clip keeps only what falls inside.
// The frame must be wider than the blur and offset together, or its outer edge would thin the
// shadow.
void drawInnerShadow(cairo_t* cr, const Box& box, double radius, double surroundReach, const Shadow& shadow) {
  cairo_save(cr);
  roundedRectPath(cr, box, radius);
  cairo_clip(cr);
  softShadow(cr, [&](cairo_t* shadowCr) {
    const Box surround = box.inset(-surroundReach);
    // With this rule the area inside both figures counts as outside, which leaves the rounded hole
    // in the frame.
    cairo_set_fill_rule(shadowCr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(shadowCr, surround.x, surround.y, surround.width, surround.height);
    roundedRectPath(shadowCr, box, radius);
    cairo_fill(shadowCr);
  }, shadow);
  cairo_restore(cr);
}

void fillPath(cairo_t* cr, const Colour& colour) {
  setSource(cr, colour);
  cairo_fill(cr);
}

// Leaves the width and the round caps and joins set on the context for whatever is stroked next.
void strokePath(cairo_t* cr, const Colour& colour, double width) {
  setSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Erases what lies under the current path and uses the path up. Inside a group, as in
// drawShadowed, only the group's own content is erased.
void cutOut(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

void cutOutLine(cairo_t* cr, double width) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // The colour has no effect, since the operator clears whatever the source is.
  strokePath(cr, palette::white, width);
  cairo_restore(cr);
}

namespace {

Colour backgroundAt(const BackgroundLook& look, double x, double y, int width, int height) {
  // Runs from 0 at the top to 2 at the bottom, across three stops. At three quarters of the height
  // it is 1.5, which mixes the second and third stops equally.
  const double along = 2 * y / height;
  const int stop = along < 1 ? 0 : 1;
  Colour colour = look.stops[stop].mixedWith(look.stops[stop + 1], along - stop);
  for (const auto& light : look.lights) {
    const double dx = x - light.x * width, dy = y - light.y * height;
    // A light's position is a fraction of the width and height, but its radius is a fraction of
    // the width alone, so it stays round. Halfway out it still has (1 - 0.25) squared, about 56
    // percent of its strength.
    const double reach = std::sqrt(dx * dx + dy * dy) / (light.radius * width);
    // Squared twice, so that the light fades out without an edge.
    if (reach < 1) colour = colour.lighter(light.strength * (1 - reach * reach) * (1 - reach * reach));
  }
  return colour;
}

}  // namespace

void drawSoftBackground(cairo_t* cr, int width, int height, const BackgroundLook& look) {
  // Ordered dithering: a fixed 4 by 4 pattern of thresholds spreads the rounding, so that slow
  // gradients show no bands.
  constexpr std::array<std::array<int, 4>, 4> bayer{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
  const Surface image = makeImageSurface(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const Colour colour = backgroundAt(look, x + 0.5, y + 0.5, width, height);
      const double threshold = (bayer[y % 4][x % 4] + 0.5) / 16;
      // Adds the threshold and cuts off the fraction. A value of 100.3 becomes 101 in 5 of 16
      // pixels and 100 in the others. Full white gives at most 255.97, so a channel cannot spill
      // into its neighbour.
      const auto channel = [&](double value) { return static_cast<std::uint32_t>(value * 255 + threshold); };
      row[x] = channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
    }
  }
  // Cairo has to be told that the pixels were changed without it.
  cairo_surface_mark_dirty(image.get());
  cairo_set_source_surface(cr, image.get(), 0, 0);
  cairo_paint(cr);
}

void drawTileFace(cairo_t* cr, const Box& face, double radius, const TileLook& look) {
  roundedRectPath(cr, face, radius);
  setVerticalGradient(cr, face.y, face.bottom(), palette::white, look.bottom);
  cairo_fill_preserve(cr);
  // The path kept by the fill becomes the clip, so the shading rectangle follows the rounded
  // corners. The restore lifts the clip before the rim is drawn.
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, face.x, face.centreY(), face.width, face.height / 2);
  setVerticalGradient(cr, face.centreY(), face.bottom(), palette::neutralDark.withAlpha(0),
                      palette::neutralDark.withAlpha(look.shade));
  cairo_fill(cr);
  cairo_restore(cr);
  // A 2 px line on an outline moved in by 1 px lies wholly inside the face.
  roundedRectPath(cr, face.inset(1), radius - 1);
  setSource(cr, look.rim);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void radialGlow(cairo_t* cr, double centreX, double centreY, double radius, const Colour& colour) {
  const Pattern glow(cairo_pattern_create_radial(centreX, centreY, 0, centreX, centreY, radius));
  cairo_pattern_add_color_stop_rgba(glow.get(), 0, colour.red, colour.green, colour.blue, colour.alpha);
  // Only the alpha falls to 0 while the colour stays, so the glow fades without changing hue.
  cairo_pattern_add_color_stop_rgba(glow.get(), 1, colour.red, colour.green, colour.blue, 0);
  cairo_set_source(cr, glow.get());
  circlePath(cr, centreX, centreY, radius);
  cairo_fill(cr);
}

void glossyHighlight(cairo_t* cr, const Box& face, double radius) {
  // On a face 180 tall with a radius of 95 the inset is capped at 12, and the sides move in by
  // 28.5. With a radius of 20 the sides would move in by 12.
  const double inset = std::min(face.height * 0.07, 12.0);
  // On a pill the sheen's ends move in with the curve of the face.
  const double sideInset = std::max(inset, radius * 0.3);
  const Box gloss{face.x + sideInset, face.y + inset * 0.6, face.width - 2 * sideInset, face.height * 0.46};
  cairo_save(cr);
  roundedRectPath(cr, face.inset(inset * 0.5), radius - inset * 0.5);
  cairo_clip(cr);
  roundedRectPath(cr, gloss, radius - inset);
  setVerticalGradient(cr, gloss.y, gloss.bottom(), palette::white.withAlpha(0.5), palette::white.withAlpha(0.06));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The upper part of a button, without the strip that shows its thickness. The strip is 5.5 percent
// of the height, held between 4 and 10: a body of 90 loses 4.95, one of 190 loses 10. Labels and
// icons are centred on this box.
Box buttonFace(const Box& body) {
  const double edge = std::clamp(body.height * 0.055, 4.0, 10.0);
  return {body.x, body.y, body.width, body.height - edge};
}

void drawButton(cairo_t* cr, const Box& body, double radius, const Swatch& swatch) {
  softShadow(cr, [&](cairo_t* shadowCr) {
    roundedRectPath(shadowCr, body, radius);
    cairo_fill(shadowCr);
  }, {0, 5, 4, palette::neutralDark.withAlpha(0.4)});

  // The whole body is filled in the edge colour first. The shorter face then covers all but the
  // strip at the bottom.
  roundedRectPath(cr, body, radius);
  setSource(cr, swatch.edge);
  cairo_fill(cr);

  const Box face = buttonFace(body);
  roundedRectPath(cr, face, radius);
  setVerticalGradient(cr, face.y, face.bottom(), swatch.base.lighter(0.32), swatch.base);
  cairo_fill(cr);

  // A faint light line along the top edge reads as a bevel.
  roundedRectPath(cr, face.inset(1.5), radius - 1.5);
  setVerticalGradient(cr, face.y, face.centreY(), palette::white.withAlpha(0.45), palette::white.withAlpha(0));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  glossyHighlight(cr, face, radius);
}

void drawRoundFace(cairo_t* cr, double centreX, double centreY, double radius, double edge, const Swatch& swatch) {
  softShadow(cr, [&](cairo_t* shadowCr) {
    circlePath(shadowCr, centreX, centreY, radius);
    // Both discs run in the same direction, so under the default fill rule their overlap stays
    // filled and the shadow matches the joint outline.
    circlePath(shadowCr, centreX, centreY + edge, radius);
    cairo_fill(shadowCr);
  }, {0, 4, 4, palette::neutralDark.withAlpha(0.4)});
  circlePath(cr, centreX, centreY + edge, radius);
  fillPath(cr, swatch.edge);
  circlePath(cr, centreX, centreY, radius);
  setVerticalGradient(cr, centreY - radius, centreY + radius, swatch.base.lighter(0.32), swatch.base);
  cairo_fill(cr);
  circlePath(cr, centreX, centreY, radius - 1.5);
  setVerticalGradient(cr, centreY - radius, centreY, palette::white.withAlpha(0.45), palette::white.withAlpha(0));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  glossyHighlight(cr, Box::centredAt(centreX, centreY, 2 * radius, 2 * radius), radius);
}

void drawGoldStar(cairo_t* cr, const GoldStar& star) {
  const double x = star.centreX, y = star.centreY, outer = star.outerRadius, inner = star.innerRadius;
  const auto starOutline = [&](cairo_t* target) {
    starPath(target, x, y, outer, inner);
    cairo_set_line_join(target, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(target, star.rimWidth);
  };
  softShadow(cr, [&](cairo_t* shadowCr) {
    starOutline(shadowCr);
    cairo_stroke_preserve(shadowCr);
    cairo_fill(shadowCr);
  }, {0, 5, 4, palette::neutralDark.withAlpha(0.45)});
  starOutline(cr);
  setSource(cr, palette::gold.darker(0.22));
  // The fill that follows hides the inner half of this line, so only half of rimWidth shows around
  // the star.
  cairo_stroke_preserve(cr);
  setVerticalGradient(cr, y - outer, y + outer, palette::gold.lighter(0.45), palette::gold);
  cairo_fill(cr);
  cairo_save(cr);
  // The sheen is clipped to a smaller star, which keeps it off the rim, and its rectangle stops
  // just above the centre.
  starPath(cr, x, y, outer - star.sheenTipInset, inner - star.sheenNotchInset);
  cairo_clip(cr);
  cairo_rectangle(cr, x - outer, y - outer, 2 * outer, outer * 0.95);
  setVerticalGradient(cr, y - outer, y, palette::white.withAlpha(0.55), palette::white.withAlpha(0.1));
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawSparkle(cairo_t* cr, double centreX, double centreY, double radius) {
  starPath(cr, centreX, centreY, radius, radius * 0.3, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3);
  setSource(cr, palette::gold.darker(0.22));
  cairo_stroke_preserve(cr);
  fillPath(cr, palette::gold.lighter(0.6));
}

// Finds a size at which the text fits by measuring and shrinking, starting from largestSize and
// never going above it.
double fittedTextSize(cairo_t* cr, std::string_view text, const Box& box, const TextStyle& style) {
  constexpr double smallestReadable = 6;
  double size = style.largestSize;
  for (Placement placement = place(makeLayout(cr, text, style.font, size).get(), box, style); placement.overflow > 1;
       placement = place(makeLayout(cr, text, style.font, size).get(), box, style)) {
    // An overflow of 1.25 scales the size by 0.8. The outline does not shrink along, so one step
    // can fall just short: ink of 100 with an outline of 4 in a box 100 wide drops to 92.6 and
    // still needs 100.6. Taking off at least 1 percent each time brings it in.
    size *= std::min(0.99, 1 / placement.overflow);
    if (size < smallestReadable) throw std::runtime_error("text does not fit its box: \"" + std::string(text) + "\"");
  }
  return size;
}

double drawFittedText(cairo_t* cr, std::string_view text, const Box& box, const TextStyle& style) {
  const double size = fittedTextSize(cr, text, box, style);
  Layout layout = makeLayout(cr, text, style.font, size);
  const Placement placement = place(layout.get(), box, style);

  cairo_save(cr);
  // Saving the context does not save its path, so leftovers of the caller's path are dropped here
  // and do not come back.
  cairo_new_path(cr);
  cairo_move_to(cr, placement.x, placement.y);
  pango_cairo_layout_path(cr, layout.get());
  // The outlines are kept once and replayed for the shadow, the outline and the fill, so the three
  // match exactly.
  const Path outlines(cairo_copy_path(cr));
  cairo_new_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  if (style.shadowed) {
    softShadow(cr, [&](cairo_t* shadowCr) {
      cairo_append_path(shadowCr, outlines.get());
      cairo_set_line_width(shadowCr, 2 * style.outlineWidth);
      cairo_set_line_join(shadowCr, CAIRO_LINE_JOIN_ROUND);
      cairo_fill_preserve(shadowCr);
      cairo_stroke(shadowCr);
    }, style.shadow);
  }
  if (style.outlineWidth > 0) {
    cairo_append_path(cr, outlines.get());
    // Half of the stroke lies inside the letters and is covered by the fill afterwards, so the
    // line is twice as wide as the part that shows.
    cairo_set_line_width(cr, 2 * style.outlineWidth);
    setSource(cr, style.outline);
    cairo_stroke(cr);
  }
  cairo_append_path(cr, outlines.get());
  setSource(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
  return size;
}

// Returns the outlines with the layout's origin at (0, 0), the ink box and the logical width, all
// in drawing units. The current path of the context is lost.
TextOutline textOutline(cairo_t* cr, std::string_view text, const char* font, double size) {
  const Layout layout = makeLayout(cr, text, font, size);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  pango_cairo_layout_path(cr, layout.get());
  Path path(cairo_copy_path(cr));
  cairo_new_path(cr);
  cairo_restore(cr);
  const auto pixels = [](int units) { return double(units) / PANGO_SCALE; };
  return {std::move(path), {pixels(ink.x), pixels(ink.y), pixels(ink.width), pixels(ink.height)},
          pixels(logical.width)};
}

TextStyle buttonLabelStyle(const Swatch& swatch, double largestSize) {
  TextStyle style;
  style.largestSize = largestSize;
  style.fill = swatch.ink;
  style.outline = swatch.inkOutline;
  // Taken from the largest size, not the one finally fitted. At 90 the outline is 2.7 and the
  // shadow drops 3.6, while at 30 the lower limits of 1.5 and 2 apply.
  style.outlineWidth = std::max(1.5, largestSize * 0.03);
  style.shadowed = true;
  style.shadow = {0, std::max(2.0, largestSize * 0.04), 3, swatch.edge.darker(0.35).withAlpha(0.5)};
  return style;
}

void rotatedAround(cairo_t* cr, double centreX, double centreY, double degrees, const std::function<void()>& draw) {
  cairo_save(cr);
  // Moves the origin to the centre, so draw has to place its shapes around (0, 0). Positive angles
  // turn clockwise, as y grows downwards.
  cairo_translate(cr, centreX, centreY);
  cairo_rotate(cr, degrees * kDegree);
  draw();
  cairo_restore(cr);
}

}  // namespace artgen
