// The engine's cost of one frame on a busy screen, without drawing: 500
// elements in a grid, half of them with a behaviour that updates every frame,
// runs a timed sequence and flips an animation flag.
#include <benchmark/benchmark.h>

#include "TestHost.h"

namespace {

using platform::Element;
using platform::Engine;
using platform::Sequence;

class Blinker : public platform::BehaviourOf<Blinker> {
 public:
  explicit Blinker(int index) : index_(index) {}
  void update() override {
    // Scaled by the frame's time, so the angle grows by 90 for each second of game time at any
    // frame rate.
    turn_ += time().frameTime() * 90;
    // The first child must exist: busyScreen adds the face before the behaviour.
    element().child(0).setLocalRotation({0, 0, turn_});
  }
  void start() override { startSequence(blink()); }

 private:
  Sequence blink() {
    for (;;) {
      // This wait hands control back each round; without it the endless loop would never return.
      // Index 0 waits 0.05 and index 6 waits 0.11, then 7 starts again at 0.05, so the cells do
      // not all flip on the same frame.
      co_await platform::wait(0.05 + (index_ % 7) * 0.01);
      element().setFlag("lit", !element().flag("lit"));
    }
  }
  int index_;
  float turn_ = 0;
};

void busyScreen(Element root, Engine&) {
  Element board = root.addChild("board").setTransform(platform::RectTransform::stretched(20, 200, 20, 200));
  board.addPart(platform::GridLayout{{60, 60}, {6, 6}, {10, 10, 10, 10}});
  platform::Animator animator;
  animator.bind("lit", true, {platform::Tween::scale({}, {1.1f, 1.1f}, 0.05f)});
  animator.bind("lit", false, {platform::Tween::scale({}, {1, 1}, 0.05f)});
  // Each pass adds a cell and its face, so 250 passes make the 500 elements, besides the board and
  // the root.
  for (int i = 0; i < 250; ++i) {
    Element cell = board.addChild("cell").addPart(platform::Image{}).addPart(animator);
    cell.addChild("face").addPart(platform::Image{}).addPart(platform::Text{std::to_string(i)});
    cell.addBehaviour<Blinker>(i);
  }
}

void BM_FrameWith500Elements(benchmark::State& state) {
  testing_support::HostOptions options;
  options.screens = [](platform::ScreenRegistry& registry) { registry.add("Busy", busyScreen); };
  testing_support::TestHost host(options);
  host.load("Busy");
  // Ten frames run untimed, so that the work of the first ones stays out of the figure.
  host.frame(10);
  for (auto _ : state) host.frame();
  state.counters["elements"] = static_cast<double>(host.engine().tree().elementCount());
  state.counters["sequences"] = static_cast<double>(host.engine().sequences().count());
}
BENCHMARK(BM_FrameWith500Elements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
