#pragma once

namespace platform::sdl {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The size a picture is kept at once decoded for a window of this size. A
// picture is never drawn bigger than it takes to cover the window (a
// backdrop, an advert over all of it), so one much bigger than that, as the
// art made for a big phone is in a small window, is kept at the covering
// size; within a quarter of it, at its own.
PixelSize decodedSize(PixelSize picture, PixelSize window);

// Whether a picture kept at `kept` still covers a window of this size.
bool coversWindow(PixelSize picture, PixelSize kept, PixelSize window);

}  // namespace platform::sdl
