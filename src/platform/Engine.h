#pragma once

#include <cstdint>
#include <limits>

#include "platform/Audio.h"
#include "platform/CallbackQueue.h"
#include "platform/Device.h"
#include "platform/ElementTree.h"
#include "platform/Input.h"
#include "platform/InputGate.h"
#include "platform/Log.h"
#include "platform/PointerDispatch.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Screens.h"
#include "platform/Sequence.h"
#include "platform/Services.h"
#include "platform/Time.h"

namespace platform {

// What the engine is given by the front end that runs it. All of it outlives
// the engine.
struct EngineServices {
  Prefs& prefs;
  AdService& ads;
  GameServices& gameServices;
  Resources& resources;
  Device& device;
  Audio& audio;
  Log& log;
  CallbackQueue& results;  // where the outside services post what they return
};

// The context every behaviour reaches: the tree, time, input, screens and the
// services, and the frame loop that drives them.
class Engine {
 public:
  Engine(EngineServices services, ScreenRegistry screens, std::uint32_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame, in this order: apply a screen load asked for during the last
  // frame; follow a new window size (the pointers are taken away, the
  // screen's layouts run, then every behaviour hears of it); read input, dispatch pointer events and deliver the results of
  // outside services; start new behaviours; update behaviours; resume timed
  // sequences; destroy what was marked; lay out and move animations on.
  // restedSeconds: how much of the time since the last frame the front end
  // slept on purpose (see Time).
  void frame(double realSeconds, const InputFrame& input, double restedSeconds = 0);

  // Asks for a frame within this many real seconds; a behaviour that shows
  // time passing without changing anything else asks each frame. Front ends
  // that sleep while nothing happens honour it.
  void requestFrameIn(double seconds);
  // Real seconds from the end of this frame until a frame is due when no
  // input comes: 0 for at once, infinity when only input can change anything
  // and while the game is hidden (see Time::setHidden).
  double secondsUntilNextFrame() const;
  // The front end saw the game leave the player's sight (a minimised window,
  // another app in front, a hidden page) or come back. Game time stands
  // still meanwhile (Time::setHidden), and on leaving every started
  // behaviour hears of it at once, outside any frame: a phone may end a
  // hidden app unseen, and no frame comes first.
  void setHidden(bool hidden);
  // Whether this frame did more than update the behaviours: applied a screen
  // load, delivered results, resumed a sequence or moved an animation on.
  // What it changed may make a behaviour change something in the next
  // frame, so a front end follows it with a frame at once. A behaviour that
  // changes things frame after frame on its own asks for its frames.
  bool reacted() const { return reacted_; }

  ElementTree& tree() { return tree_; }
  Time& time() { return time_; }
  Input& input() { return input_; }
  Screens& screens() { return screens_; }
  Scheduler& sequences() { return sequences_; }
  Random& random() { return random_; }
  Prefs& prefs() { return services_.prefs; }
  AdService& ads() { return services_.ads; }
  GameServices& gameServices() { return services_.gameServices; }
  Resources& resources() { return services_.resources; }
  Device& device() { return services_.device; }
  Audio& audio() { return services_.audio; }
  Log& log() { return services_.log; }
  CallbackQueue& results() { return services_.results; }

 private:
  void applyScreenLoad();
  void followNewSize();
  void startNewBehaviours();

  EngineServices services_;
  Time time_;
  Random random_;
  InputGate gate_;
  Input input_;
  PointerDispatch pointers_;
  Scheduler sequences_;  // before the tree: behaviours stop their sequences as they end
  Screens screens_;
  ElementTree tree_;
  double frameRequestedIn_ = 0;
  bool reacted_ = false;
};

}  // namespace platform
