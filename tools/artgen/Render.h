#pragma once

#include <filesystem>
#include <string>

#include "CairoHandles.h"
#include "Picture.h"

namespace artgen {

struct RenderedPicture {
  std::string name;
  Surface image;
};

// Draws the picture onto a transparent ARGB surface of its size.
RenderedPicture render(const Picture& picture);

void writePng(cairo_surface_t* image, const std::filesystem::path& file);

}  // namespace artgen
