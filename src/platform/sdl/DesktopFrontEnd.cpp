#include "platform/sdl/DesktopFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/Damage.h"
#include "platform/FingerTracker.h"
#include "platform/sdl/EditKeys.h"
#include "platform/sdl/FrameReport.h"
#include "platform/sdl/FreedMemory.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/WindowVisibility.h"

namespace platform::sdl {

namespace {

using Clock = FrameReport::Clock;

// The fastest pace: frames while something moves, and after input.
constexpr double kFrameSeconds = 1.0 / 60;
// A rest this long after a screen changed has room to hand freed memory back.
constexpr double kRestToGiveMemoryBack = 0.04;
constexpr double kNever = std::numeric_limits<double>::infinity();

double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

class DesktopFrontEnd::Impl {
 public:
  Impl(Engine& engine, PicturePaths picturePaths, Log& log, FontThreads* fontThreads);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  bool open(const WindowOptions& options);
  bool run();

 private:
  void buildFirstScreen(const WindowOptions& options);
  bool draw(bool lookForNewPictures);
  InputFrame gather(double& due, double lastFrame, double& rested, bool& hadEvents);
  void handle(const SDL_Event& event, InputFrame& input);
  void followVisibility(const SDL_Event& event);
  void fitCanvas();
  SDL_Surface* windowSurface();
  Vec2 canvasPoint(float windowX, float windowY) const;

  Engine& engine_;
  Log& log_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, drawn on in place
  Clock::duration workBeforeFrame_{};  // spent on the next frame while its events were handled
  Painter painter_;
  DamageTracker damage_;
  std::optional<FrameReport> report_;
  bool mouseHeld_ = false;
  bool closed_ = false;
  bool drawingDue_ = true;  // resized or changed since the last drawing
  bool exposed_ = false;    // the window lost its pixels and wants them again
  bool trimDue_ = false;    // a screen was let go since memory was last handed back
  bool hidden_ = false;     // minimised or in the background: no frames until shown
  FingerTracker fingers_;
};

DesktopFrontEnd::DesktopFrontEnd(Engine& engine, PicturePaths picturePaths, Log& log, FontThreads* fontThreads)
    : impl_(std::make_unique<Impl>(engine, std::move(picturePaths), log, fontThreads)) {}

DesktopFrontEnd::~DesktopFrontEnd() = default;

bool DesktopFrontEnd::open(const WindowOptions& options) { return impl_->open(options); }

bool DesktopFrontEnd::run() { return impl_->run(); }

DesktopFrontEnd::Impl::Impl(Engine& engine, PicturePaths picturePaths, Log& log, FontThreads* fontThreads)
    : engine_(engine), log_(log), painter_(std::move(picturePaths), log, fontThreads) {
  // A result that a service's thread posts wakes the loop from its sleep.
  engine_.results().setWaker([] {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  });
}

DesktopFrontEnd::Impl::~Impl() {
  engine_.results().setWaker({});
  painter_.setTarget(nullptr);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The start-up screen leads straight on to the menu: both are built before
// the window opens, and the menu's pictures decode while it does.
void DesktopFrontEnd::Impl::buildFirstScreen(const WindowOptions& options) {
  if (options.width > 0 && options.height > 0) {
    engine_.tree().setPlayArea(PlayArea::forWindow(options.width, options.height));
  }
  constexpr int kMostLeadingScreens = 8;
  for (int frame = 0; frame < kMostLeadingScreens && !engine_.screens().quitting(); ++frame) {
    const std::string before = engine_.screens().active();
    engine_.frame(0, {});
    if (engine_.screens().active() == before && !engine_.screens().loadPending()) break;
  }
  painter_.prefetch(engine_.tree());
}

bool DesktopFrontEnd::Impl::open(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The game draws its own pixels and sends only what changed. A GL window
  // texture would add a driver's start-up and memory, and where GL is a
  // software rasteriser it only copies the same pixels once more. The
  // environment's SDL_FRAMEBUFFER_ACCELERATION=1 still asks for one.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_.error(std::string("No display to open a window on: ") + SDL_GetError());
    return false;
  }
  // Only now, with the video set up: setting it up may start a helper
  // process, and a process forked while other threads decode can hang.
  buildFirstScreen(options);
  window_ = SDL_CreateWindow("Zelquor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    log_.error(std::string("Cannot open the window: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 240, 320);
  if (options.frameReport) {
    report_.emplace(*options.frameReport, options.launched);
    for (const auto& [step, at] : options.startSteps) report_->mark(step, at);
    report_->mark("window-open");
  }
  fitCanvas();
  return true;
}

// The new surface is taken at once, so that its memory gets ready on the
// painter's workers while the engine lays the screen out for it.
void DesktopFrontEnd::Impl::fitCanvas() {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  if (width <= 0 || height <= 0) return;
  engine_.tree().setPlayArea(PlayArea::forWindow(width, height));
  drawingDue_ = true;
  const Clock::time_point begun = Clock::now();
  windowSurface();
  workBeforeFrame_ += Clock::now() - begun;
}

// The window's surface; SDL makes a new one after a resize, which starts
// with no pixels of ours.
SDL_Surface* DesktopFrontEnd::Impl::windowSurface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    log_.error(std::string("Cannot draw in the window: ") + SDL_GetError());
    return nullptr;
  }
  if (surface == surface_) return surface;
  if (!painter_.setTarget(surface)) return nullptr;
  surface_ = surface;
  damage_.forget();
  if (report_) report_->mark("surface-ready");
  return surface;
}

// Events count the window's points; on a high-DPI screen a point is several pixels.
Vec2 DesktopFrontEnd::Impl::canvasPoint(float windowX, float windowY) const {
  int points = 1, pixels = 1, pixelHeight = 1;
  SDL_GetWindowSize(window_, &points, nullptr);
  SDL_GetWindowSizeInPixels(window_, &pixels, &pixelHeight);
  const float pixelsPerPoint = static_cast<float>(std::max(pixels, 1)) / static_cast<float>(std::max(points, 1));
  return engine_.tree().playArea().canvasPoint({windowX * pixelsPerPoint, windowY * pixelsPerPoint});
}

// Draws what changed since the last drawing into the window's surface and
// sends those rectangles to the screen. New pictures come with input or
// the engine's own work; a frame a behaviour paced alone (a clock's tick)
// need not look through the whole tree for them.
bool DesktopFrontEnd::Impl::draw(bool lookForNewPictures) {
  SDL_Surface* surface = windowSurface();
  if (surface == nullptr) return false;
  if (lookForNewPictures) painter_.prefetch(engine_.tree());
  const std::vector<PixelBox> boxes =
      damage_.update(drawListOf(engine_.tree(), surface->w, surface->h, engine_.device().backgroundColor()));
  drawingDue_ = false;
  if (boxes.empty()) return true;
  painter_.paint(damage_.current(), boxes);
  std::vector<SDL_Rect> rects;
  for (const PixelBox& box : boxes) rects.push_back({box.x, box.y, box.width, box.height});
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  return true;
}

bool DesktopFrontEnd::Impl::run() {
  double lastFrame = secondsNow();
  double due = lastFrame;  // the first frame at once
  while (!closed_ && !engine_.screens().quitting()) {
    double rested = 0;
    bool hadEvents = false;
    const InputFrame input = gather(due, lastFrame, rested, hadEvents);
    if (closed_) break;  // a closed window wants no more frames, shown or hidden
    const double now = secondsNow();
    FrameReport::Frame timing;
    // The new surface a resize took while its event was handled is this frame's work too.
    timing.begun = Clock::now() - workBeforeFrame_;
    workBeforeFrame_ = {};
    const std::string screenBefore = engine_.screens().active();
    engine_.frame(now - lastFrame, input, rested);
    lastFrame = now;
    timing.updated = timing.drawn = Clock::now();

    const bool changed = engine_.tree().takeChanged();
    drawingDue_ = drawingDue_ || changed;
    // A screen that leads straight on to another, as start-up does, is not
    // drawn: the next frame follows at once.
    const bool loadedScreen = engine_.screens().active() != screenBefore;
    timing.painted = drawingDue_ && !loadedScreen;
    if (timing.painted) {
      if (!draw(hadEvents || engine_.reacted() || surface_ == nullptr)) return false;
      timing.drawn = Clock::now();
    }
    if (exposed_ && surface_ != nullptr) SDL_UpdateWindowSurface(window_);
    exposed_ = false;
    timing.presented = Clock::now();
    if (report_) {
      timing.screen = engine_.screens().active();
      report_->add(std::move(timing));
    }
    // Sleep until something is due. A change that input made, or anything
    // the engine did on its own (a sequence resumed, a result came), may lead
    // to another, so the frame after it comes at the frame pace: a card's
    // turn that ends by starting the clock changes no element, yet the
    // clock asks for its frames only in the next update. A tap held back
    // to be lifted in the next frame needs that frame too. A still screen
    // waits for input.
    const bool followUp = loadedScreen || engine_.reacted() || (changed && hadEvents) || fingers_.liftDue();
    double wait = followUp ? 0 : engine_.secondsUntilNextFrame();
    wait = std::min(wait, engine_.audio().rest());
    // What the last screen freed goes back once the new one is drawn and
    // the loop has a rest to spare for it.
    trimDue_ = trimDue_ || loadedScreen;
    if (trimDue_ && !loadedScreen && wait >= kRestToGiveMemoryBack) {
      giveFreedMemoryBack();
      trimDue_ = false;
    }
    due = loadedScreen ? secondsNow() : std::max(lastFrame + kFrameSeconds, secondsNow() + wait);
  }
  if (report_ && !report_->write()) log_.error("Cannot write the frame report " + report_->file().string());
  return true;
}

// Collects the events until the next frame is due, sleeping meanwhile; an
// event brings the frame forward to the frame pace. A hidden window sleeps
// until it is shown again or closed, whatever was due: a service's news
// wakes it only to sleep on. rested is how long the wait slept.
InputFrame DesktopFrontEnd::Impl::gather(double& due, double lastFrame, double& rested, bool& hadEvents) {
  InputFrame input;
  SDL_Event event;
  const auto secondsLeft = [&] { return hidden_ ? kNever : due - secondsNow(); };
  do {
    for (double left = secondsLeft(); left > 0 && !closed_; left = secondsLeft()) {
      const double before = secondsNow();
      const int got = std::isinf(left) ? SDL_WaitEvent(&event)
                                       : SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000)));
      rested += secondsNow() - before;
      if (got == 0) continue;
      handle(event, input);
      hadEvents = true;
      due = std::min(due, lastFrame + kFrameSeconds);
    }
    while (SDL_PollEvent(&event)) {
      handle(event, input);
      hadEvents = true;
    }
  } while (hidden_ && !closed_);

  input.mouse.held = mouseHeld_;
  if (!input.mouse.down && !input.mouse.up) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    input.mouse.position = canvasPoint(static_cast<float>(x), static_cast<float>(y));
  }
  fingers_.report(input);
  return input;
}

// The engine holds game time still while the player cannot see the game.
void DesktopFrontEnd::Impl::followVisibility(const SDL_Event& event) {
  const std::optional<bool> hidden = hiddenAfter(event);
  if (!hidden || *hidden == hidden_) return;
  hidden_ = *hidden;
  engine_.setHidden(hidden_);
}

void DesktopFrontEnd::Impl::handle(const SDL_Event& event, InputFrame& input) {
  followVisibility(event);
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitCanvas();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
      return;
    case SDL_KEYDOWN:
      if (event.key.repeat) return;
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.back = true;
      if (const std::optional<EditKey> key = editKeyOf(event.key.keysym)) {
        (*key == EditKey::Undo ? input.undo : input.redo) = true;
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
      // Fingers come as fractions of the window.
      const Rect& window = engine_.tree().playArea().window;
      const Vec2 position{window.x + event.tfinger.x * window.width, window.y + (1 - event.tfinger.y) * window.height};
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      fingers_.event(event.tfinger.fingerId, phase, position);
      return;
    }
    default:
      return;
  }
}

}  // namespace platform::sdl
