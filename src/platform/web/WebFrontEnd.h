#pragma once

#include <map>
#include <string>

#include "platform/Damage.h"
#include "platform/Engine.h"
#include "platform/FingerTracker.h"

namespace platform::web {

// The game on an HTML canvas. The page drives it: it asks for a frame
// when input comes or when the last frame said one is due, never while
// the page is hidden, and only what changed is drawn again.
class WebFrontEnd {
 public:
  enum class PointerPhase { Down = 0, Move = 1, Up = 2, Cancel = 3 };

  // menuScreen: the first menu, whose first drawing the page marks.
  WebFrontEnd(Engine& engine, std::string menuScreen);
  WebFrontEnd(const WebFrontEnd&) = delete;
  WebFrontEnd& operator=(const WebFrontEnd&) = delete;

  // Hands the page to the game and returns to the browser for good; the
  // game lives on in the page's events.
  [[noreturn]] void run();

  // What the page calls. now is the page's clock in milliseconds; the
  // result is the milliseconds until the next frame is due, infinity
  // when only input can change anything.
  double frame(double nowMs);
  void resize(int pixelWidth, int pixelHeight);
  void pointer(PointerPhase phase, int pointerId, bool mouse, Vec2 pixel);
  void back() { pending_.back = true; }
  void undo() { pending_.undo = true; }
  void redo() { pending_.redo = true; }
  // The page went out of sight (another tab, the phone locked) or came back:
  // game time stands still meanwhile, and the frame that follows leaps nothing.
  void setHidden(bool hidden) { engine_.setHidden(hidden); }
  // The canvas lost what it showed, or a picture came in: all of it is drawn again.
  void redraw();
  std::string dump();

 private:
  // Whether anything was drawn.
  bool draw();
  // False when a picture on show is still on its way.
  bool picturesReady(const DrawList& list);
  void paint(const std::vector<PixelBox>& boxes);
  int pictureId(const std::string& name);
  InputFrame takeInput();

  Engine& engine_;
  std::string menuScreen_;
  DamageTracker damage_;
  InputFrame pending_;
  bool mouseHeld_ = false;
  bool mouseUpNext_ = false;
  Vec2 mousePosition_;
  FingerTracker fingers_;  // by the page's pointer id
  std::map<std::string, int> pictureIds_;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  double lastFrameMs_ = -1;
  double lastFrameEndMs_ = -1;
  bool drawingDue_ = true;
  bool hadInput_ = false;
};

}  // namespace platform::web
