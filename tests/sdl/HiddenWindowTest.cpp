// The desktop loop with its window minimised and restored, on SDL's dummy
// video driver, with the events the system sends pushed as it would push
// them: while minimised the loop runs no frame (a service's news only wakes
// it to sleep on), closing still ends it, and game time goes on from where
// it stood.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "BlankScreen.h"
#include "CaseNames.h"
#include "platform/sdl/DesktopFrontEnd.h"
#include "platform/sdl/WindowVisibility.h"

namespace {

using platform::BehaviourOf;
using namespace std::chrono_literals;

void push(Uint32 type, Uint8 windowEvent = 0) {
  SDL_Event event{};
  event.type = type;
  event.window.event = windowEvent;
  SDL_PushEvent(&event);
}

// What the loop's frames saw, shared with the thread that plays the system.
struct Seen {
  std::atomic<bool> minimised{false};
  std::atomic<bool> finished{false};
  int framesWhileHidden = 0;
  int framesShown = 0;  // since the window came back
  int delivered = 0;    // results posted while minimised
  double clockAtHide = -1, clockAtShow = -1;
  double realAtHide = -1, realAtShow = -1;
};

// A clock that asks for every frame, as a running game clock does, and
// minimises the window once it has counted a tenth of a second; back in
// sight, it closes the window a few frames later.
class Minimiser : public BehaviourOf<Minimiser> {
 public:
  explicit Minimiser(Seen* seen) : seen_(seen) {}
  void update() override {
    engine().requestFrameIn(0);
    clock_ += time().frameTimeExact();
    if (time().hidden()) {
      ++seen_->framesWhileHidden;
      return;
    }
    if (!seen_->minimised) {
      if (clock_ < 0.1) return;
      seen_->clockAtHide = clock_;
      seen_->realAtHide = time().realTime();
      push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
      seen_->minimised = true;
      return;
    }
    if (++seen_->framesShown == 1) {
      seen_->clockAtShow = clock_;
      seen_->realAtShow = time().realTime();
    }
    if (seen_->framesShown == 5) seen_->finished = true;
  }

 private:
  Seen* seen_;
  double clock_ = 0;
};

class HiddenWindow : public testing_support::BlankScreenTest {
 protected:
  HiddenWindow() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }

  // Runs the window until it closes, with the system's side played on
  // another thread once the window is minimised.
  void run(const std::function<void()>& whileMinimised) {
    root().addChild("clock").addBehaviour<Minimiser>(&seen);
    platform::sdl::DesktopFrontEnd window(
        host.engine(), [](std::string_view) { return std::filesystem::path(); }, host.log());
    ASSERT_TRUE(window.open({}));
    std::thread system([&] {
      while (!seen.minimised) std::this_thread::sleep_for(1ms);
      whileMinimised();
      // However the loop went, it ends.
      for (int waited = 0; !seen.finished && waited < 30000; ++waited) std::this_thread::sleep_for(1ms);
      push(SDL_QUIT);
    });
    EXPECT_TRUE(window.run());
    system.join();
  }

  // A service's thread posting news, each of which wakes the loop.
  void postNews(int count) {
    for (int i = 0; i < count; ++i) {
      std::this_thread::sleep_for(100ms);
      host.engine().results().post([this] { ++seen.delivered; });
    }
  }

  Seen seen;
};

TEST_F(HiddenWindow, SleepsWhileMinimisedAndGoesOnWithoutALeap) {
  run([this] {
    postNews(3);
    std::this_thread::sleep_for(100ms);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED);
  });
  EXPECT_EQ(seen.framesWhileHidden, 0) << "frames ran while minimised";
  EXPECT_GE(seen.framesShown, 5);
  EXPECT_EQ(seen.delivered, 3) << "the news waits for the window to come back";
  EXPECT_GE(seen.realAtShow - seen.realAtHide, 0.4) << "the loop slept through the minimised span";
  EXPECT_EQ(seen.clockAtShow, seen.clockAtHide) << "the clock leapt over the minimised span";
  EXPECT_FALSE(host.engine().time().hidden());
}

TEST_F(HiddenWindow, ClosesWhileMinimised) {
  run([this] {
    postNews(1);
    seen.finished = true;
  });
  EXPECT_EQ(seen.framesWhileHidden, 0);
  EXPECT_EQ(seen.framesShown, 0);
  EXPECT_EQ(seen.delivered, 0);
}

struct EventCase {
  const char* name;
  Uint32 type;
  Uint8 windowEvent;
  std::optional<bool> hidden;
};

class WindowEvents : public ::testing::TestWithParam<EventCase> {};

// Every way a system hides or shows the window again, and events beside
// them that say neither.
TEST_P(WindowEvents, SayWhetherTheGameIsHidden) {
  SDL_Event event{};
  event.type = GetParam().type;
  event.window.event = GetParam().windowEvent;
  EXPECT_EQ(platform::sdl::hiddenAfter(event), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowEvents,
    ::testing::Values(EventCase{"minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},
                      EventCase{"unmapped", SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, true},
                      EventCase{"app_to_background", SDL_APP_WILLENTERBACKGROUND, 0, true},
                      EventCase{"restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false},
                      EventCase{"mapped", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, false},
                      EventCase{"exposed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, false},
                      EventCase{"restored_to_full_screen", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, false},
                      EventCase{"app_to_foreground", SDL_APP_DIDENTERFOREGROUND, 0, false},
                      EventCase{"focus_lost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, std::nullopt},
                      EventCase{"resized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, std::nullopt},
                      EventCase{"service_news", SDL_USEREVENT, 0, std::nullopt},
                      EventCase{"key", SDL_KEYDOWN, 0, std::nullopt}),
    testing_support::ByName());

}  // namespace
