#pragma once

#include <cairo.h>

#include <filesystem>

namespace artgen {

// Whether every pixel of the image is opaque.
bool isOpaque(cairo_surface_t* image);

// Writes an opaque image as an RGB PNG with no row filter: the big screen
// backgrounds decode about three times faster so, at much the same size.
void writeOpaquePng(cairo_surface_t* image, const std::filesystem::path& file);

}  // namespace artgen
