#pragma once

#include <string>
#include <utility>

namespace platform {

// A rectangle of pixels, y counted up from the bottom edge of the picture.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A picture resource, or a rectangle cut from one. Front ends find the pixels
// by name. An empty name is no picture: an image without one is drawn as a
// plain rectangle of its colour. A picture whose file is missing keeps its
// name and has no pixels, so nothing is drawn for it.
struct Picture {
  std::string name;
  int sourceWidth = 0;
  int sourceHeight = 0;
  PixelRect region;  // the part of the named picture shown; all of it unless cut

  static Picture whole(std::string name, int width, int height) {
    return {std::move(name), width, height, {0, 0, width, height}};
  }
  // Asked for by name, but with no pixels to show.
  static Picture missing(std::string name) { return {std::move(name), 0, 0, {}}; }
  bool valid() const { return !name.empty(); }
  bool hasPixels() const { return sourceWidth > 0 && sourceHeight > 0; }
  int width() const { return region.width; }
  int height() const { return region.height; }
  bool isCut() const { return region != PixelRect{0, 0, sourceWidth, sourceHeight}; }
  friend bool operator==(const Picture&, const Picture&) = default;
};

// A picture made from a rectangle of a larger one, clipped to the source.
Picture cutPicture(const Picture& source, PixelRect rect);

struct Sound {
  std::string name;
  bool valid() const { return !name.empty(); }
};

}  // namespace platform
