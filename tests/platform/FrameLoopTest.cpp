#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "BlankScreen.h"

namespace {

using platform::Behaviour;
using platform::BehaviourOf;
using platform::Element;
using platform::Engine;
using platform::Sequence;
using platform::SequenceHandle;

// What ran, with the frame it ran on.
struct Journal {
  std::vector<std::string> entries;
  void add(Engine& engine, const std::string& what) {
    entries.push_back(std::to_string(engine.time().frameCount()) + " " + what);
  }
  bool has(const std::string& entry) const {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  }
  bool any(const std::string& part) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
  }
};

// Starts one sequence in start() that waits `seconds` and notes when it resumes.
class Waiter : public BehaviourOf<Waiter> {
 public:
  Waiter(Journal* journal, double seconds) : journal_(journal), seconds_(seconds) {}
  void start() override {
    journal_->add(engine(), name() + " start");
    handle = startSequence(run());
  }
  void update() override { journal_->add(engine(), name() + " update"); }
  SequenceHandle handle;

 private:
  std::string name() const { return element().name(); }
  Sequence run() {
    journal_->add(engine(), name() + " begins");
    co_await platform::wait(seconds_);
    journal_->add(engine(), name() + " resumed");
  }
  Journal* journal_;
  double seconds_;
};

class FrameLoop : public testing_support::BlankScreenTest {
 protected:
  Waiter* addWaiter(const std::string& name, double seconds) {
    return root().addChild(name).addBehaviour<Waiter>(&journal, seconds);
  }
  Journal journal;
};

TEST_F(FrameLoop, SequenceStartedInStartHasRunToItsFirstWait) {
  addWaiter("a", 1);
  host.frame();
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"2 a start", "2 a begins", "2 a update"}));
}

TEST_F(FrameLoop, UpdatesRunBeforeSequencesResumeInTheSameFrame) {
  addWaiter("a", 0);  // resumes on the next frame
  host.frame(2);
  EXPECT_EQ(journal.entries,
            (std::vector<std::string>{"2 a start", "2 a begins", "2 a update", "3 a update", "3 a resumed"}));
}

TEST_F(FrameLoop, BehavioursUpdateInCreationOrderAndNewOnesStartNextFrame) {
  Element root = host.engine().tree().screenRoot();
  // Created in this order, but the second sits higher in the tree.
  Element parent = root.addChild("parent");
  parent.addChild("b");
  addWaiter("a", 10);
  parent.child(0).addBehaviour<Waiter>(&journal, 10.0);
  host.frame();
  journal.entries.clear();
  host.frame();
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"3 a update", "3 b update"}));
}

TEST_F(FrameLoop, HiddenBehaviourStartsOnTheFirstFrameItIsShown) {
  Waiter* waiter = addWaiter("a", 10);
  waiter->element().setActive(false);
  host.frame(3);
  EXPECT_TRUE(journal.entries.empty());
  waiter->element().setActive(true);
  host.frame();
  EXPECT_EQ(journal.entries.front(), "5 a start");
}

struct WaitCase {
  const char* name;
  double realStep;
  int framesToResume;
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class OneSecondWait : public FrameLoop, public ::testing::WithParamInterface<WaitCase> {};

// Resumes on the first frame at which a whole second of game time has passed,
// never a frame earlier, for any frame length; long frames count as 0.1 s.
TEST_P(OneSecondWait, ResumesOnTheFirstFrameThatReachesIt) {
  const WaitCase c = GetParam();
  addWaiter("a", 1);
  Engine& engine = host.engine();
  engine.frame(c.realStep, {});  // the frame that starts the wait
  const auto started = engine.time().frameCount();
  for (int i = 1; i < c.framesToResume; ++i) engine.frame(c.realStep, {});
  EXPECT_FALSE(journal.any("resumed")) << "a frame too early";
  engine.frame(c.realStep, {});
  EXPECT_TRUE(journal.has(std::to_string(started + c.framesToResume) + " a resumed"));
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, OneSecondWait,
                         ::testing::Values(WaitCase{"at60fps", 1.0 / 60, 60}, WaitCase{"at30fps", 1.0 / 30, 30},
                                           WaitCase{"uneven70ms", 0.07, 15}, WaitCase{"at100ms", 0.1, 10},
                                           WaitCase{"stalled500msCounts100", 0.5, 10}),
                         testing_support::ByName{});

TEST_F(FrameLoop, NoWaitEndsWhileTimeScaleIsZeroButFramesGoOn) {
  addWaiter("timed", 0.5);
  addWaiter("nextframe", 0);
  host.frame();
  host.engine().time().setTimeScale(0);
  host.advance(10);
  EXPECT_TRUE(journal.has("3 nextframe resumed"));
  EXPECT_FALSE(journal.any("timed resumed"));
  EXPECT_EQ(host.engine().time().frameTime(), 0.0f);
  host.engine().time().setTimeScale(1);
  host.advance(0.5);
  EXPECT_TRUE(journal.any("timed resumed"));
}

TEST_F(FrameLoop, FrameTimeIsCappedAndScaled) {
  platform::Time& time = host.engine().time();
  const double before = time.gameTime();
  host.engine().frame(0.5, {});
  EXPECT_FLOAT_EQ(time.frameTime(), 0.1f);
  time.setTimeScale(0.5f);
  host.engine().frame(0.04, {});
  EXPECT_FLOAT_EQ(time.frameTime(), 0.02f);
  EXPECT_NEAR(time.gameTime() - before, 0.12, 1e-9);
}

// Counts its resumptions through a chain of short waits.
class Pacer : public BehaviourOf<Pacer> {
 public:
  Pacer(int steps, float each) : steps_(steps), each_(each) {}
  void start() override {
    startedAt = time().gameTime();
    startSequence(run());
  }
  int done = 0;
  double startedAt = 0;
  double finishedAt = -1;

 private:
  Sequence run() {
    for (int i = 0; i < steps_; ++i) {
      co_await platform::wait(each_);
      ++done;
    }
    finishedAt = time().gameTime();
  }
  int steps_;
  float each_;
};

// 36 waits of 2/36 s each take 2 s in all, not 36 rounded-up frames.
TEST_F(FrameLoop, ChainedWaitsKeepTheirPace) {
  Pacer* pacer = root().addBehaviour<Pacer>(36, 2.0f / 36.0f);
  host.frame();
  host.frame(119);
  EXPECT_EQ(pacer->done, 35);
  host.frame();
  EXPECT_EQ(pacer->done, 36);
  EXPECT_NEAR(pacer->finishedAt - pacer->startedAt, 2.0, 1e-6);
}

TEST_F(FrameLoop, SequencesOfADestroyedOwnerNeverResume) {
  Waiter* waiter = addWaiter("a", 1);
  host.frame();
  host.advance(0.5);
  waiter->element().destroy();
  host.advance(2);
  EXPECT_FALSE(journal.any("resumed"));
  EXPECT_EQ(host.engine().sequences().count(), 0u);
}

// Destroys an element from update() on a given frame.
class Destroyer : public BehaviourOf<Destroyer> {
 public:
  Destroyer(Element target, std::uint64_t onFrame) : target_(target), onFrame_(onFrame) {}
  void update() override {
    if (time().frameCount() == onFrame_) target_.destroy();
  }

 private:
  Element target_;
  std::uint64_t onFrame_;
};

// The wait is due on the very frame in which the owner is marked: marked
// owners get no more resumptions, even before the end of the frame.
TEST_F(FrameLoop, OwnerMarkedEarlierInTheFrameIsNotResumed) {
  Waiter* waiter = addWaiter("a", 1);
  host.frame();  // frame 2 starts the wait; it is due on frame 62
  root().addBehaviour<Destroyer>(waiter->element(), 62u);
  host.frame(70);
  EXPECT_FALSE(journal.has("62 a resumed"));
}

TEST_F(FrameLoop, StoppedSequenceNeverResumesAndStaleHandlesDoNothing) {
  Waiter* a = addWaiter("a", 1);
  Waiter* b = addWaiter("b", 1);
  host.frame();
  platform::Scheduler& sequences = host.engine().sequences();
  EXPECT_TRUE(sequences.running(a->handle));
  sequences.stop(a->handle);
  sequences.stop(a->handle);
  sequences.stop(SequenceHandle{9999});
  EXPECT_FALSE(sequences.running(a->handle));
  host.advance(1.5);
  EXPECT_FALSE(journal.any("a resumed"));
  EXPECT_TRUE(journal.any("b resumed"));
  EXPECT_FALSE(sequences.running(b->handle)) << "a finished sequence is no longer running";
}

// Stops its own sequence from inside it, then reaches another wait.
class SelfStopper : public BehaviourOf<SelfStopper> {
 public:
  void start() override { handle_ = startSequence(run()); }
  int steps = 0;

 private:
  Sequence run() {
    co_await platform::nextFrame();
    ++steps;
    stopSequence(handle_);
    co_await platform::nextFrame();
    ++steps;
  }
  SequenceHandle handle_;
};

TEST_F(FrameLoop, SequenceCanStopItself) {
  SelfStopper* stopper = root().addBehaviour<SelfStopper>();
  host.frame(3);
  EXPECT_EQ(stopper->steps, 1);
  EXPECT_EQ(host.engine().sequences().count(), 0u);
}

}  // namespace
