#include "platform/FingerTracker.h"

#include <algorithm>

namespace platform {

void FingerTracker::event(std::int64_t device, TouchPhase phase, Vec2 position) {
  const auto it = fingers_.find(device);
  if (it == fingers_.end()) {
    if (phase == TouchPhase::Began) fingers_.emplace(device, Touch{freeId(), position, phase});
    return;
  }
  Touch& touch = it->second;
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) return;
  touch.position = position;
  const bool keepBegan = touch.phase == TouchPhase::Began && phase == TouchPhase::Moved;
  if (!keepBegan) touch.phase = phase;
}

void FingerTracker::report(InputFrame& input) {
  for (const auto& [device, touch] : fingers_) input.touches.push_back(touch);
  std::erase_if(fingers_, [](const auto& entry) {
    return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Cancelled;
  });
  for (auto& [device, touch] : fingers_) touch.phase = TouchPhase::Stationary;
}

int FingerTracker::freeId() const {
  for (int id = 0;; ++id) {
    const bool taken = std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second.id == id; });
    if (!taken) return id;
  }
}

}  // namespace platform
