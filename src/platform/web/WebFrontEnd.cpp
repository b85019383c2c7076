#include "platform/web/WebFrontEnd.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/DrawList.h"
#include "platform/ValidUtf8.h"
#include "platform/headless/TreeDump.h"
#include "platform/web/Browser.h"

namespace platform::web {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr int kMostLeadingScreens = 8;

bool touchesAny(const PixelBox& bounds, const std::vector<PixelBox>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& box) { return !intersection(bounds, box).empty(); });
}

struct Corners {
  float points[8];
  explicit Corners(const DrawCommand& command) {
    for (std::size_t i = 0; i < 4; ++i) {
      points[2 * i] = command.corners[i].x;
      points[2 * i + 1] = command.corners[i].y;
    }
  }
};

}  // namespace

WebFrontEnd::WebFrontEnd(Engine& engine, std::string menuScreen)
    : engine_(engine), menuScreen_(std::move(menuScreen)) {}

void WebFrontEnd::run() {
  zq_start(this);
  // main() returns to the browser; the game, on its stack, lives on.
  emscripten_exit_with_live_runtime();
  std::abort();
}

void WebFrontEnd::resize(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  engine_.tree().setPlayArea(PlayArea::forWindow(pixelWidth, pixelHeight));
  redraw();
}

void WebFrontEnd::redraw() {
  damage_.forget();
  drawingDue_ = true;
}

void WebFrontEnd::pointer(PointerPhase phase, int pointerId, bool mouse, Vec2 pixel) {
  hadInput_ = true;
  const Vec2 point = engine_.tree().playArea().canvasPoint(pixel);
  if (mouse) {
    mousePosition_ = point;
    pending_.mouse.position = point;
    if (phase == PointerPhase::Down) {
      mouseHeld_ = true;
      pending_.mouse.down = true;
    }
    if (phase != PointerPhase::Up && phase != PointerPhase::Cancel) return;
    if (!mouseHeld_) return;
    // A click whose press and release both come before one frame is a
    // press in that frame and a release in the next.
    if (pending_.mouse.down) {
      mouseUpNext_ = true;
      return;
    }
    mouseHeld_ = false;
    pending_.mouse.up = true;
    return;
  }
  // Fingers and pens are touches.
  static constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                           TouchPhase::Cancelled};
  fingers_.event(pointerId, kPhases[static_cast<int>(phase)], point);
}

InputFrame WebFrontEnd::takeInput() {
  InputFrame input = std::move(pending_);
  pending_ = {};
  input.mouse.held = mouseHeld_;
  if (!input.mouse.down && !input.mouse.up) input.mouse.position = mousePosition_;
  fingers_.report(input);
  if (mouseUpNext_) {
    mouseUpNext_ = false;
    mouseHeld_ = false;
    pending_.mouse.up = true;
    pending_.mouse.position = mousePosition_;
  }
  return input;
}

double WebFrontEnd::frame(double nowMs) {
  if (pixelWidth_ <= 0) return kNever;
  const double seconds = lastFrameMs_ < 0 ? 0 : (nowMs - lastFrameMs_) / 1000;
  // The page slept between frames on purpose: it asked for none sooner.
  const double rested = lastFrameEndMs_ < 0 ? 0 : std::max(0.0, (nowMs - lastFrameEndMs_) / 1000);
  lastFrameMs_ = nowMs;
  const bool hadInput = hadInput_;
  hadInput_ = false;
  const std::string before = engine_.screens().active();
  engine_.frame(seconds, takeInput(), rested);
  // A screen that leads straight on to another, as start-up does, is not
  // drawn: the next one is built at once.
  for (int leading = 0; leading < kMostLeadingScreens && engine_.screens().loadPending(); ++leading) {
    engine_.frame(0, {});
  }
  if (engine_.screens().quitting()) {
    zq_leave();
    return kNever;
  }
  const double updated = emscripten_get_now();
  const bool changed = engine_.tree().takeChanged();
  drawingDue_ = drawingDue_ || changed;
  const bool loadedScreen = engine_.screens().active() != before;
  if (drawingDue_ && draw()) {
    const double drawn = emscripten_get_now();
    const std::string& screen = engine_.screens().active();
    zq_frame_drawn(updated - nowMs, drawn - updated, screen.c_str(), screen == menuScreen_);
  }
  lastFrameEndMs_ = emscripten_get_now();
  // As on the desktop: what input changed, or what the engine did on its
  // own, may lead to more, so the next frame follows at once.
  const bool heldBack = pending_.mouse.up || fingers_.liftDue();
  const bool followUp = loadedScreen || engine_.reacted() || (changed && hadInput) || heldBack;
  return followUp ? 0 : engine_.secondsUntilNextFrame() * 1000;
}

bool WebFrontEnd::picturesReady(const DrawList& list) {
  bool ready = true;
  for (const DrawCommand& command : list.commands) {
    if (command.kind != DrawKind::Picture) continue;
    // Asks for every one, so that they all load at once.
    ready = zq_picture_ready(pictureId(command.picture)) != 0 && ready;
  }
  return ready;
}

// A picture still on its way holds the drawing back, rather than showing a
// screen without it; the page asks for a redraw when it comes.
bool WebFrontEnd::draw() {
  DrawList list = drawListOf(engine_.tree(), pixelWidth_, pixelHeight_, engine_.device().backgroundColor());
  if (!picturesReady(list)) return false;
  drawingDue_ = false;
  const std::vector<PixelBox> boxes = damage_.update(std::move(list));
  if (boxes.empty()) return false;
  paint(boxes);
  return true;
}

int WebFrontEnd::pictureId(const std::string& name) {
  const auto it = pictureIds_.find(name);
  if (it != pictureIds_.end()) return it->second;
  const int id = zq_picture_id(name.c_str());
  pictureIds_.emplace(name, id);
  return id;
}

void WebFrontEnd::paint(const std::vector<PixelBox>& boxes) {
  const DrawList& list = damage_.current();
  std::vector<int> flat;
  for (const PixelBox& box : boxes) flat.insert(flat.end(), {box.x, box.y, box.width, box.height});
  const Color& back = list.background;
  zq_paint_begin(flat.data(), static_cast<int>(boxes.size()), back.r, back.g, back.b, back.a);
  for (const DrawCommand& command : list.commands) {
    if (!touchesAny(command.bounds(), boxes)) continue;
    const Corners corners(command);
    const int upright = command.upright() ? 1 : 0;
    const Color& c = command.color;
    switch (command.kind) {
      case DrawKind::Fill:
        zq_fill(corners.points, upright, c.r, c.g, c.b, c.a);
        break;
      case DrawKind::RoundedFill:
        zq_rounded(corners.points, upright, command.width, command.height, command.radius, c.r, c.g, c.b, c.a);
        break;
      case DrawKind::Picture:
        zq_picture(pictureId(command.picture), corners.points, upright, command.source.x, command.source.y,
                   command.source.width, command.source.height, c.r, c.g, c.b, c.a);
        break;
      case DrawKind::Text: {
        const Text& text = command.text;
        zq_text(corners.points, upright, command.width, command.height, validUtf8(text.content).c_str(), text.fontSize,
                text.minFontSize, text.bold, text.wrap, static_cast<int>(text.horizontal),
                static_cast<int>(text.vertical), c.r, c.g, c.b, c.a);
        break;
      }
    }
  }
  zq_paint_end();
}

std::string WebFrontEnd::dump() { return headless::dumpJson(engine_); }

}  // namespace platform::web

// What the page calls; front is the WebFrontEnd that zq_start handed it.
extern "C" {

EMSCRIPTEN_KEEPALIVE double zelquor_frame(void* front, double nowMs) {
  return static_cast<platform::web::WebFrontEnd*>(front)->frame(nowMs);
}

EMSCRIPTEN_KEEPALIVE void zelquor_resize(void* front, int pixelWidth, int pixelHeight) {
  static_cast<platform::web::WebFrontEnd*>(front)->resize(pixelWidth, pixelHeight);
}

EMSCRIPTEN_KEEPALIVE void zelquor_pointer(void* front, int phase, int pointerId, int mouse, float x, float y) {
  using Phase = platform::web::WebFrontEnd::PointerPhase;
  if (phase < 0 || phase > static_cast<int>(Phase::Cancel)) return;
  static_cast<platform::web::WebFrontEnd*>(front)->pointer(static_cast<Phase>(phase), pointerId, mouse != 0, {x, y});
}

EMSCRIPTEN_KEEPALIVE void zelquor_back(void* front) { static_cast<platform::web::WebFrontEnd*>(front)->back(); }

// Ctrl+Z (redo 0) and Ctrl+Shift+Z or Ctrl+Y (redo 1).
EMSCRIPTEN_KEEPALIVE void zelquor_edit(void* front, int redo) {
  auto* frontEnd = static_cast<platform::web::WebFrontEnd*>(front);
  if (redo != 0) {
    frontEnd->redo();
  } else {
    frontEnd->undo();
  }
}

EMSCRIPTEN_KEEPALIVE void zelquor_hidden(void* front, int hidden) {
  static_cast<platform::web::WebFrontEnd*>(front)->setHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void zelquor_redraw(void* front) { static_cast<platform::web::WebFrontEnd*>(front)->redraw(); }

// The dump as a string the page frees.
EMSCRIPTEN_KEEPALIVE char* zelquor_dump(void* front) {
  const std::string json = static_cast<platform::web::WebFrontEnd*>(front)->dump();
  char* copy = static_cast<char*>(std::malloc(json.size() + 1));
  if (copy != nullptr) std::memcpy(copy, json.c_str(), json.size() + 1);
  return copy;
}

}  // extern "C"
