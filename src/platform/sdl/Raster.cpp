#include "platform/sdl/Raster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/TextFit.h"
#include "platform/ValidUtf8.h"

namespace platform::sdl {

namespace {

constexpr const char* kFontFamilies = "DejaVu Sans, WenQuanYi Micro Hei";

template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
void unrefObject(void* object) { g_object_unref(object); }

using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Cairo = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
using FontDescription = std::unique_ptr<PangoFontDescription, Deleter<PangoFontDescription, pango_font_description_free>>;
using Layout = std::unique_ptr<PangoLayout, Deleter<void, unrefObject>>;

PangoAlignment alignmentOf(HorizontalAlign align) {
  switch (align) {
    case HorizontalAlign::Left:
      return PANGO_ALIGN_LEFT;
    case HorizontalAlign::Right:
      return PANGO_ALIGN_RIGHT;
    case HorizontalAlign::Center:
      break;
  }
  return PANGO_ALIGN_CENTER;
}

void setSize(PangoLayout* layout, const Text& text, float pixels) {
  FontDescription font(pango_font_description_from_string(kFontFamilies));
  pango_font_description_set_weight(font.get(), text.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), std::max(1.0f, pixels) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());
}

PangoRectangle extents(PangoLayout* layout) {
  PangoRectangle logical{};
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  return logical;
}

// c × 255 / a, rounded down, as a multiply and a shift: exact for every
// premultiplied channel c ≤ a.
struct Unpremultiply {
  std::uint32_t factor[256]{};
  Unpremultiply() {
    for (std::uint32_t a = 1; a < 256; ++a) factor[a] = ((255u << 24) + a - 1) / a;
  }
  std::uint32_t operator()(std::uint32_t channel, std::uint32_t alpha) const {
    return std::min<std::uint32_t>(255, static_cast<std::uint32_t>((std::uint64_t{channel} * factor[alpha]) >> 24));
  }
};

// Cairo premultiplies; undo it so that tinting by colour and alpha works.
Pixels unpremultiplied(cairo_surface_t* surface) {
  static const Unpremultiply undo;
  Pixels result;
  result.width = cairo_image_surface_get_width(surface);
  result.height = cairo_image_surface_get_height(surface);
  result.argb.resize(static_cast<std::size_t>(result.width) * result.height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < result.height; ++row) {
    const auto* source = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
    for (int col = 0; col < result.width; ++col) {
      const std::uint32_t p = source[col];
      const std::uint32_t a = p >> 24;
      if (a == 0) continue;
      if (a == 255) {
        result.argb[static_cast<std::size_t>(row) * result.width + col] = p;
        continue;
      }
      const auto channel = [&](int shift) { return undo((p >> shift) & 0xff, a); };
      result.argb[static_cast<std::size_t>(row) * result.width + col] =
          (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
  return result;
}

// This thread's Pango context, made once: a layout that makes its own
// context each time costs a good part of laying a short text out.
PangoContext* threadContext() {
  struct Holder {
    PangoContext* context = nullptr;
    Holder() {
      Surface scrap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
      Cairo cr(cairo_create(scrap.get()));
      context = pango_cairo_create_context(cr.get());
    }
    ~Holder() { g_object_unref(context); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
  };
  thread_local Holder holder;
  return holder.context;
}

// Moves a layout so that its ink lies inside the box where it can: a glyph
// may reach past the layout's own edge, as a "J" does at the left.
double keepInkInside(double at, int inkStart, int inkSize, int box) {
  if (inkSize > box) return at;
  const double start = at + inkStart;
  if (start < 0) return at - start;
  const double end = start + inkSize;
  return end > box ? at - (end - box) : at;
}

// A layout of the text at a size for a box, and where its ink lands there.
struct PlacedText {
  Layout layout;
  PangoRectangle logical{};
  double x = 0;  // where the layout's origin goes in the box
  double y = 0;
  PangoRectangle ink{};  // in the layout's own pixels
};

PlacedText placeText(const Text& text, int boxWidth, int boxHeight, float size) {
  PlacedText placed{Layout(pango_layout_new(threadContext()))};
  PangoLayout* layout = static_cast<PangoLayout*>(placed.layout.get());
  // Plain text, never markup: what a player typed or stored is shown as it is.
  // Pango warns on bytes that are not UTF-8, so they show as U+FFFD.
  pango_layout_set_text(layout, validUtf8(text.content).c_str(), -1);
  pango_layout_set_alignment(layout, alignmentOf(text.horizontal));
  // Lines break between words only: a word too long for the box makes the
  // text too wide, so it shrinks rather than show a word cut in two.
  if (text.wrap) {
    pango_layout_set_width(layout, boxWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  }
  setSize(layout, text, size);
  placed.logical = extents(layout);
  pango_layout_get_pixel_extents(layout, &placed.ink, nullptr);
  // A wrapped layout is as wide as the box and aligns its own lines.
  if (!text.wrap) {
    placed.x = -placed.logical.x;
    if (text.horizontal == HorizontalAlign::Center) placed.x += (boxWidth - placed.logical.width) / 2.0;
    if (text.horizontal == HorizontalAlign::Right) placed.x += boxWidth - placed.logical.width;
  }
  placed.y = -placed.logical.y;
  if (text.vertical == VerticalAlign::Middle) placed.y += (boxHeight - placed.logical.height) / 2.0;
  if (text.vertical == VerticalAlign::Bottom) placed.y += boxHeight - placed.logical.height;
  placed.x = keepInkInside(placed.x, placed.ink.x, placed.ink.width, boxWidth);
  placed.y = keepInkInside(placed.y, placed.ink.y, placed.ink.height, boxHeight);
  return placed;
}

bool fitsBox(const PlacedText& placed, int boxWidth, int boxHeight) {
  return placed.logical.width <= boxWidth && placed.logical.height <= boxHeight && placed.ink.width <= boxWidth &&
         placed.ink.height <= boxHeight;
}

}  // namespace

PixelTextExtent measureText(const Text& text, int boxWidth, int boxHeight, float fontPixels) {
  if (boxWidth <= 0 || boxHeight <= 0 || text.content.empty()) return {};
  const PlacedText placed = placeText(text, boxWidth, boxHeight, fontPixels);
  PixelTextExtent measured;
  measured.fits = fitsBox(placed, boxWidth, boxHeight);
  measured.inkLeft = placed.x + placed.ink.x;
  measured.inkTop = placed.y + placed.ink.y;
  measured.inkWidth = placed.ink.width;
  measured.inkHeight = placed.ink.height;
  return measured;
}

Pixels rasterizeText(const Text& text, int boxWidth, int boxHeight, float pixelsPerUnit) {
  if (boxWidth <= 0 || boxHeight <= 0 || text.content.empty()) return {};
  // Laid out first, then drawn on a surface just big enough for the ink.
  float size = text.fontSize * pixelsPerUnit;
  const float smallest = text.minFontSize > 0 ? text.minFontSize * pixelsPerUnit : size;
  PlacedText placed = placeText(text, boxWidth, boxHeight, size);
  while (!fitsBox(placed, boxWidth, boxHeight) && size > smallest) {
    size = std::max(smallest, size * kShrinkStep);
    placed = placeText(text, boxWidth, boxHeight, size);
  }
  PangoLayout* layout = static_cast<PangoLayout*>(placed.layout.get());
  const double x = placed.x, y = placed.y;
  const PangoRectangle& ink = placed.ink;
  // A pixel more each side for the antialiasing, and never past the box.
  const int left = std::max(0, static_cast<int>(std::floor(x + ink.x)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(y + ink.y)) - 1);
  const int right = std::min(boxWidth, static_cast<int>(std::ceil(x + ink.x + ink.width)) + 1);
  const int bottom = std::min(boxHeight, static_cast<int>(std::ceil(y + ink.y + ink.height)) + 1);
  const int missing = pango_layout_get_unknown_glyphs_count(layout);
  if (ink.width <= 0 || ink.height <= 0 || right <= left || bottom <= top) {
    Pixels none;
    none.missingGlyphs = missing;
    return none;
  }
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left, bottom - top));
  Cairo cr(cairo_create(surface.get()));
  cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
  cairo_move_to(cr.get(), x - left, y - top);
  pango_cairo_show_layout(cr.get(), layout);
  cairo_surface_flush(surface.get());

  Pixels drawn = unpremultiplied(surface.get());
  drawn.x = left;
  drawn.y = top;
  drawn.missingGlyphs = missing;
  return drawn;
}

// Drawn by cairo at most one pixel wider and taller than its two corners,
// then widened along the straight sides, whose rows and columns are all
// alike: the same pixels as the whole shape drawn by cairo, at a fraction
// of the cost for a panel the size of the window.
Pixels rasterizeRoundedRectangle(int width, int height, int radius) {
  if (width <= 0 || height <= 0) return {};
  const double r = std::clamp<double>(radius, 0, std::min(width, height) / 2.0);
  const int corner = static_cast<int>(std::ceil(r));
  const int smallWidth = std::min(width, 2 * corner + 1), smallHeight = std::min(height, 2 * corner + 1);
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, smallWidth, smallHeight));
  Cairo cr(cairo_create(surface.get()));
  const double w = smallWidth, h = smallHeight;
  cairo_new_sub_path(cr.get());
  cairo_arc(cr.get(), w - r, r, r, -G_PI / 2, 0);
  cairo_arc(cr.get(), w - r, h - r, r, 0, G_PI / 2);
  cairo_arc(cr.get(), r, h - r, r, G_PI / 2, G_PI);
  cairo_arc(cr.get(), r, r, r, G_PI, 3 * G_PI / 2);
  cairo_close_path(cr.get());
  cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
  cairo_fill(cr.get());
  cairo_surface_flush(surface.get());
  const Pixels small = unpremultiplied(surface.get());

  Pixels shape;
  shape.width = width;
  shape.height = height;
  shape.argb.resize(static_cast<std::size_t>(width) * height);
  // Rows and columns past the first corner take the small shape's middle
  // one until the last corner begins.
  const auto smallIndex = [corner](int at, int size, int smallSize) {
    if (at < corner) return at;
    if (at >= size - corner) return at - (size - smallSize);
    return corner;
  };
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = small.argb.data() + static_cast<std::size_t>(smallIndex(y, height, smallHeight)) * smallWidth;
    std::uint32_t* to = shape.argb.data() + static_cast<std::size_t>(y) * width;
    if (smallWidth == width) {
      std::copy(from, from + width, to);
      continue;
    }
    std::copy(from, from + corner, to);
    std::fill(to + corner, to + width - corner, from[corner]);
    std::copy(from + smallWidth - corner, from + smallWidth, to + width - corner);
  }
  return shape;
}

}  // namespace platform::sdl
