// Game time while the game is hidden (a minimised window, a page in another
// tab): it stands still whatever the front end's frames say, and goes on
// from there once the game is shown, with no leap.
#include <gtest/gtest.h>

#include <limits>

#include "BlankScreen.h"
#include "CaseNames.h"

namespace {

using platform::Animator;
using platform::BehaviourOf;
using platform::Sequence;
using platform::Tween;

constexpr double kStep = platform::headless::HeadlessFrontEnd::kDefaultStep;
constexpr double kNever = std::numeric_limits<double>::infinity();

// The memory game's kind of clock: frame times summed in update(); and a
// timed sequence that notes when its wait ended.
class ClockAndWait : public BehaviourOf<ClockAndWait> {
 public:
  explicit ClockAndWait(double waitSeconds) : waitSeconds_(waitSeconds) {}
  void start() override { startSequence(waitOnce()); }
  void update() override { clock += time().frameTimeExact(); }

  double clock = 0;
  double waitBegan = -1;
  double waitEnded = -1;

 private:
  Sequence waitOnce() {
    waitBegan = time().gameTime();
    co_await platform::wait(waitSeconds_);
    waitEnded = time().gameTime();
  }
  double waitSeconds_;
};

class HiddenGame : public testing_support::BlankScreenTest {
 protected:
  ClockAndWait& add(double waitSeconds) { return *root().addChild("timed").addBehaviour<ClockAndWait>(waitSeconds); }
  platform::Time& time() { return host.engine().time(); }
};

TEST_F(HiddenGame, ClockAndWaitStandStillAndGoOnWithoutALeap) {
  ClockAndWait& timed = add(1);
  host.advance(0.5);
  const double clock = timed.clock;
  const double gameTime = time().gameTime();

  time().setHidden(true);
  host.advance(30);
  EXPECT_EQ(timed.clock, clock);
  EXPECT_EQ(time().gameTime(), gameTime);
  EXPECT_LT(timed.waitEnded, 0) << "the wait ended while hidden";

  time().setHidden(false);
  // As a window's loop brings it: all the hidden span since the last frame,
  // most of it slept through.
  host.engine().frame(30, {}, 29.9);
  EXPECT_EQ(timed.clock, clock) << "the first frame shown leapt";
  EXPECT_EQ(time().gameTime(), gameTime);

  host.advance(0.25);
  EXPECT_NEAR(timed.clock, clock + 0.25, 1e-9) << "goes on at the frames' pace";
  EXPECT_LT(timed.waitEnded, 0);
  host.advance(0.3);
  ASSERT_GE(timed.waitEnded, 0);
  EXPECT_GE(timed.waitEnded - timed.waitBegan, 1 - 1e-9);
  EXPECT_LT(timed.waitEnded - timed.waitBegan, 1 + kStep) << "the wait ended on time, counting only shown time";
}

TEST_F(HiddenGame, AnimationStandsStillWhileHidden) {
  platform::Element card = root().addChild("card");
  Animator animator;
  animator.bind("remove tile", true, {Tween::rotation({}, {0, 0, 90}, 0.5f)});
  card.addPart(animator);
  card.setFlag("remove tile", true);
  host.advance(0.25);
  const float halfway = card.localRotation().z;
  time().setHidden(true);
  host.advance(5);
  EXPECT_FLOAT_EQ(card.localRotation().z, halfway);
  time().setHidden(false);
  host.frame();
  EXPECT_FLOAT_EQ(card.localRotation().z, halfway);
  host.advance(0.3);
  EXPECT_FLOAT_EQ(card.localRotation().z, 90);
}

// The game's own pauses and being hidden are apart: each holds game time
// still, and showing the game undoes only its own.
TEST_F(HiddenGame, TimeScaleSetByTheGameIsKept) {
  ClockAndWait& timed = add(100);
  time().setTimeScale(0.5f);
  host.advance(0.5);
  time().setHidden(true);
  host.advance(2);
  EXPECT_FLOAT_EQ(time().timeScale(), 0.5f);
  time().setHidden(false);
  host.frame();
  const double clock = timed.clock;
  host.advance(1);
  EXPECT_NEAR(timed.clock, clock + 0.5, 1e-6) << "half speed, as before";

  time().setTimeScale(0);  // a start panel
  time().setHidden(true);
  host.frame(10);
  time().setHidden(false);
  host.advance(1);
  EXPECT_NEAR(timed.clock, clock + 0.5, 1e-6) << "shown, the game's pause holds";
  time().setTimeScale(1);
  host.advance(1);
  EXPECT_NEAR(timed.clock, clock + 1.5, 1e-6);
}

TEST_F(HiddenGame, StaysHiddenAcrossAScreenLoad) {
  time().setHidden(true);
  host.load("Test");
  ClockAndWait& timed = add(1);
  host.advance(2);
  EXPECT_TRUE(time().hidden());
  EXPECT_FLOAT_EQ(time().timeScale(), 1) << "a load sets the time scale back, as ever";
  EXPECT_EQ(timed.clock, 0);
  EXPECT_LT(timed.waitEnded, 0);
}

// A front end that sleeps until something is due sleeps until it is shown:
// an animation, a wait for the next frame, a result or a load would wake it
// only to frames that move nothing.
TEST_F(HiddenGame, NothingIsDueWhileHidden) {
  add(0.2);
  host.frame();
  host.engine().results().post([] {});
  host.engine().screens().load("Test");
  ASSERT_EQ(host.engine().secondsUntilNextFrame(), 0);
  time().setHidden(true);
  EXPECT_EQ(host.engine().secondsUntilNextFrame(), kNever);
  time().setHidden(false);
  EXPECT_EQ(host.engine().secondsUntilNextFrame(), 0);
}

struct ShownAgainCase {
  const char* name;
  int hiddenFrames;      // frames the front end ran while hidden
  double realSeconds;    // of the first frame shown again
  double restedSeconds;  // of them, slept on purpose
};

class FrameShownAgain : public ::testing::TestWithParam<ShownAgainCase> {};

// However the front end spans the hidden time, the frame that ends it counts
// none, and the next counts its own time again.
TEST_P(FrameShownAgain, CountsNoTimeAndTheNextCountsItsOwn) {
  platform::Time time;
  time.beginFrame(kStep);
  time.setHidden(true);
  for (int i = 0; i < GetParam().hiddenFrames; ++i) time.beginFrame(kStep);
  time.setHidden(false);
  time.beginFrame(GetParam().realSeconds, GetParam().restedSeconds);
  EXPECT_EQ(time.frameTimeExact(), 0);
  EXPECT_NEAR(time.gameTime(), kStep, 1e-12);
  time.beginFrame(kStep);
  EXPECT_NEAR(time.frameTimeExact(), kStep, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameShownAgain,
                         ::testing::Values(ShownAgainCase{"slept_through", 0, 600, 599.99},
                                           ShownAgainCase{"stalled_through", 0, 600, 0},
                                           ShownAgainCase{"hidden_and_shown_between_frames", 0, 0.05, 0},
                                           ShownAgainCase{"frames_ran_while_hidden", 20, 0.05, 0.04}),
                         testing_support::ByName());

// Counts what it hears of the game leaving the player's sight.
class Keeper : public BehaviourOf<Keeper> {
 public:
  void hiddenFromView() override {
    ++told;
    gameTimeWhenTold = time().gameTime();
  }
  int told = 0;
  double gameTimeWhenTold = -1;
};

TEST_F(HiddenGame, BehavioursHearAtOnceWhenTheGameLeavesSightAndOnlyThen) {
  Keeper& keeper = *root().addChild("keeper").addBehaviour<Keeper>();
  host.advance(0.5);
  const double gameTime = time().gameTime();
  host.engine().setHidden(true);
  EXPECT_EQ(keeper.told, 1) << "told outside any frame: a hidden app may get none";
  EXPECT_EQ(keeper.gameTimeWhenTold, gameTime);
  host.engine().setHidden(true);
  host.advance(5);
  EXPECT_EQ(keeper.told, 1) << "hidden twice is one leaving";
  host.engine().setHidden(false);
  EXPECT_EQ(keeper.told, 1) << "coming back is no leaving";
  EXPECT_FALSE(time().hidden());

  // One that no frame has started yet has nothing to keep.
  host.engine().setHidden(true);
  EXPECT_EQ(keeper.told, 2);
  host.engine().setHidden(false);
  Keeper& late = *root().addChild("late").addBehaviour<Keeper>();
  host.engine().setHidden(true);
  EXPECT_EQ(late.told, 0);
}

}  // namespace
