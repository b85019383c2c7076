#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Element.h"

namespace platform {

class Engine;
class Log;

// A screen design builds the screen's elements under its root, creates the
// controllers and sets their public fields. It holds no game logic.
using ScreenDesign = std::function<void(Element root, Engine& engine)>;

class ScreenRegistry {
 public:
  void add(std::string name, ScreenDesign design);
  void remove(std::string_view name);
  const ScreenDesign* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ScreenDesign, std::less<>> designs_;
};

// Screens by name. A load takes effect at the start of the next frame; an
// unknown name writes an error line and keeps the current screen.
class Screens {
 public:
  Screens(ScreenRegistry registry, Log& log) : registry_(std::move(registry)), log_(log) {}

  void load(std::string_view name);
  void reload() { load(active_); }
  const std::string& active() const { return active_; }
  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  ScreenRegistry& registry() { return registry_; }

  // For the frame loop: the load to apply now, if one was asked for.
  std::optional<std::string> takePending() { return std::exchange(pending_, std::nullopt); }
  bool loadPending() const { return pending_.has_value(); }
  void setActive(std::string name) { active_ = std::move(name); }

 private:
  ScreenRegistry registry_;
  Log& log_;
  std::string active_;
  std::optional<std::string> pending_;
  bool quitting_ = false;
};

}  // namespace platform
