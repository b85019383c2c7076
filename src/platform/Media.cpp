/*
 * Cuts a picture by narrowing the region it shows. Name and source size carry over, so a cut can
 * itself be cut.
 */
#include "platform/Media.h"

#include <algorithm>

namespace platform {

Picture cutPicture(const Picture& source, PixelRect rect) {
  if (!source.valid()) return {};
  const PixelRect& outer = source.region;
  // The rectangle is relative to the source's own region. In a region 100 wide, x = 80 with width
  // = 50 gives x0 = 80 and x1 = 100, a cut 20 wide.
  const int x0 = std::clamp(rect.x, 0, outer.width);
  const int y0 = std::clamp(rect.y, 0, outer.height);
  const int x1 = std::clamp(rect.x + rect.width, x0, outer.width);
  const int y1 = std::clamp(rect.y + rect.height, y0, outer.height);
  Picture cut = source;
  cut.region = {outer.x + x0, outer.y + y0, x1 - x0, y1 - y0};
  return cut;
}

}  // namespace platform
