/*
 * Turns a frame's mouse and touch input into button presses, clicks, drags and slider moves. A
 * press hit-tests once and records the target under the pointer's id; later moves go to that
 * recorded target wherever the pointer is, and the release erases the record. Moves and releases
 * with no record are ignored, so each gesture has to start with a press. The mouse shares the map
 * with touches under its own id, -1.
 */
#include "platform/PointerDispatch.h"

#include <algorithm>
#include <optional>

#include "platform/Behaviour.h"
#include "platform/ElementTree.h"

namespace platform {

namespace {

// The first drag handler among the behaviours that are not ending, looked up afresh at each use
// because a callback may have ended the previous one.
DragHandler* dragHandlerOf(Element element) {
  for (Behaviour* behaviour : element.behaviours()) {
    if (behaviour->ending()) continue;
    if (auto* handler = dynamic_cast<DragHandler*>(behaviour)) return handler;
  }
  return nullptr;
}

void setPressed(Element element, bool pressed) {
  // A button that is not interactable stays unpressed, while a release clears the flag either way.
  if (auto* button = element.part<Button>()) button->pressed = pressed && button->interactable;
}

Element handleOf(Element slider) {
  const auto* part = slider.view<Slider>();
  return part != nullptr && part->handleChild >= 0 ? slider.child(part->handleChild) : Element();
}

// The slider's value that puts its handle's centre at x; the handle's
// centre runs from half its width inside one end of the track to the other.
void slideTo(Element slider, float x) {
  const auto* part = slider.view<Slider>();
  if (part == nullptr) return;
  const Rect track = slider.worldRect();
  const Element handle = handleOf(slider);
  // With a track from 100, 400 wide, and a handle 40 wide, travel is 360; x = 300 gives (300 - 100
  // - 20) / 360 = 0.5, the middle of the range.
  const float handleWidth = handle.visible() ? std::min(handle.worldRect().width, track.width) : 0;
  const float travel = track.width - handleWidth;
  // A handle as wide as its track has nowhere to go, and the division below needs a positive
  // travel.
  if (travel <= 0) return;
  const float t = std::clamp((x - track.x - handleWidth / 2) / travel, 0.0f, 1.0f);
  slider.setSliderValue(part->min + (part->max - part->min) * t);
}

// Where on the handle the pointer took it; none for a press beside it.
std::optional<float> grabOn(Element slider, Vec2 position) {
  const Element handle = handleOf(slider);
  if (!handle.visible()) return std::nullopt;
  const Rect drawn = handle.worldRect();
  if (!drawn.contains(position)) return std::nullopt;
  return position.x - drawn.center().x;
}

}  // namespace

void PointerDispatch::dispatch(const InputFrame& frame, ElementTree& tree) {
  const MouseState& mouse = frame.mouse;
  if (mouse.down) press(kMouse, mouse.position, tree);
  // The press has already handled this frame's position, and a mouse held still sends no move.
  if (mouse.held && !mouse.down && !(mouse.position == lastMouse_)) move(kMouse, mouse.position);
  if (mouse.up) release(kMouse, mouse.position, tree, false);
  lastMouse_ = mouse.position;

  for (const Touch& touch : frame.touches) {
    switch (touch.phase) {
      case TouchPhase::Began:
        press(touch.id, touch.position, tree);
        break;
      case TouchPhase::Moved:
        move(touch.id, touch.position);
        break;
      case TouchPhase::Ended:
        release(touch.id, touch.position, tree, false);
        break;
      case TouchPhase::Cancelled:
        release(touch.id, touch.position, tree, true);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
}

void PointerDispatch::cancelAll(ElementTree& tree) {
  while (!pointers_.empty()) {
    // These references die when release erases the entry, so both are passed by value; the erasing
    // also ends the loop.
    const auto& [id, pointer] = *pointers_.begin();
    release(id, pointer.at, tree, true);
  }
}

void PointerDispatch::press(int id, Vec2 position, ElementTree& tree) {
  const Element target = tree.hitTest(position);
  pointers_[id] = {target, position, position, false};
  setPressed(target, true);
  if (!target.has<Slider>()) return;
  const std::optional<float> grab = grabOn(target, position);
  // A press beside the handle stores 0, so the handle's centre then follows the pointer itself.
  pointers_[id].grab = grab.value_or(0.0f);
  if (!grab) slideTo(target, position.x);
}

void PointerDispatch::move(int id, Vec2 position) {
  const auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& pointer = it->second;
  pointer.at = position;
  if (pointer.target.has<Slider>()) {
    slideTo(pointer.target, position.x - pointer.grab);
    return;
  }
  DragHandler* handler = dragHandlerOf(pointer.target);
  if (handler == nullptr) return;
  if (!pointer.dragging) {
    // Measured from the press, not the last move: (6, 8) away is 10 units and begins the drag,
    // which also gets this position as its first move.
    if (distance(position, pointer.pressedAt) < kDragThreshold) return;
    pointer.dragging = true;
    handler->beginDrag(position);
    // beginDrag may end the behaviour; look it up again.
    handler = dragHandlerOf(pointer.target);
    if (handler == nullptr) return;
  }
  handler->drag(position);
}

void PointerDispatch::release(int id, Vec2 position, ElementTree& tree, bool cancelled) {
  const auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  const Pointer pointer = it->second;
  // Erased before any callback runs, hence the copy above.
  pointers_.erase(it);
  setPressed(pointer.target, false);
  if (pointer.dragging) {
    if (DragHandler* handler = dragHandlerOf(pointer.target)) {
      if (cancelled) {
        handler->cancelDrag(position);
      } else {
        handler->endDrag(position);
      }
    }
  }
  if (cancelled || !pointer.target.interactable()) return;
  // A finished drag is no click, unless its handler has gone meanwhile.
  if (pointer.dragging && dragHandlerOf(pointer.target) != nullptr) return;
  if (!(tree.hitTest(position) == pointer.target)) return;
  // Actions may change the tree, their own button included; run copies.
  const auto actions = pointer.target.view<Button>()->onClick;
  for (const auto& action : actions) action(pointer.target);
}

}  // namespace platform
