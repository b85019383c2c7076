#include "platform/sdl/Raster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A text's extents in pixels as Pango lays it out: its logical box and its
// ink, from the layout's origin.
struct LaidOutExtents {
  PangoRectangle logical{};
  PangoRectangle ink{};
};

Layout newLayout(const Text& text, int boxWidth, float size) {
  Layout made(pango_layout_new(threadContext()));
  PangoLayout* layout = static_cast<PangoLayout*>(made.get());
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
  return made;
}

LaidOutExtents extentsOf(PangoLayout* layout) {
  LaidOutExtents e;
  pango_layout_get_pixel_extents(layout, &e.ink, &e.logical);
  return e;
}

// A running clock's text changes every frame it runs. Such a text, digits
// and the marks between them, is measured from each character's extents,
// read once for a weight and size, and from the line of a text as wide laid
// out once, where its alignment puts it: the same numbers as its own layout,
// for none of the work. A font whose glyphs kern or lack one is laid out.
constexpr std::string_view kRunCharacters = "0123456789:.";
constexpr std::size_t kMostRunFonts = 16;
constexpr std::size_t kMostRunLines = 64;

struct RunFont {
  bool bold = false;
  int size = 0;  // Pango units
  bool usable = false;
  std::array<int, kRunCharacters.size()> advance{};          // Pango units
  std::array<PangoRectangle, kRunCharacters.size()> ink{};  // from the line's origin, Pango units
  // To draw them: the one font all the characters come from, and each glyph.
  std::shared_ptr<PangoFont> font;
  std::array<PangoGlyph, kRunCharacters.size()> glyph{};
  int baseline = 0;  // Pango units from the line's top
};

// The character's only glyph, from the font the others come from too.
bool takeGlyph(PangoLayout* layout, RunFont& font, std::size_t k) {
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  if (line == nullptr || line->runs == nullptr || line->runs->next != nullptr) return false;
  const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
  if (run->glyphs->num_glyphs != 1) return false;
  const PangoGlyphInfo& info = run->glyphs->glyphs[0];
  if (info.geometry.x_offset != 0 || info.geometry.y_offset != 0) return false;
  PangoFont* used = run->item->analysis.font;
  if (font.font && font.font.get() != used) return false;
  if (!font.font) font.font = std::shared_ptr<PangoFont>(PANGO_FONT(g_object_ref(used)), unrefObject);
  font.glyph[k] = info.glyph;
  font.baseline = pango_layout_get_baseline(layout);
  return true;
}

struct RunLine {
  bool bold;
  int size;
  bool wrap;
  HorizontalAlign horizontal;
  int boxWidth;  // counts only when wrapped
  int width;     // the line's, Pango units
  PangoRectangle logical;  // Pango units
  bool operator==(const RunLine& o) const {
    return bold == o.bold && size == o.size && wrap == o.wrap && horizontal == o.horizontal &&
           (!wrap || boxWidth == o.boxWidth) && width == o.width;
  }
};

struct RunCaches {
  std::deque<RunFont> fonts;  // the most recent last
  std::deque<RunLine> lines;
};

RunCaches& runCaches() {
  thread_local RunCaches caches;
  return caches;
}

// As Pango keeps a font's size: whole Pango units, cut.
int fontSizeKey(float pixels) { return static_cast<int>(std::max(1.0f, pixels) * PANGO_SCALE); }

bool isRun(std::string_view content) {
  return !content.empty() && content.find_first_not_of(kRunCharacters) == std::string_view::npos;
}

PangoRectangle unite(const PangoRectangle& a, const PangoRectangle& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

// The characters' ink side by side from the pen's start; the pen's end.
PangoRectangle runInk(const RunFont& font, std::string_view content, int& pen) {
  PangoRectangle ink{};
  pen = 0;
  for (const char c : content) {
    const std::size_t k = kRunCharacters.find(c);
    PangoRectangle glyph = font.ink[k];
    glyph.x += pen;
    ink = unite(ink, glyph);
    pen += font.advance[k];
  }
  return ink;
}

PangoRectangle pangoInk(PangoLayout* layout, PangoRectangle* logical = nullptr) {
  PangoRectangle ink{};
  pango_layout_get_extents(layout, &ink, logical);
  return ink;
}

RunFont measureRunFont(const Text& text, float size) {
  RunFont font;
  font.bold = text.bold;
  font.size = fontSizeKey(size);
  Text one = text;
  one.wrap = false;
  one.horizontal = HorizontalAlign::Left;
  for (std::size_t k = 0; k < kRunCharacters.size(); ++k) {
    one.content = std::string(1, kRunCharacters[k]);
    const Layout layout = newLayout(one, 0, size);
    PangoRectangle logical{};
    font.ink[k] = pangoInk(static_cast<PangoLayout*>(layout.get()), &logical);
    font.advance[k] = logical.width;
    if (pango_layout_get_unknown_glyphs_count(static_cast<PangoLayout*>(layout.get())) > 0) return font;
    if (!takeGlyph(static_cast<PangoLayout*>(layout.get()), font, k)) return font;
  }
  // Every pair side by side, as the run's own extents would have it.
  for (const char first : kRunCharacters) {
    for (const char second : kRunCharacters) one.content += std::string{first, second};
  }
  const Layout pairs = newLayout(one, 0, size);
  PangoRectangle logical{};
  const PangoRectangle ink = pangoInk(static_cast<PangoLayout*>(pairs.get()), &logical);
  int pen = 0;
  const PangoRectangle added = runInk(font, one.content, pen);
  font.usable = pen == logical.width && added.x == ink.x && added.y == ink.y && added.width == ink.width &&
                added.height == ink.height;
  return font;
}

const RunFont& runFont(const Text& text, float size) {
  std::deque<RunFont>& fonts = runCaches().fonts;
  const int key = fontSizeKey(size);
  const auto it = std::find_if(fonts.begin(), fonts.end(), [&](const RunFont& f) { return f.bold == text.bold && f.size == key; });
  if (it != fonts.end()) return *it;
  if (fonts.size() == kMostRunFonts) fonts.pop_front();
  fonts.push_back(measureRunFont(text, size));
  return fonts.back();
}

// A run as the quick path measures and draws it.
struct RunPlacement {
  const RunFont* font;
  PangoRectangle line;  // the line's logical box, Pango units
  LaidOutExtents extents;
};

// A run's extents without laying it out, where a run as wide was laid out
// before; else from its layout, remembered for the next. None for a text
// that is not a run, or whose font the quick path cannot take.
std::optional<RunPlacement> runPlacement(const Text& text, int boxWidth, float size) {
  if (!isRun(text.content)) return std::nullopt;
  const RunFont& font = runFont(text, size);
  if (!font.usable) return std::nullopt;
  int width = 0;
  PangoRectangle ink = runInk(font, text.content, width);
  const RunLine wanted{text.bold, font.size, text.wrap, text.horizontal, boxWidth, width, {}};
  std::deque<RunLine>& lines = runCaches().lines;
  auto it = std::find(lines.begin(), lines.end(), wanted);
  if (it == lines.end()) {
    const Layout layout = newLayout(text, boxWidth, size);
    // A run too wide for a wrapped box may break; such a text is laid out each time.
    if (pango_layout_get_line_count(static_cast<PangoLayout*>(layout.get())) != 1) return std::nullopt;
    RunLine line = wanted;
    pangoInk(static_cast<PangoLayout*>(layout.get()), &line.logical);
    if (lines.size() == kMostRunLines) lines.pop_front();
    lines.push_back(line);
    it = std::prev(lines.end());
  }
  RunPlacement placement{&font, it->logical, {it->logical, ink}};
  placement.extents.ink.x += it->logical.x;
  pango_extents_to_pixels(&placement.extents.ink, nullptr);
  pango_extents_to_pixels(&placement.extents.logical, nullptr);
  return placement;
}

LaidOutExtents measuredExtents(const Text& text, int boxWidth, float size) {
  if (const std::optional<RunPlacement> run = runPlacement(text, boxWidth, size)) return run->extents;
  return extentsOf(static_cast<PangoLayout*>(newLayout(text, boxWidth, size).get()));
}

// The run's glyphs where Pango's own drawing of its layout puts them, the
// layout's origin at (x, y).
void showRun(cairo_t* cr, const RunPlacement& run, std::string_view content, double x, double y) {
  std::vector<cairo_glyph_t> glyphs;
  glyphs.reserve(content.size());
  const double baseX = x + static_cast<double>(run.line.x) / PANGO_SCALE;
  const double baseY = y + static_cast<double>(run.line.y + run.font->baseline) / PANGO_SCALE;
  int pen = 0;
  for (const char c : content) {
    const std::size_t k = kRunCharacters.find(c);
    glyphs.push_back({run.font->glyph[k], baseX + static_cast<double>(pen) / PANGO_SCALE, baseY});
    pen += run.font->advance[k];
  }
  cairo_set_scaled_font(cr, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.font->font.get())));
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

// Where a text at a size lands in its box, and the layout when asked for.
struct PlacedText {
  Layout layout;  // null unless asked for
  PangoRectangle logical{};
  double x = 0;  // where the layout's origin goes in the box
  double y = 0;
  PangoRectangle ink{};  // in the layout's own pixels
};

PlacedText place(Layout layout, const LaidOutExtents& e, const Text& text, int boxWidth, int boxHeight) {
  PlacedText placed{std::move(layout), e.logical};
  placed.ink = e.ink;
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

PlacedText placeText(const Text& text, int boxWidth, int boxHeight, float size) {
  Layout layout = newLayout(text, boxWidth, size);
  const LaidOutExtents e = extentsOf(static_cast<PangoLayout*>(layout.get()));
  return place(std::move(layout), e, text, boxWidth, boxHeight);
}

PlacedText placeMeasured(const Text& text, int boxWidth, int boxHeight, float size) {
  return place(Layout(), measuredExtents(text, boxWidth, size), text, boxWidth, boxHeight);
}

bool fitsBox(const PlacedText& placed, int boxWidth, int boxHeight) {
  return placed.logical.width <= boxWidth && placed.logical.height <= boxHeight && placed.ink.width <= boxWidth &&
         placed.ink.height <= boxHeight;
}

}  // namespace

namespace {

// Laid out first, then drawn on a surface just big enough for the ink; a
// run by the quick path where it may.
Pixels drawText(const Text& text, int boxWidth, int boxHeight, float pixelsPerUnit, bool quick) {
  if (boxWidth <= 0 || boxHeight <= 0 || text.content.empty()) return {};
  const auto placeAt = [&](float at) {
    return quick ? placeMeasured(text, boxWidth, boxHeight, at) : placeText(text, boxWidth, boxHeight, at);
  };
  float size = text.fontSize * pixelsPerUnit;
  const float smallest = text.minFontSize > 0 ? text.minFontSize * pixelsPerUnit : size;
  PlacedText placed = placeAt(size);
  while (!fitsBox(placed, boxWidth, boxHeight) && size > smallest) {
    size = std::max(smallest, size * kShrinkStep);
    placed = placeAt(size);
  }
  const std::optional<RunPlacement> run = quick ? runPlacement(text, boxWidth, size) : std::nullopt;
  if (!run && !placed.layout) placed = placeText(text, boxWidth, boxHeight, size);
  PangoLayout* layout = static_cast<PangoLayout*>(placed.layout.get());
  const double x = placed.x, y = placed.y;
  const PangoRectangle& ink = placed.ink;
  // A pixel more each side for the antialiasing, and never past the box.
  const int left = std::max(0, static_cast<int>(std::floor(x + ink.x)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(y + ink.y)) - 1);
  const int right = std::min(boxWidth, static_cast<int>(std::ceil(x + ink.x + ink.width)) + 1);
  const int bottom = std::min(boxHeight, static_cast<int>(std::ceil(y + ink.y + ink.height)) + 1);
  const int missing = run ? 0 : pango_layout_get_unknown_glyphs_count(layout);
  if (ink.width <= 0 || ink.height <= 0 || right <= left || bottom <= top) {
    Pixels none;
    none.missingGlyphs = missing;
    return none;
  }
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left, bottom - top));
  Cairo cr(cairo_create(surface.get()));
  cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
  if (run) {
    showRun(cr.get(), *run, text.content, x - left, y - top);
  } else {
    cairo_move_to(cr.get(), x - left, y - top);
    pango_cairo_show_layout(cr.get(), layout);
  }
  cairo_surface_flush(surface.get());

  Pixels drawn = unpremultiplied(surface.get());
  drawn.x = left;
  drawn.y = top;
  drawn.missingGlyphs = missing;
  return drawn;
}

PixelTextExtent extentInBox(const PlacedText& placed, int boxWidth, int boxHeight) {
  PixelTextExtent measured;
  measured.fits = fitsBox(placed, boxWidth, boxHeight);
  measured.inkLeft = placed.x + placed.ink.x;
  measured.inkTop = placed.y + placed.ink.y;
  measured.inkWidth = placed.ink.width;
  measured.inkHeight = placed.ink.height;
  return measured;
}

}  // namespace

PixelTextExtent measureText(const Text& text, int boxWidth, int boxHeight, float fontPixels) {
  if (boxWidth <= 0 || boxHeight <= 0 || text.content.empty()) return {};
  return extentInBox(placeMeasured(text, boxWidth, boxHeight, fontPixels), boxWidth, boxHeight);
}

PixelTextExtent measureTextLaidOut(const Text& text, int boxWidth, int boxHeight, float fontPixels) {
  if (boxWidth <= 0 || boxHeight <= 0 || text.content.empty()) return {};
  return extentInBox(placeText(text, boxWidth, boxHeight, fontPixels), boxWidth, boxHeight);
}

Pixels rasterizeText(const Text& text, int boxWidth, int boxHeight, float pixelsPerUnit) {
  return drawText(text, boxWidth, boxHeight, pixelsPerUnit, true);
}

Pixels rasterizeTextLaidOut(const Text& text, int boxWidth, int boxHeight, float pixelsPerUnit) {
  return drawText(text, boxWidth, boxHeight, pixelsPerUnit, false);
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
