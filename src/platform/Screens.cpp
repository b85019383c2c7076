/*
 * Keeps screen designs by name and notes which screen to load next. A load only records the name;
 * the frame loop collects it with takePending.
 */
#include "platform/Screens.h"

#include "platform/Log.h"

namespace platform {

// Adding a name again replaces its design.
void ScreenRegistry::add(std::string name, ScreenDesign design) { designs_[std::move(name)] = std::move(design); }

void ScreenRegistry::remove(std::string_view name) {
  if (const auto it = designs_.find(name); it != designs_.end()) designs_.erase(it);
}

// The pointer stays good until that name is removed; null means unknown.
const ScreenDesign* ScreenRegistry::find(std::string_view name) const {
  const auto it = designs_.find(name);
  return it == designs_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScreenRegistry::names() const {
  std::vector<std::string> names;
  for (const auto& [name, design] : designs_) names.push_back(name);
  return names;
}

void Screens::load(std::string_view name) {
  if (registry_.find(name) == nullptr) {
    log_.error("Unknown screen: \"" + std::string(name) + "\"");
    return;
  }
  // A later load before the frame loop collects this one replaces it.
  pending_ = std::string(name);
}

}  // namespace platform
