/*
 * Softens an alpha mask with sliding-window box blurs, along the rows and then the columns, three
 * times over. It first scans for painted pixels and works only in their rectangle, widened by as
 * far as the passes can spread. A scratch line, reused from call to call, holds the unblurred
 * samples while the results overwrite the surface.
 */
#include "Blur.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace artgen {

namespace {

struct Region {
  int left, top, right, bottom;  // right and bottom are one past the end
};

struct AlphaImage {
  unsigned char* pixels;
  int width, height, stride;
};

// Starts inside out, so that the first painted pixel sets all four sides; right stays 0 only if no
// pixel has any alpha.
std::optional<Region> paintedRegion(const AlphaImage& image) {
  Region region{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* row = image.pixels + y * image.stride;
    for (int x = 0; x < image.width; ++x) {
      if (row[x] == 0) continue;
      region.left = std::min(region.left, x);
      region.right = std::max(region.right, x + 1);
      region.top = std::min(region.top, y);
      region.bottom = std::max(region.bottom, y + 1);
    }
  }
  if (region.right == 0) return std::nullopt;
  return region;
}

Region grown(const Region& region, int by, const AlphaImage& image) {
  return {std::max(0, region.left - by), std::max(0, region.top - by), std::min(image.width, region.right + by),
          std::min(image.height, region.bottom + by)};
}

// One box blur along a line of `count` samples `step` bytes apart; what lies
// beyond the ends counts as transparent, so shadows fade out at the edges.
void boxBlurLine(unsigned char* first, int count, int step, int radius, std::vector<int>& line) {
  line.assign(count, 0);
  for (int i = 0; i < count; ++i) line[i] = first[i * step];
  const int window = 2 * radius + 1;
  int sum = 0;
  // Primes the sum with the samples before index radius; the loop then adds the one at i + radius
  // before it divides.
  for (int i = 0; i < std::min(radius, count); ++i) sum += line[i];
  for (int i = 0; i < count; ++i) {
    if (i + radius < count) sum += line[i + radius];
    if (i - radius - 1 >= 0) sum -= line[i - radius - 1];
    // Adding half the window rounds to the nearest value: radius 2 gives a window of 5, and a sum
    // of 255 becomes 257 / 5 = 51.
    first[i * step] = static_cast<unsigned char>((sum + window / 2) / window);
  }
}

}  // namespace

void blurAlpha(cairo_surface_t* mask, int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(mask);
  const AlphaImage image{cairo_image_surface_get_data(mask), cairo_image_surface_get_width(mask),
                         cairo_image_surface_get_height(mask), cairo_image_surface_get_stride(mask)};
  const std::optional<Region> painted = paintedRegion(image);
  if (!painted) return;

  constexpr int passes = 3;
  // Each pass spreads the paint by radius, so radius 4 needs 12 pixels; 13 are taken, cut off at
  // the image's edges.
  const Region region = grown(*painted, passes * radius + 1, image);
  const int width = region.right - region.left;
  const int height = region.bottom - region.top;
  unsigned char* origin = image.pixels + region.top * image.stride + region.left;
  std::vector<int> line;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) boxBlurLine(origin + y * image.stride, width, 1, radius, line);
    for (int x = 0; x < width; ++x) boxBlurLine(origin + x, height, image.stride, radius, line);
  }
  cairo_surface_mark_dirty(mask);
}

}  // namespace artgen
