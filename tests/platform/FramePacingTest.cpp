// When frames are due: what lets a front end sleep on a still screen and
// wake in time for what comes next.
#include <gtest/gtest.h>

#include <limits>

#include "BlankScreen.h"
#include "CaseNames.h"

namespace {

using platform::BehaviourOf;
using platform::Sequence;

constexpr double kNever = std::numeric_limits<double>::infinity();

struct RestedCase {
  const char* name;
  double real;
  double rested;
  double frameTime;
};

class RestedFrames : public ::testing::TestWithParam<RestedCase> {};

// A rest the loop chose counts in full; only the rest of the gap is a stall.
TEST_P(RestedFrames, CountInFullAndOnlyTheRestIsCapped) {
  platform::Time time;
  time.beginFrame(GetParam().real, GetParam().rested);
  EXPECT_NEAR(time.frameTimeExact(), GetParam().frameTime, 1e-12);
  EXPECT_NEAR(time.realTime(), GetParam().real, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestedFrames,
                         ::testing::Values(RestedCase{"slept_until_due", 5.0, 4.95, 5.0},
                                           RestedCase{"stalled_without_rest", 5.0, 0, 0.1},
                                           RestedCase{"slept_then_stalled", 3.0, 2.0, 2.1},
                                           RestedCase{"rest_longer_than_the_gap", 0.05, 0.2, 0.05},
                                           RestedCase{"negative_rest", 0.05, -1, 0.05}),
                         testing_support::ByName());

// Waits, resumes, or asks for frames, as its fields say.
class Timed : public BehaviourOf<Timed> {
 public:
  double waitSeconds = -1;   // a sequence that waits this long, when 0 or more
  bool everyFrame = false;   // a sequence that waits for each next frame
  double requestIn = -1;     // asks for a frame within this many seconds, when 0 or more
  void start() override {
    if (waitSeconds >= 0) startSequence(waitOnce());
    if (everyFrame) startSequence(eachFrame());
  }
  void update() override {
    if (requestIn >= 0) engine().requestFrameIn(requestIn);
  }

 private:
  Sequence waitOnce() { co_await platform::wait(waitSeconds); }
  Sequence eachFrame() {
    for (;;) co_await platform::nextFrame();
  }
};

class FramePacing : public testing_support::BlankScreenTest {
 protected:
  Timed& add() { return *root().addChild("timed").addBehaviour<Timed>(); }
  double due() { return host.engine().secondsUntilNextFrame(); }
};

TEST_F(FramePacing, StillScreenWaitsForInputAlone) {
  host.frame(3);
  EXPECT_EQ(due(), kNever);
  EXPECT_FALSE(host.engine().reacted());
}

TEST_F(FramePacing, TimedWaitIsDueWhenItEndsInRealTime) {
  add().waitSeconds = 2;
  host.frame();
  const double first = due();
  EXPECT_NEAR(first, 2.0, 1.0 / 60 + 1e-6);
  host.engine().time().setTimeScale(0.5f);
  EXPECT_NEAR(due(), first * 2, 1e-6) << "half speed: twice as long";
  host.engine().time().setTimeScale(0);
  EXPECT_EQ(due(), kNever) << "a paused wait never ends";
  host.engine().time().setTimeScale(1);
  host.advance(2.1);
  EXPECT_EQ(due(), kNever) << "over: nothing more is due";
}

TEST_F(FramePacing, SequenceOnNextFrameIsDueAtOnce) {
  add().everyFrame = true;
  host.frame(2);
  EXPECT_EQ(due(), 0);
}

TEST_F(FramePacing, ScreenLoadAndServiceResultsAreDueAtOnce) {
  host.frame();
  host.engine().screens().load("Test");
  EXPECT_EQ(due(), 0);
  host.frame(2);
  EXPECT_EQ(due(), kNever);
  host.engine().results().post([] {});
  EXPECT_EQ(due(), 0);
}

TEST_F(FramePacing, RequestHoldsForTheFrameThatMadeIt) {
  Timed& timed = add();
  timed.requestIn = 0.25;
  host.frame(2);
  EXPECT_DOUBLE_EQ(due(), 0.25);
  timed.requestIn = -1;
  host.frame();
  EXPECT_EQ(due(), kNever) << "asked anew each frame, or not at all";
}

// What the engine did, not what behaviours did on their own, calls for a
// frame after the change.
TEST_F(FramePacing, ReactsToLoadsResultsAndResumedSequencesAlone) {
  Timed& timed = add();
  timed.waitSeconds = 0.05;
  host.frame();
  EXPECT_FALSE(host.engine().reacted()) << "waiting";
  host.advance(0.05);
  EXPECT_TRUE(host.engine().reacted()) << "the wait ended this frame";
  host.frame();
  EXPECT_FALSE(host.engine().reacted());
  host.engine().results().post([] {});
  host.frame();
  EXPECT_TRUE(host.engine().reacted()) << "a result delivered";
  host.engine().screens().load("Test");
  host.frame();
  EXPECT_TRUE(host.engine().reacted()) << "a screen loaded";
  add().requestIn = 0;  // the load took the first one away
  host.frame(2);
  EXPECT_FALSE(host.engine().reacted()) << "asking for frames is not a reaction";
}

TEST_F(FramePacing, SoonestOfRequestAndWaitWins) {
  Timed& timed = add();
  timed.waitSeconds = 0.5;
  timed.requestIn = 3;
  host.frame();
  EXPECT_LT(due(), 0.5 + 1e-9);
  EXPECT_GT(due(), 0.4);
}

}  // namespace
