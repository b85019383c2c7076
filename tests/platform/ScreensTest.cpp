/*
 * Screen loading is checked with two small registered screens, each holding an element named after
 * it and a Counter. The Counter adds to a total in the fixture when it starts and then runs a
 * sequence without end, which shows how often screens were built and whether an old screen's
 * sequences ended. A load asked for through screens() waits for the next frame, so those tests run
 * a frame before they look at the result.
 */
#include <gtest/gtest.h>

#include "TestHost.h"

namespace {

using platform::BehaviourOf;
using platform::Element;
using platform::Engine;
using platform::Sequence;
using testing_support::HostOptions;
using testing_support::TestHost;

// Counts how often screens start, across every copy of it.
class Counter : public BehaviourOf<Counter> {
 public:
  // The total belongs to the fixture, not the behaviour, so it survives the screen and must
  // outlive every Counter.
  explicit Counter(int* starts) : starts_(starts) {}
  void start() override {
    ++*starts_;
    startSequence(tick());
  }

 private:
  Sequence tick() {
    // This never returns by itself, so the sequence can end only from outside, when its screen
    // goes.
    for (;;) co_await platform::nextFrame();
  }
  int* starts_;
};

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() : host(options()) {}

  HostOptions options() {
    HostOptions o;
    o.screens = [this](platform::ScreenRegistry& registry) {
      for (const char* name : {"One", "Two"}) {
        // The name is captured as a pointer, which stays valid after the loop because it points to
        // a string literal.
        registry.add(name, [this, name](Element root, Engine&) {
          root.addChild(std::string("only on ") + name);
          root.addChild("counter").addBehaviour<Counter>(&starts);
        });
      }
    };
    return o;
  }
  platform::ElementTree& tree() { return host.engine().tree(); }

  // Declared before host, so that it is already set when the host's constructor runs and may call
  // the registered builders.
  int starts = 0;
  TestHost host;
};

TEST_F(ScreensTest, LoadTakesEffectOnTheNextFrameAndKeepsOnlyThePersistentObject) {
  host.load("One");
  Element manager = tree().screenRoot().addChild("manager");
  // Without this call the manager would go with the rest of the old screen, although it was added
  // after the screen was built.
  tree().keepAcrossLoads(manager);
  Element onOne = tree().find("only on One");

  host.engine().screens().load("Two");
  EXPECT_EQ(host.screen(), "One") << "nothing changes during the frame that asks";
  EXPECT_TRUE(onOne.alive());
  host.frame();

  EXPECT_EQ(host.screen(), "Two");
  EXPECT_FALSE(onOne.alive());
  EXPECT_TRUE(tree().find("only on Two").alive());
  EXPECT_TRUE(manager.alive());
  EXPECT_EQ(tree().find("manager"), manager);
  // The one left is the sequence of the second screen's Counter; two would mean that the first
  // screen's was still running.
  EXPECT_EQ(host.engine().sequences().count(), 1u) << "the old screen's sequences ended with it";
}

TEST_F(ScreensTest, UnknownNameWritesAnErrorAndKeepsTheScreen) {
  host.load("One");
  Element onOne = tree().find("only on One");
  host.load("Nowhere");
  EXPECT_TRUE(host.loggedError("Unknown screen: \"Nowhere\""));
  EXPECT_EQ(host.screen(), "One");
  EXPECT_TRUE(onOne.alive());
}

// Asking for the active screen again is not a no-op: the element of the same name is a new one,
// the old handle is dead and the Counter starts a second time.
TEST_F(ScreensTest, ReloadBuildsTheActiveScreenAfresh) {
  host.load("One");
  Element before = tree().find("only on One");
  host.frame();
  EXPECT_EQ(starts, 1);
  host.engine().screens().reload();
  host.frame();
  EXPECT_EQ(host.screen(), "One");
  EXPECT_FALSE(before.alive());
  EXPECT_TRUE(tree().find("only on One").alive());
  EXPECT_EQ(starts, 2);
}

// A screen left while paused, at time scale 0, would otherwise hand the pause on to the next
// screen.
TEST_F(ScreensTest, EveryLoadSetsGameTimeRunningAgain) {
  host.load("One");
  host.engine().time().setTimeScale(0);
  host.load("Two");
  EXPECT_EQ(host.engine().time().timeScale(), 1.0f);
}

TEST_F(ScreensTest, LastLoadAskedForInAFrameWins) {
  host.load("One");
  host.engine().screens().load("Two");
  host.engine().screens().load("One");
  host.frame();
  EXPECT_EQ(host.screen(), "One");
  // One start is from the first load and one from the rebuilt screen. A third would show that the
  // second screen had been started in between.
  EXPECT_EQ(starts, 2);
}

// Quits from update() on its third frame.
class Quitter : public BehaviourOf<Quitter> {
 public:
  void update() override {
    if (++frames == 3) screens().quit();
  }
  int frames = 0;
};

TEST_F(ScreensTest, QuittingEndsTheLoopAfterTheFrame) {
  host.load("One");
  Quitter* quitter = tree().screenRoot().addBehaviour<Quitter>();
  EXPECT_TRUE(host.frontEnd().running());
  host.advance(10);
  EXPECT_FALSE(host.frontEnd().running());
  EXPECT_EQ(quitter->frames, 3) << "no frame runs after the one that quit";
}

}  // namespace
