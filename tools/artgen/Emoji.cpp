#include "Emoji.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "CairoHandles.h"

namespace artgen {

namespace {

constexpr const char* kEmojiFont = "Noto Color Emoji";
// The font holds bitmaps of this one size only. Drawn at it, every pixel is
// the font's own; any other size would be resampled roughly by cairo.
constexpr double kNativeSize = 109;

struct Glyph {
  Surface image;
  Box ink;  // the painted part of the image
};

Box paintedPart(cairo_surface_t* image) {
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right == 0) return {};
  return {double(left), double(top), double(right - left), double(bottom - top)};
}

// Pango falls back on other fonts for what the emoji font lacks; their
// glyphs would come out flat and black, so every run must be the emoji font's.
bool setInTheEmojiFont(PangoLayout* layout) {
  for (GSList* run = pango_layout_get_line_readonly(layout, 0)->runs; run != nullptr; run = run->next) {
    PangoFont* font = static_cast<PangoGlyphItem*>(run->data)->item->analysis.font;
    const FontDescription description(pango_font_describe(font));
    if (std::string_view(pango_font_description_get_family(description.get())) != kEmojiFont) return false;
  }
  return true;
}

Glyph nativeGlyph(std::string_view emoji) {
  // A scratch context only to make the layout; its size is known afterwards.
  const Surface scratch = makeImageSurface(CAIRO_FORMAT_ARGB32, 1, 1);
  const Context scratchCr = makeContext(scratch.get());
  const Layout layout(pango_cairo_create_layout(scratchCr.get()));
  const FontDescription description(pango_font_description_from_string(kEmojiFont));
  pango_font_description_set_absolute_size(description.get(), kNativeSize * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_text(layout.get(), emoji.data(), static_cast<int>(emoji.size()));
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || !setInTheEmojiFont(layout.get())) {
    throw std::runtime_error("the emoji font has no \"" + std::string(emoji) + "\"");
  }

  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  Surface image = makeImageSurface(CAIRO_FORMAT_ARGB32, std::max(1, logical.width), std::max(1, logical.height));
  {
    const Context cr = makeContext(image.get());
    pango_cairo_update_layout(cr.get(), layout.get());
    cairo_move_to(cr.get(), -logical.x, -logical.y);
    pango_cairo_show_layout(cr.get(), layout.get());
    throwOnError(cairo_status(cr.get()), "drawing the emoji \"" + std::string(emoji) + "\"");
  }
  cairo_surface_flush(image.get());
  const Box ink = paintedPart(image.get());
  if (ink.width == 0) throw std::runtime_error("the emoji \"" + std::string(emoji) + "\" drew nothing");
  return {std::move(image), ink};
}

}  // namespace

void drawEmoji(cairo_t* cr, std::string_view emoji, const Box& box) {
  const Glyph glyph = nativeGlyph(emoji);
  const double scale = std::min(box.width / glyph.ink.width, box.height / glyph.ink.height);
  cairo_save(cr);
  cairo_translate(cr, box.centreX(), box.centreY());
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -glyph.ink.centreX(), -glyph.ink.centreY());
  cairo_set_source_surface(cr, glyph.image.get(), 0, 0);
  // The best filter keeps the scaled bitmap's edges crisp.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace artgen
