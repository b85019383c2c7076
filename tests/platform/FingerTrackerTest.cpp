/*
 * Checks how FingerTracker folds the touch events that arrive between two frames into at most one
 * touch per finger and frame. Tests feed event() with the system's finger ids, then call the local
 * frame(), which reports once and so moves the tracker on by a frame, even where its result is
 * dropped. Reported ids are small numbers from 0, whatever the system's ids were.
 */
#include "platform/FingerTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::FingerTracker;
using platform::InputFrame;
using platform::TouchPhase;

// Leaves out y, which is 0 in all events here; the defaulted comparison lets whole frames be
// matched at once.
struct Seen {
  int id;
  TouchPhase phase;
  float x;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen> frame(FingerTracker& fingers) {
  InputFrame input;
  fingers.report(input);
  std::vector<Seen> seen;
  for (const auto& touch : input.touches) seen.push_back({touch.id, touch.phase, touch.position.x});
  return seen;
}

TEST(FingerTracker, AFingerThatBeganAndMovedInOneFrameStillBegan) {
  FingerTracker fingers;
  fingers.event(9001, TouchPhase::Began, {10, 0});
  fingers.event(9001, TouchPhase::Moved, {12, 0});
  // The phase comes from the first event and the position from the last: Began, at 12 rather than
  // 10.
  EXPECT_EQ(frame(fingers), (std::vector<Seen>{{0, TouchPhase::Began, 12}}));
  // Still down and not moving: reported every frame.
  EXPECT_EQ(frame(fingers), (std::vector<Seen>{{0, TouchPhase::Stationary, 12}}));
}

TEST(FingerTracker, ATapWithinOneFramePressesThenLiftsInTheNext) {
  FingerTracker fingers;
  fingers.event(1, TouchPhase::Began, {1, 0});
  fingers.event(1, TouchPhase::Moved, {2, 0});
  fingers.event(1, TouchPhase::Ended, {3, 0});
  fingers.event(1, TouchPhase::Moved, {4, 0});  // a late move after the lift
  EXPECT_FALSE(fingers.liftDue());
  // The lift is held back so the press is seen first, already at the lift's x of 3; the late move
  // to 4 is dropped.
  EXPECT_EQ(frame(fingers), (std::vector<Seen>{{0, TouchPhase::Began, 3}}));
  EXPECT_TRUE(fingers.liftDue());  // so the front end runs the next frame
  EXPECT_EQ(frame(fingers), (std::vector<Seen>{{0, TouchPhase::Ended, 3}}));
  EXPECT_FALSE(fingers.liftDue());
  EXPECT_TRUE(frame(fingers).empty());
}

TEST(FingerTracker, AnEndWinsOverLaterEventsAndTheFingerIsGoneAfterItsFrame) {
  FingerTracker fingers;
  fingers.event(2, TouchPhase::Began, {5, 0});
  frame(fingers);
  fingers.event(2, TouchPhase::Moved, {6, 0});
  fingers.event(2, TouchPhase::Cancelled, {7, 0});
  fingers.event(2, TouchPhase::Moved, {8, 0});
  // The cancel at 7 replaces the move to 6, and the move to 8 comes too late.
  EXPECT_EQ(frame(fingers), (std::vector<Seen>{{0, TouchPhase::Cancelled, 7}}));
  EXPECT_TRUE(frame(fingers).empty());
}

TEST(FingerTracker, IdsAreSmallAndFreedOnesComeBack) {
  FingerTracker fingers;
  fingers.event(700, TouchPhase::Began, {0, 0});
  fingers.event(800, TouchPhase::Began, {1, 0});
  frame(fingers);
  fingers.event(700, TouchPhase::Ended, {0, 0});
  EXPECT_EQ(frame(fingers), (std::vector<Seen>{{0, TouchPhase::Ended, 0}, {1, TouchPhase::Stationary, 1}}));
  fingers.event(900, TouchPhase::Began, {2, 0});
  // Finger 900 takes the freed id 0 but is listed after finger 800, so the order follows arrival,
  // not id.
  EXPECT_EQ(frame(fingers), (std::vector<Seen>{{1, TouchPhase::Stationary, 1}, {0, TouchPhase::Began, 2}}));
}

TEST(FingerTracker, MovesOfAFingerThatNeverBeganAreDropped) {
  FingerTracker fingers;
  fingers.event(5, TouchPhase::Moved, {1, 0});
  // An end without a beginning is dropped as well, so no lift appears without its press.
  fingers.event(5, TouchPhase::Ended, {1, 0});
  EXPECT_TRUE(frame(fingers).empty());
}

}  // namespace
