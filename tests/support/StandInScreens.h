#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Screens.h"

namespace testing_support {

// Stands in for a screen that is not under test. When it starts, its element
// "label" shows the screen's name and the stored language ("Settings it"),
// so that a test sees a reload pick up a new setting.
class StandIn : public platform::BehaviourOf<StandIn> {
 public:
  void start() override;
};

// Adds a stand-in under each name.
void addStandIns(platform::ScreenRegistry& registry, std::initializer_list<std::string_view> names);

// Every screen that the menus open, as stand-ins, in place of the game's own.
void addMenuStandIns(platform::ScreenRegistry& registry);

// Stand-ins for the screens the menus open that the game does not have yet.
void addMissingMenuStandIns(platform::ScreenRegistry& registry);

// Takes the four puzzles' screens away, as in a build that has none of them.
void removePuzzleScreens(platform::ScreenRegistry& registry);

}  // namespace testing_support
