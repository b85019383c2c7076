#include "platform/Engine.h"

#include <algorithm>
#include <limits>

#include "platform/Behaviour.h"
#include "platform/ScreenLayout.h"

namespace platform {

Engine::Engine(EngineServices services, ScreenRegistry screens, std::uint32_t seed)
    : services_(services),
      random_(seed),
      sequences_(time_),
      screens_(std::move(screens), services.log),
      tree_(this) {}

void Engine::frame(double realSeconds, const InputFrame& input, double restedSeconds) {
  time_.beginFrame(realSeconds, restedSeconds);
  frameRequestedIn_ = std::numeric_limits<double>::infinity();
  const CallbackQueue::Batch results = services_.results.takeDue();
  reacted_ = screens_.loadPending() || !results.empty();
  applyScreenLoad();
  followNewSize();

  const InputFrame inPlayArea = gate_.pass(input, tree_.playArea());
  input_.begin(inPlayArea, tree_.modalOpen());
  pointers_.dispatch(inPlayArea, tree_);
  for (const auto& deliver : results) deliver();

  startNewBehaviours();
  tree_.forEachBehaviour([](Behaviour& b) {
    if (b.started() && b.element().visible()) b.update();
  });
  if (sequences_.resumeReady() > 0) reacted_ = true;
  tree_.destroyMarked();

  tree_.layout();
  if (tree_.animating()) reacted_ = true;
  tree_.advanceAnimations(time_.frameTime());
}

void Engine::requestFrameIn(double seconds) { frameRequestedIn_ = std::min(frameRequestedIn_, std::max(0.0, seconds)); }

double Engine::secondsUntilNextFrame() const {
  // Hidden, nothing moves and nothing is drawn: frames would only spin, and
  // what came meanwhile waits until the game is shown.
  if (time_.hidden()) return std::numeric_limits<double>::infinity();
  if (screens_.loadPending() || !services_.results.empty() || tree_.animating()) return 0;
  double due = frameRequestedIn_;
  // Waits count game time; a paused game's waits never come due.
  const double sequenceSeconds = sequences_.secondsUntilDue();
  if (sequenceSeconds == 0) return 0;
  if (time_.timeScale() > 0) due = std::min(due, sequenceSeconds / time_.timeScale());
  return due;
}

void Engine::applyScreenLoad() {
  const auto name = screens_.takePending();
  if (!name) return;
  const ScreenDesign* design = screens_.registry().find(*name);
  // An unknown name leaves the current screen and the time scale as they are.
  if (design == nullptr) return;
  // Every screen starts with game time running; a screen that pauses does so itself.
  time_.setTimeScale(1);
  const Element root = tree_.replaceScreenRoot(*name);
  screens_.setActive(*name);
  (*design)(root, *this);
}

void Engine::setHidden(bool hidden) {
  const bool leaving = hidden && !time_.hidden();
  time_.setHidden(hidden);
  if (!leaving) return;
  tree_.forEachBehaviour([](Behaviour& b) {
    if (b.started() && !b.ending()) b.hiddenFromView();
  });
}

void Engine::followNewSize() {
  if (!tree_.takeResized()) return;
  reacted_ = true;
  tree_.noteChanged();
  pointers_.cancelAll(tree_);
  const Vec2 canvas = tree_.canvasSize();
  // Every layout first, so that what a behaviour measures is already the new shape.
  tree_.forEachBehaviour([canvas](Behaviour& b) {
    if (auto* layout = dynamic_cast<ScreenLayout*>(&b)) layout->arrange(canvas);
  });
  tree_.forEachBehaviour([](Behaviour& b) {
    if (b.started()) b.resized();
  });
}

void Engine::startNewBehaviours() {
  tree_.forEachBehaviour([](Behaviour& b) {
    if (b.started() || !b.element().visible()) return;
    b.started_ = true;
    b.start();
  });
}

}  // namespace platform
