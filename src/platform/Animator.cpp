/*
 * Plays tweens on an element and its descendants when a named flag changes. setFlag copies the
 * tweens bound to the new value into the running list, and advance, called with the time passed,
 * reads a start value, blends it towards the target and writes it back until the tween's time is
 * up. Every property travels as four floats, so one blend serves them all, and only read and write
 * know what the numbers mean. Tweens hold a path and not an element, so the target is looked up
 * again at each step.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Element.h"

namespace platform {

namespace {

using Values = std::array<float, 4>;

// An empty path gives the owner itself; {2, 0} gives the first child of its third child.
Element targetOf(Element owner, const std::vector<int>& path) {
  Element target = owner;
  for (int index : path) target = target.child(index);
  return target;
}

// Components a property does not use are zero, matching the zeros that the Tween factories put in
// their targets.
Values read(Element e, Animated property) {
  switch (property) {
    case Animated::Scale: {
      const Vec3 s = e.localScale();
      return {s.x, s.y, s.z, 0};
    }
    case Animated::Rotation: {
      const Vec3 r = e.localRotation();
      return {r.x, r.y, r.z, 0};
    }
    case Animated::Position: {
      const Vec2 p = e.anchoredPosition();
      return {p.x, p.y, 0, 0};
    }
    case Animated::Alpha:
      return {e.alpha(), 0, 0, 0};
    case Animated::ImageColor: {
      const Color c = e.imageColor();
      return {c.r, c.g, c.b, c.a};
    }
    case Animated::TextColor: {
      const Color c = e.textColor();
      return {c.r, c.g, c.b, c.a};
    }
    case Animated::Active:
      return {e.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
  }
  return {};
}

void write(Element e, Animated property, const Values& v) {
  switch (property) {
    case Animated::Scale:
      // Keeps the element's own z, so the third component of a scale tween has no effect.
      e.setLocalScale({v[0], v[1], e.localScale().z});
      return;
    case Animated::Rotation:
      e.setLocalRotation({v[0], v[1], v[2]});
      return;
    case Animated::Position:
      e.setAnchoredPosition({v[0], v[1]});
      return;
    case Animated::Alpha:
      // The fade group is added on first use, so a design can fade an element that was made
      // without one.
      if (!e.has<FadeGroup>()) e.addPart(FadeGroup{});
      e.setAlpha(v[0]);
      return;
    case Animated::ImageColor:
      e.setImageColor({v[0], v[1], v[2], v[3]});
      return;
    case Animated::TextColor:
      e.setTextColor({v[0], v[1], v[2], v[3]});
      return;
    case Animated::Active:
      // A flag has no in-between, so the blended value switches at the halfway mark.
      e.setActive(v[0] > 0.5f);
      return;
  }
}

// Every curve gives 1 at t = 1, so a tween ends on its target. At t = 0.5, OutCubic is already at
// 0.875 and InOutCubic at 0.5, while OutBack is at about 1.09: it overshoots the target and then
// settles back.
float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
  }
  return t;
}

// Leaves the start value and the easing at their defaults; callers change them with startingAt and
// easing.
Tween make(std::vector<int> path, Animated property, Values to, float duration, float delay) {
  Tween tween;
  tween.path = std::move(path);
  tween.property = property;
  tween.to = to;
  tween.duration = duration;
  tween.delay = delay;
  return tween;
}

}  // namespace

Tween Tween::scale(std::vector<int> path, Vec2 to, float duration, float delay) {
  return make(std::move(path), Animated::Scale, {to.x, to.y, 1, 0}, duration, delay);
}
Tween Tween::rotation(std::vector<int> path, Vec3 to, float duration, float delay) {
  return make(std::move(path), Animated::Rotation, {to.x, to.y, to.z, 0}, duration, delay);
}
Tween Tween::position(std::vector<int> path, Vec2 to, float duration, float delay) {
  return make(std::move(path), Animated::Position, {to.x, to.y, 0, 0}, duration, delay);
}
Tween Tween::alpha(std::vector<int> path, float to, float duration, float delay) {
  return make(std::move(path), Animated::Alpha, {to, 0, 0, 0}, duration, delay);
}
Tween Tween::imageColor(std::vector<int> path, Color to, float duration, float delay) {
  return make(std::move(path), Animated::ImageColor, {to.r, to.g, to.b, to.a}, duration, delay);
}
Tween Tween::textColor(std::vector<int> path, Color to, float duration, float delay) {
  return make(std::move(path), Animated::TextColor, {to.r, to.g, to.b, to.a}, duration, delay);
}
// The zero duration makes advance jump straight to the target as soon as the delay is over.
Tween Tween::shown(std::vector<int> path, bool shown, float delay) {
  return make(std::move(path), Animated::Active, {shown ? 1.0f : 0.0f, 0, 0, 0}, 0, delay);
}

Animator::Animator(const Animator& other)
    : enabled(other.enabled), flags_(other.flags_), bindings_(other.bindings_), activations_(0) {}

// The running list has to be cleared by hand here, while the copy constructor simply starts with
// an empty one. The activation counter can keep its value, since it only has to tell apart tweens
// that are in the running list.
Animator& Animator::operator=(const Animator& other) {
  enabled = other.enabled;
  flags_ = other.flags_;
  bindings_ = other.bindings_;
  running_.clear();
  return *this;
}

void Animator::bind(std::string flag, bool value, std::vector<Tween> tweens) {
  bindings_.push_back({std::move(flag), value, std::move(tweens)});
}

// A flag that was never set reads as false. Setting it to false first is therefore no change and
// does not play the tweens bound to false.
bool Animator::flag(const std::string& name) const {
  const auto it = flags_.find(name);
  return it != flags_.end() && it->second;
}

bool Animator::setFlag(const std::string& name, bool value) {
  if (flag(name) == value) return false;
  flags_[name] = value;
  // The number marks the tweens started by this one change. They do not push each other out, so a
  // binding can move one property twice, for instance up and then, after a delay, back. Tweens
  // from earlier changes, of whatever flag, are dropped at once for the same path and property,
  // even if the new tween still waits for its delay.
  const std::uint64_t activation = ++activations_;
  for (const FlagBinding& binding : bindings_) {
    if (binding.flag != name || binding.value != value) continue;
    for (const Tween& tween : binding.tweens) {
      // A new change takes over the properties that an older one still moves.
      std::erase_if(running_, [&](const RunningTween& r) {
        return r.activation != activation && r.tween.property == tween.property && r.tween.path == tween.path;
      });
      running_.push_back({tween, activation});
    }
  }
  return true;
}

bool Animator::advance(Element owner, float dt) {
  // While disabled, the elapsed times stand still, so the tweens go on from the same point once it
  // is enabled again.
  if (!enabled) return running();
  for (RunningTween& r : running_) {
    r.elapsed += dt;
    if (r.elapsed < r.tween.delay) continue;
    Element target = targetOf(owner, r.tween.path);
    // The start value is read when the delay is over, not when the flag changes, so a delayed
    // tween picks up wherever an earlier one has left the property.
    if (!r.begun) {
      r.begun = true;
      r.start = r.tween.from.value_or(read(target, r.tween.property));
    }
    const float span = r.tween.duration;
    // With delay 0.1, duration 0.2 and 0.2 elapsed, t is 0.5; under OutCubic a move from 1 to 2
    // then stands at 1.875. The check on span avoids dividing by zero.
    const float t = span > 0 ? std::clamp((r.elapsed - r.tween.delay) / span, 0.0f, 1.0f) : 1.0f;
    const float k = eased(r.tween.ease, t);
    Values value;
    // Each component is blended on its own, so a rotation from 350 to 10 passes through 180 and
    // does not take the short way round.
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = r.start[i] + (r.tween.to[i] - r.start[i]) * k;
    write(target, r.tween.property, value);
  }
  // Finished tweens go only after the loop, so a long step still writes the end value before its
  // tween is removed, and the list is not changed while it is being walked.
  std::erase_if(running_, [](const RunningTween& r) {
    return r.begun && r.elapsed >= r.tween.delay + r.tween.duration;
  });
  return running();
}

}  // namespace platform
