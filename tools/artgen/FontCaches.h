#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

namespace artgen {

// Pango's default font map and fontconfig's caches live until let go of;
// letting go at the end keeps leak checks to the program's own leaks. Hold
// one for as long as text is drawn.
class FontCachesRelease {
 public:
  FontCachesRelease() = default;
  FontCachesRelease(const FontCachesRelease&) = delete;
  FontCachesRelease& operator=(const FontCachesRelease&) = delete;
  ~FontCachesRelease() {
    pango_cairo_font_map_set_default(nullptr);
    FcFini();
  }
};

}  // namespace artgen
