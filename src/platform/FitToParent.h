#pragma once

#include "platform/Behaviour.h"

namespace platform {

// Keeps an element laid out at its design size and scales it down, whole, to
// fit its parent's rectangle, so that one design serves tall and wide
// windows. It never grows past its design size.
class FitToParent : public BehaviourOf<FitToParent> {
 public:
  explicit FitToParent(Vec2 designSize) : designSize_(designSize) {}
  void start() override { fit(); }
  void update() override { fit(); }

 private:
  void fit();
  Vec2 designSize_;
};

}  // namespace platform
