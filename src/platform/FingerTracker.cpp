/*
 * Folds the events that arrive between two frames into one phase per finger. event() opens an
 * entry when a finger begins and updates it afterwards; report() copies the entries out, then
 * prepares them for the next frame. Calling report() once per frame is what moves a finger on from
 * "began".
 */
#include "platform/FingerTracker.h"

#include <algorithm>

namespace platform {

void FingerTracker::event(std::int64_t device, TouchPhase phase, Vec2 position) {
  const auto it = fingers_.find(device);
  if (it == fingers_.end()) {
    // Events for a finger that never began here are ignored.
    if (phase == TouchPhase::Began) fingers_.emplace(device, Finger{Touch{freeId(), position, phase}, std::nullopt});
    return;
  }
  Touch& touch = it->second.touch;
  const auto ended = [](TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Cancelled; };
  if (ended(touch.phase) || it->second.endNext) return;
  touch.position = position;
  if (touch.phase == TouchPhase::Began && ended(phase)) {
    it->second.endNext = phase;
    return;
  }
  const bool keepBegan = touch.phase == TouchPhase::Began && phase == TouchPhase::Moved;
  if (!keepBegan) touch.phase = phase;
}

void FingerTracker::report(InputFrame& input) {
  for (const auto& [device, finger] : fingers_) input.touches.push_back(finger.touch);
  // Erased before the held-back lifts are moved into the phase below; the other way round they
  // would vanish unreported.
  std::erase_if(fingers_, [](const auto& entry) {
    const TouchPhase phase = entry.second.touch.phase;
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  });
  for (auto& [device, finger] : fingers_) {
    finger.touch.phase = finger.endNext.value_or(TouchPhase::Stationary);
    finger.endNext.reset();
  }
}

// Meant for after report(), when the only lifts left are the held-back ones.
bool FingerTracker::liftDue() const {
  return std::any_of(fingers_.begin(), fingers_.end(), [](const auto& entry) {
    const TouchPhase phase = entry.second.touch.phase;
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  });
}

// Takes the lowest unused id: with 0 and 2 down, the next finger gets 1.
int FingerTracker::freeId() const {
  for (int id = 0;; ++id) {
    const bool taken =
        std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second.touch.id == id; });
    if (!taken) return id;
  }
}

}  // namespace platform
