/*
 * Makes one drawing function into a picture per language, pairing codes and texts by index.
 */
#include "Languages.h"

#include <string>

namespace artgen {

void addLocalizedPictures(std::vector<Picture>& pictures, std::string_view prefix, int width, int height,
                          const Localized& texts, const std::function<void(cairo_t*, std::string_view)>& draw) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string_view text = texts[i];
    // `draw` is copied but the text only viewed, so its characters must outlive the picture.
    pictures.push_back({std::string(prefix) + "_" + std::string(kLanguages[i]), width, height,
                        [draw, text](cairo_t* cr) { draw(cr, text); }});
  }
}

}  // namespace artgen
