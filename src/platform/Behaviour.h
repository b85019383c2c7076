#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Element.h"
#include "platform/Media.h"
#include "platform/Sequence.h"

namespace platform {

class Engine;
class Input;
class Log;
class Prefs;
class Screens;
class Time;

// A component on an element: the controllers and small behaviours of the
// game. start() runs once, on the first frame that finds it shown; update()
// runs every frame while it is shown. It ends with its element.
class Behaviour {
 public:
  Behaviour() = default;
  // A copy is a fresh behaviour that belongs to no element yet.
  Behaviour(const Behaviour&) {}
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour();

  virtual void start() {}
  virtual void update() {}
  // The window changed size: the screen has been laid out again for the new
  // canvas and every pointer was taken away. Whatever was measured from
  // elements before is stale; a started behaviour measures again here.
  virtual void resized() {}
  // The game left the player's sight and may be ended unseen: what must
  // outlive the app is kept now (see Engine::setHidden).
  virtual void hiddenFromView() {}
  virtual std::unique_ptr<Behaviour> clone() const = 0;

  // The class name without its namespace, for dumps and bug reports.
  std::string typeName() const;
  Element element() const { return element_; }
  bool started() const { return started_; }
  // Its element is being destroyed: it gets no more frames.
  bool ending() const { return !element_.alive() || element_.destroying(); }

 protected:
  Engine& engine() const { return *engine_; }
  Prefs& prefs() const;
  Log& log() const;
  Time& time() const;
  Input& input() const;
  Screens& screens() const;
  Picture picture(std::string_view name) const;

  // Owned by this behaviour: it ends when the behaviour ends.
  SequenceHandle startSequence(Sequence sequence);
  void stopSequence(SequenceHandle handle);

  // A callback for outside services that does nothing once this behaviour is
  // gone, since a result may arrive after its screen was left.
  template <class F>
  auto guard(F f) const {
    return [alive = std::weak_ptr<const bool>(alive_), f = std::move(f)](auto&&... args) {
      if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class ElementTree;
  friend class Element;
  friend class Engine;

  Element element_;
  Engine* engine_ = nullptr;
  bool started_ = false;
  std::size_t registryIndex_ = 0;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// Gives a behaviour its clone(): the copy constructor does the work.
template <class Derived, class Base = Behaviour>
class BehaviourOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Behaviour> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// A behaviour that takes pointer drags on its element.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void beginDrag(Vec2 position) { (void)position; }
  virtual void drag(Vec2 position) { (void)position; }
  virtual void endDrag(Vec2 position) { (void)position; }
  // The system took the pointer away (a cancelled touch): ends as a release
  // unless the handler knows better.
  virtual void cancelDrag(Vec2 position) { endDrag(position); }
};

}  // namespace platform
