/*
 * Builds the two common placements: filling the parent less margins, and a fixed size at an anchor
 * point.
 */
#include "platform/Parts.h"

namespace platform {

RectTransform RectTransform::stretched(float left, float bottom, float right, float top) {
  RectTransform t;
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  // Margins 10 left and 30 right give sizeDelta.x = -40 and, with the pivot central, an offset of
  // -10. In a parent 200 wide the element runs from 10 to 170.
  t.sizeDelta = {-(left + right), -(bottom + top)};
  t.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
  return t;
}

RectTransform RectTransform::at(Vec2 anchor, Vec2 position, Vec2 size) { return at(anchor, position, size, anchor); }

RectTransform RectTransform::at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
  RectTransform t;
  // With both anchors at one point the parent's size adds nothing, so sizeDelta is the size
  // itself.
  t.anchorMin = t.anchorMax = anchor;
  t.pivot = pivot;
  t.anchoredPosition = position;
  t.sizeDelta = size;
  return t;
}

}  // namespace platform
