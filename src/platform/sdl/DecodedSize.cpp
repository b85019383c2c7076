/*
 * Works out how far a picture can shrink and still cover a window, and whether a copy shrunk
 * earlier is big enough.
 */
#include "platform/sdl/DecodedSize.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Below this share of its own size a picture is worth keeping smaller.
constexpr double kWorthReducing = 0.75;

// The larger ratio wins, so that neither side falls short of the window.
double coveringScale(PixelSize picture, PixelSize window) {
  return std::max(static_cast<double>(window.width) / picture.width,
                  static_cast<double>(window.height) / picture.height);
}

}  // namespace

PixelSize decodedSize(PixelSize picture, PixelSize window) {
  if (picture.width < 1 || picture.height < 1 || window.width < 1 || window.height < 1) return picture;
  const double scale = coveringScale(picture, window);
  if (scale >= kWorthReducing) return picture;
  // Rounding up keeps both sides long enough: 2000x1000 for a 500x500 window scales by 0.5 to
  // 1000x500.
  return {std::max(1, static_cast<int>(std::ceil(picture.width * scale))),
          std::max(1, static_cast<int>(std::ceil(picture.height * scale)))};
}

bool coversWindow(PixelSize picture, PixelSize kept, PixelSize window) {
  if (kept == picture) return true;
  const PixelSize needed = decodedSize(picture, window);
  return kept.width >= needed.width && kept.height >= needed.height;
}

}  // namespace platform::sdl
