// The stand-in puzzle's one picture, found as every game's art is.
#include <vector>

#include "Picture.h"

namespace artgen::standin {

std::vector<Picture> pictures() {
  return {{"standin_button", 64, 32, [](cairo_t* cr) {
             cairo_set_source_rgb(cr, 0.2, 0.5, 0.3);
             cairo_paint(cr);
           }}};
}

}  // namespace artgen::standin
