/*
 * Wraps cairo and Pango objects in unique_ptr types whose deleters call the matching release
 * function, and turns cairo's status codes into exceptions. The two make functions take ownership
 * of a new object before they check its status, so a failed one is released as the exception
 * leaves.
 */
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <stdexcept>
#include <string>

// Owning handles for the C objects of cairo and Pango, so that an early
// return or an exception never leaks one.
namespace artgen {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
// A PangoLayout is a reference-counted GObject: this drops one reference, and the object goes with
// the last.
struct GObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
struct FontDescriptionRelease {
  void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};
struct FontOptionsRelease {
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};
struct PatternRelease {
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
struct PathRelease {
  void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};

using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;
using Layout = std::unique_ptr<PangoLayout, GObjectRelease>;
using FontDescription = std::unique_ptr<PangoFontDescription, FontDescriptionRelease>;
using FontOptions = std::unique_ptr<cairo_font_options_t, FontOptionsRelease>;
using Pattern = std::unique_ptr<cairo_pattern_t, PatternRelease>;
using Path = std::unique_ptr<cairo_path_t, PathRelease>;

inline void throwOnError(cairo_status_t status, const std::string& doing) {
  if (status == CAIRO_STATUS_SUCCESS) return;
  throw std::runtime_error(doing + ": " + cairo_status_to_string(status));
}

// Cairo reports failure through the status of the surface it returns, not through a null pointer,
// so a size it refuses, such as a negative width, throws here.
inline Surface makeImageSurface(cairo_format_t format, int width, int height) {
  Surface surface(cairo_image_surface_create(format, width, height));
  throwOnError(cairo_surface_status(surface.get()), "creating a " + std::to_string(width) + "x" +
                                                        std::to_string(height) + " surface");
  return surface;
}

// The context holds its own reference to the surface, which therefore stays alive even if the
// caller's handle goes first.
inline Context makeContext(cairo_surface_t* surface) {
  Context cr(cairo_create(surface));
  throwOnError(cairo_status(cr.get()), "creating a drawing context");
  return cr;
}

}  // namespace artgen
