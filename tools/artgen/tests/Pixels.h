#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace artgen::testing {

// A pixel of an ARGB32 surface as cairo keeps it: premultiplied, 0xAARRGGBB.
inline std::uint32_t pixelAt(cairo_surface_t* image, int x, int y) {
  cairo_surface_flush(image);
  const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Opacity of a pixel of an ARGB32 surface, 0 to 255.
inline int alphaAt(cairo_surface_t* image, int x, int y) { return static_cast<int>(pixelAt(image, x, y) >> 24); }

// One channel of a pixel, premultiplied: 16 for red, 8 for green, 0 for blue.
inline int channelAt(cairo_surface_t* image, int x, int y, int shift) {
  return static_cast<int>((pixelAt(image, x, y) >> shift) & 0xff);
}

struct PixelBounds {
  int left, top, right, bottom;  // right and bottom are one past the end
};

// The smallest rectangle holding every pixel that is not fully transparent.
inline std::optional<PixelBounds> paintedBounds(cairo_surface_t* image) {
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  PixelBounds bounds{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (alphaAt(image, x, y) == 0) continue;
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                std::max(bounds.bottom, y + 1)};
    }
  }
  if (bounds.right == 0) return std::nullopt;
  return bounds;
}

}  // namespace artgen::testing
