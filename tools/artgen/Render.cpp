/*
 * Draws a picture into an in-memory image and writes images as PNG files, choosing the writer by
 * whether the image is opaque.
 */
#include "Render.h"

#include "OpaquePng.h"

namespace artgen {

RenderedPicture render(const Picture& picture) {
  Surface image = makeImageSurface(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  {
    // The inner scope releases the context before the surface is flushed and moved out.
    const Context cr = makeContext(image.get());
    picture.draw(cr.get());
    throwOnError(cairo_status(cr.get()), "drawing " + picture.name);
  }
  cairo_surface_flush(image.get());
  return {picture.name, std::move(image)};
}

void writePng(cairo_surface_t* image, const std::filesystem::path& file) {
  if (isOpaque(image)) {
    writeOpaquePng(image, file);
    return;
  }
  throwOnError(cairo_surface_write_to_png(image, file.c_str()), "writing " + file.string());
}

}  // namespace artgen
