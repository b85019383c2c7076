/*
 * Fits again on every update, so a parent that changes size is followed.
 */
#include "platform/FitToParent.h"

#include <algorithm>

namespace platform {

void FitToParent::fit() {
  const Element self = element();
  const Vec2 room = self.parent().size();
  if (designSize_.x <= 0 || designSize_.y <= 0) return;
  // A 400 by 800 design in a 300 by 800 parent gets 0.75.
  const float scale = std::clamp(std::min(room.x / designSize_.x, room.y / designSize_.y), 0.0f, 1.0f);
  self.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).setPivot({0.5f, 0.5f}).setSizeDelta(designSize_);
  self.setLocalScale({scale, scale, 1});
}

}  // namespace platform
