#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

class Element;

enum class Animated { Scale, Rotation, Position, Alpha, ImageColor, TextColor, Active };
enum class Ease { Linear, OutCubic, InOutCubic, OutBack };

// One property of one element changing over time. The target is a path of
// child indexes from the animator's element, so a template's animations aim
// at each copy's own children.
struct Tween {
  std::vector<int> path;
  Animated property = Animated::Scale;
  std::array<float, 4> to{};
  std::optional<std::array<float, 4>> from;  // the value at the start when absent
  float delay = 0;
  float duration = 0.2f;
  Ease ease = Ease::OutCubic;

  static Tween scale(std::vector<int> path, Vec2 to, float duration, float delay = 0);
  static Tween rotation(std::vector<int> path, Vec3 to, float duration, float delay = 0);
  static Tween position(std::vector<int> path, Vec2 to, float duration, float delay = 0);
  static Tween alpha(std::vector<int> path, float to, float duration, float delay = 0);
  static Tween imageColor(std::vector<int> path, Color to, float duration, float delay = 0);
  static Tween textColor(std::vector<int> path, Color to, float duration, float delay = 0);
  static Tween shown(std::vector<int> path, bool shown, float delay = 0);

  Tween& startingAt(std::array<float, 4> value) {
    from = value;
    return *this;
  }
  Tween& easing(Ease e) {
    ease = e;
    return *this;
  }
};

// What the design shows when a flag takes a value.
struct FlagBinding {
  std::string flag;
  bool value = true;
  std::vector<Tween> tweens;
};

// Named boolean flags whose changes play the tweens bound to them, in game
// time. Setting a flag to the value it has does nothing.
class Animator {
 public:
  bool enabled = true;

  void bind(std::string flag, bool value, std::vector<Tween> tweens);

  bool flag(const std::string& name) const;
  const std::map<std::string, bool>& flags() const { return flags_; }
  // Returns whether the flag changed.
  bool setFlag(const std::string& name, bool value);

  // Moves the running tweens on by dt seconds, applied to the element that
  // carries this animator. Returns whether anything is still running.
  bool advance(Element owner, float dt);
  bool running() const { return !running_.empty(); }

  template <class Fields>
  void describe(Fields& f) const {
    f("flags", flags_);
  }

  // A copy keeps the flags and bindings but nothing in flight.
  Animator() = default;
  Animator(const Animator& other);
  Animator& operator=(const Animator& other);

 private:
  struct RunningTween {
    Tween tween;
    std::uint64_t activation = 0;
    float elapsed = 0;
    bool begun = false;
    std::array<float, 4> start{};
  };

  std::map<std::string, bool> flags_;
  std::vector<FlagBinding> bindings_;
  std::vector<RunningTween> running_;
  std::uint64_t activations_ = 0;
};

}  // namespace platform
