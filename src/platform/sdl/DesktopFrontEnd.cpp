#include "platform/sdl/DesktopFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/sdl/FrameReport.h"
#include "platform/sdl/Renderer.h"

namespace platform::sdl {

namespace {

using Clock = FrameReport::Clock;

constexpr double kFrameSeconds = 1.0 / 60;
// A screen that has not changed for a while, with nothing animating and no
// timed sequence waiting, ticks this slowly; input still wakes it at once.
constexpr double kRestingFrameSeconds = 1.0 / 20;
constexpr int kFramesBeforeResting = 30;

double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A finger that began this frame stays "began" even if it also moved; an end wins over all.
void merge(Touch& touch, TouchPhase phase, Vec2 position) {
  touch.position = position;
  const bool keepBegan = touch.phase == TouchPhase::Began && phase == TouchPhase::Moved;
  if (!keepBegan) touch.phase = phase;
}

}  // namespace

class DesktopFrontEnd::Impl {
 public:
  Impl(Engine& engine, PicturePaths picturePaths, Log& log);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  bool open(const WindowOptions& options);
  bool run();

 private:
  bool startDrawing();
  InputFrame gather(double due);
  void handle(const SDL_Event& event, InputFrame& input);
  int freeTouchId() const;
  void fitCanvas();
  Vec2 canvasPoint(float windowX, float windowY) const;

  Engine& engine_;
  PicturePaths picturePaths_;
  Log& log_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> painter_;
  std::optional<FrameReport> report_;
  bool mouseHeld_ = false;
  bool closed_ = false;
  bool drawingDue_ = true;  // exposed, resized or changed since the last drawing
  bool hadInput_ = false;  // this frame, so that a resting screen wakes at once
  std::map<SDL_FingerID, Touch> fingers_;  // down now, with small ids from 0
};

DesktopFrontEnd::DesktopFrontEnd(Engine& engine, PicturePaths picturePaths, Log& log)
    : impl_(std::make_unique<Impl>(engine, std::move(picturePaths), log)) {}

DesktopFrontEnd::~DesktopFrontEnd() = default;

bool DesktopFrontEnd::open(const WindowOptions& options) { return impl_->open(options); }

bool DesktopFrontEnd::run() { return impl_->run(); }

DesktopFrontEnd::Impl::Impl(Engine& engine, PicturePaths picturePaths, Log& log)
    : engine_(engine), picturePaths_(std::move(picturePaths)), log_(log) {}

DesktopFrontEnd::Impl::~Impl() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopFrontEnd::Impl::open(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_.error(std::string("No display to open a window on: ") + SDL_GetError());
    return false;
  }
  window_ = SDL_CreateWindow("Zelquor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    log_.error(std::string("Cannot open the window: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 240, 320);
  // The window's renderer comes with the first drawing: see startDrawing.
  painter_ = std::make_unique<Renderer>(nullptr, picturePaths_, log_);
  fitCanvas();
  if (options.frameReport) {
    report_.emplace(*options.frameReport, options.launched);
    for (const auto& [step, at] : options.startSteps) report_->mark(step, at);
    report_->mark("window-open");
  }
  return true;
}

// Starting the renderer takes tens of milliseconds (a GL driver loads); the
// first screen's pictures decode on the painter's threads meanwhile.
bool DesktopFrontEnd::Impl::startDrawing() {
  painter_->prefetch(engine_.tree());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    log_.error(std::string("Cannot draw in the window: ") + SDL_GetError());
    return false;
  }
  painter_->setOutput(renderer_);
  fitCanvas();
  if (report_) report_->mark("renderer-started");
  return true;
}

void DesktopFrontEnd::Impl::fitCanvas() {
  int width = 0, height = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
  else SDL_GetWindowSizeInPixels(window_, &width, &height);
  if (width <= 0 || height <= 0) return;
  const float canvasWidth = 1080;
  engine_.tree().setCanvasSize({canvasWidth, canvasWidth * static_cast<float>(height) / static_cast<float>(width)});
  drawingDue_ = true;
}

Vec2 DesktopFrontEnd::Impl::canvasPoint(float windowX, float windowY) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  const float unitsPerPoint = engine_.tree().canvasSize().x / static_cast<float>(std::max(width, 1));
  return {windowX * unitsPerPoint, (static_cast<float>(height) - windowY) * unitsPerPoint};
}

bool DesktopFrontEnd::Impl::run() {
  double lastFrame = secondsNow();
  double due = lastFrame - kFrameSeconds;  // the first frame at once
  int stillFrames = 0;
  bool loadedScreen = false;
  while (!closed_ && !engine_.screens().quitting()) {
    // Frames keep a steady pace; after a stall the next one is due at once,
    // and so is the one after a screen load: a screen may lead straight on
    // to another, as start-up does.
    const double pace = stillFrames >= kFramesBeforeResting ? kRestingFrameSeconds : kFrameSeconds;
    due = loadedScreen ? secondsNow() : std::max(due + pace, secondsNow() - kFrameSeconds);
    const InputFrame input = gather(due);
    const double now = secondsNow();
    FrameReport::Frame timing;
    timing.begun = Clock::now();
    const std::string screenBefore = engine_.screens().active();
    engine_.frame(now - lastFrame, input);
    lastFrame = now;
    timing.updated = timing.drawn = Clock::now();

    const bool changed = engine_.tree().takeChanged();
    const bool animating = engine_.tree().animating();
    drawingDue_ = drawingDue_ || changed || animating;
    // The first drawing waits for a screen that stays: start-up leads straight
    // on to the menu, and its next frame follows at once.
    loadedScreen = engine_.screens().active() != screenBefore;
    timing.painted = drawingDue_ && (renderer_ != nullptr || !loadedScreen);
    if (timing.painted && renderer_ == nullptr && !startDrawing()) return false;
    if (timing.painted) {
      painter_->draw(engine_.tree(), engine_.device().backgroundColor());
      timing.drawn = Clock::now();
      SDL_RenderPresent(renderer_);
      drawingDue_ = false;
    }
    const bool still = !changed && !animating && !hadInput_ && engine_.sequences().count() == 0;
    stillFrames = still ? stillFrames + 1 : 0;
    if (report_) {
      timing.presented = timing.painted ? Clock::now() : timing.drawn;
      timing.screen = engine_.screens().active();
      report_->add(std::move(timing));
    }
  }
  if (report_ && !report_->write()) log_.error("Cannot write the frame report " + report_->file().string());
  return true;
}

// Collects the events until the next frame is due; input wakes the wait, so
// a tap is seen within one frame.
InputFrame DesktopFrontEnd::Impl::gather(double due) {
  InputFrame input;
  SDL_Event event;
  hadInput_ = false;
  for (double left = due - secondsNow(); left > 0 && !hadInput_; left = due - secondsNow()) {
    if (SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(left * 1000)))) handle(event, input);
  }
  while (SDL_PollEvent(&event)) handle(event, input);

  input.mouse.held = mouseHeld_;
  if (!input.mouse.down && !input.mouse.up) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    input.mouse.position = canvasPoint(static_cast<float>(x), static_cast<float>(y));
  }
  // Every finger still down is reported each frame, moved or not.
  for (auto& [id, touch] : fingers_) input.touches.push_back(touch);
  std::erase_if(fingers_, [](const auto& entry) {
    return entry.second.phase == TouchPhase::Ended || entry.second.phase == TouchPhase::Cancelled;
  });
  for (auto& [id, touch] : fingers_) touch.phase = TouchPhase::Stationary;
  return input;
}

int DesktopFrontEnd::Impl::freeTouchId() const {
  for (int id = 0;; ++id) {
    const bool taken = std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second.id == id; });
    if (!taken) return id;
  }
}

void DesktopFrontEnd::Impl::handle(const SDL_Event& event, InputFrame& input) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitCanvas();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) drawingDue_ = true;
      return;
    case SDL_KEYDOWN:
      if (!event.key.repeat &&
          (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        input.back = true;
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Taps arrive as fingers; SDL's mouse copies of them are not a second pointer.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      input.mouse.position = canvasPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
      (mouseHeld_ ? input.mouse.down : input.mouse.up) = true;
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vec2 canvas = engine_.tree().canvasSize();
      const Vec2 position{event.tfinger.x * canvas.x, (1 - event.tfinger.y) * canvas.y};
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      auto it = fingers_.find(event.tfinger.fingerId);
      if (it == fingers_.end()) {
        if (phase != TouchPhase::Began) return;
        fingers_.emplace(event.tfinger.fingerId, Touch{freeTouchId(), position, phase});
        return;
      }
      merge(it->second, phase, position);
      return;
    }
    default:
      return;
  }
}

}  // namespace platform::sdl
