#include "wordsearch/DrawLinesTouchInput.h"

#include <array>

#include "platform/Input.h"
#include "wordsearch/WordSearch.h"

namespace wordsearch {

namespace {

using platform::TouchPhase;

// What each phase of the first finger means to a line. A stationary finger
// changes nothing; the system taking the finger away drops the bar.
constexpr std::array kGestureOfPhase{
    std::pair{TouchPhase::Began, DrawLines::Gesture::Start},   std::pair{TouchPhase::Moved, DrawLines::Gesture::Drag},
    std::pair{TouchPhase::Stationary, DrawLines::Gesture::None}, std::pair{TouchPhase::Ended, DrawLines::Gesture::End},
    std::pair{TouchPhase::Cancelled, DrawLines::Gesture::Cancel}};

}  // namespace

DrawLines::Pointer DrawLinesTouchInput::pointer() const {
  if (input().touchCount() == 0) return {};
  const platform::Touch& finger = input().touch(0);
  for (const auto& [phase, gesture] : kGestureOfPhase) {
    if (phase == finger.phase) return {gesture, finger.position};
  }
  return {};
}

float DrawLinesTouchInput::catchRadius() const { return wordSearch->width / 1.2f; }

}  // namespace wordsearch
