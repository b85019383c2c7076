/*
 * Compares rasterizeRoundedRectangle, pixel by pixel, with the same shape drawn by cairo in one
 * piece. drawnWhole makes the reference picture for each entry of kShapes, and the parameterised
 * test checks size and offset first, since the pixel indices rely on them. A separate test covers
 * widths and heights of zero or less, which must give no pixels.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CaseNames.h"
#include "platform/sdl/Raster.h"

namespace {

// The whole shape drawn by cairo at its full size, as white with its
// coverage in alpha.
std::vector<std::uint32_t> drawnWhole(int width, int height, int radius) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // A radius beyond half the shorter side is cut to that half, so that opposite arcs meet instead
  // of crossing: 120 x 21 with radius 30 is drawn with 10.5.
  const double r = std::clamp<double>(radius, 0, std::min(width, height) / 2.0), w = width, h = height;
  cairo_new_sub_path(cr);
  // The corners run clockwise from the upper right, and cairo joins the end of each arc to the
  // start of the next with a straight line, which draws the sides.
  cairo_arc(cr, w - r, r, r, -M_PI / 2, 0);
  cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
  cairo_arc(cr, r, h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
  // Cairo may still hold pending drawing; the flush must come before the pixel memory is read.
  cairo_surface_flush(surface);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The stride is in bytes and may exceed four times the width, so rows are found by bytes and
  // only then read as pixels.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      // Cairo multiplies colour by alpha, so half-covered white is stored as 0x80808080. Only the
      // alpha is kept and the colour set back to white, giving 0x80ffffff; a pixel with no
      // coverage becomes plain 0.
      const std::uint32_t alpha = row[x] >> 24;
      pixels[static_cast<std::size_t>(y) * width + x] = alpha == 0 ? 0 : (alpha << 24) | 0xffffffu;
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return pixels;
}

struct ShapeCase {
  const char* name;
  int width, height, radius;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class RoundedRectangle : public ::testing::TestWithParam<ShapeCase> {};

// It is drawn small and widened along its straight sides: every pixel must
// be the one cairo gives drawing the whole of it.
TEST_P(RoundedRectangle, ShowsThePixelsOfTheWholeShapeDrawnAtOnce) {
  const ShapeCase& c = GetParam();
  const platform::sdl::Pixels shape = platform::sdl::rasterizeRoundedRectangle(c.width, c.height, c.radius);
  ASSERT_EQ(shape.width, c.width);
  ASSERT_EQ(shape.height, c.height);
  EXPECT_EQ(shape.x, 0);
  EXPECT_EQ(shape.y, 0);
  const std::vector<std::uint32_t> whole = drawnWhole(c.width, c.height, c.radius);
  int differing = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (shape.argb[i] == whole[i]) continue;
    // Every differing pixel is counted but only the first three are described, so a badly wrong
    // shape doesn't flood the output.
    if (differing++ < 3) {
      ADD_FAILURE() << "at (" << i % c.width << ", " << i / c.width << "): " << std::hex << shape.argb[i] << " not "
                    << whole[i];
    }
  }
  EXPECT_EQ(differing, 0);
}

const ShapeCase kShapes[] = {
    {"window_sized_panel", 1152, 1152, 40},
    {"wide_button", 300, 80, 24},
    {"tall_bar", 7, 200, 3},
    {"radius_past_half_a_side", 15, 15, 40},  // a circle of radius 7.5
    {"radius_past_half_the_height", 120, 21, 30},
    {"square_corners", 64, 33, 0},
    {"one_pixel", 1, 1, 0},
    {"one_row", 200, 1, 10},
    {"just_wider_than_its_corners", 2 * 12 + 2, 2 * 12 + 2, 12},
};

INSTANTIATE_TEST_SUITE_P(Shapes, RoundedRectangle, ::testing::ValuesIn(kShapes), testing_support::ByName{});

TEST(RoundedRectangle, NoSizeIsNoShape) {
  for (const auto& [width, height] : {std::pair{0, 10}, {10, 0}, {-3, 5}}) {
    EXPECT_TRUE(platform::sdl::rasterizeRoundedRectangle(width, height, 4).argb.empty()) << width << "x" << height;
  }
}

}  // namespace
