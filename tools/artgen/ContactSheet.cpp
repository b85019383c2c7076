/*
 * Lays rendered pictures out on one sheet, ten to a row, in the order given. The sheet's size
 * follows from the number of pictures; each is then fitted and centred on a lighter panel, with
 * its name beneath.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "Painter.h"

namespace artgen {

namespace {

constexpr int kColumns = 10;
constexpr double kCellWidth = 220;
constexpr double kPictureArea = 200;
constexpr double kNameHeight = 28;
constexpr double kGap = 14;
constexpr double kCellHeight = kPictureArea + kNameHeight;

void drawScaledPicture(cairo_t* cr, cairo_surface_t* image, const Box& area) {
  const double width = cairo_image_surface_get_width(image);
  const double height = cairo_image_surface_get_height(image);
  // The smaller ratio lets both sides fit: 400 by 200 in an area of 200 by 200 gives 0.5. Nothing
  // caps it at 1, so small pictures are enlarged.
  const double scale = std::min(area.width / width, area.height / height);
  const Box placed = Box::centredAt(area.centreX(), area.centreY(), width * scale, height * scale);
  cairo_save(cr);
  cairo_translate(cr, placed.x, placed.y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, image, 0, 0);
  // The filter belongs to the pattern installed by the call above, so it has to be set after it.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

Surface contactSheet(const std::vector<RenderedPicture>& pictures) {
  const int count = static_cast<int>(pictures.size());
  // Rounds up: 23 pictures give 32 / 10 = 3 rows, and an empty list still gives one.
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  const int width = static_cast<int>(kGap + kColumns * (kCellWidth + kGap));
  const int height = static_cast<int>(kGap + rows * (kCellHeight + kGap));
  Surface sheet = makeImageSurface(CAIRO_FORMAT_ARGB32, width, height);
  const Context cr = makeContext(sheet.get());
  setSource(cr.get(), palette::reviewGrey);
  cairo_paint(cr.get());

  TextStyle nameStyle;
  nameStyle.font = fonts::regular;
  nameStyle.largestSize = 15;
  for (int i = 0; i < count; ++i) {
    const Box cell{kGap + (i % kColumns) * (kCellWidth + kGap), kGap + (i / kColumns) * (kCellHeight + kGap),
                   kCellWidth, kCellHeight};
    roundedRectPath(cr.get(), {cell.x, cell.y, cell.width, kPictureArea + 4}, 8);
    setSource(cr.get(), palette::reviewGrey.lighter(0.14));
    cairo_fill(cr.get());
    drawScaledPicture(cr.get(), pictures[i].image.get(), Box{cell.x, cell.y, cell.width, kPictureArea}.inset(6));
    drawFittedText(cr.get(), pictures[i].name, {cell.x, cell.y + kPictureArea + 4, cell.width, kNameHeight - 4},
                   nameStyle);
  }
  // Cairo keeps the first error in the context and ignores later drawing, so one check covers the
  // whole loop.
  throwOnError(cairo_status(cr.get()), "drawing the contact sheet");
  cairo_surface_flush(sheet.get());
  return sheet;
}

}  // namespace artgen
