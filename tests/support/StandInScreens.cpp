/*
 * Registers simple substitute screens and takes real ones away, so that a test chooses which
 * screens its registry holds. Each substitute is a root with a text element "label" and a
 * `StandIn` behaviour, which fills in the label when it starts.
 */
#include "StandInScreens.h"

#include "platform/Engine.h"
#include "shell/Keys.h"
#include "shell/ScreenNames.h"

namespace testing_support {

void StandIn::start() {
  // Written once per start, so a language stored later shows only after the screen is loaded
  // again.
  engine().tree().find("label").setText(screens().active() + " " + prefs().getString(shell::keys::idioma));
}

void addStandIns(platform::ScreenRegistry& registry, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    registry.add(std::string(name), [](platform::Element root, platform::Engine&) {
      root.addChild("label").addPart(platform::Text{});
      root.addBehaviour<StandIn>();
    });
  }
}

namespace {
constexpr std::string_view kMenuScreens[] = {shell::screens::inicio,      shell::screens::memoryGame,
                                             shell::screens::memoryGameLevels, shell::screens::selectLevel,
                                             shell::screens::records,     shell::screens::settings,
                                             shell::screens::privacy};
}  // namespace

void addMenuStandIns(platform::ScreenRegistry& registry) {
  for (std::string_view name : kMenuScreens) addStandIns(registry, {name});
}

void addMissingMenuStandIns(platform::ScreenRegistry& registry) {
  for (std::string_view name : kMenuScreens) {
    // Checking first keeps a screen that is already registered, so this belongs after the game's
    // own screens have been added.
    if (registry.find(name) == nullptr) addStandIns(registry, {name});
  }
}

void removePuzzleScreens(platform::ScreenRegistry& registry) {
  namespace screens = shell::screens;
  for (const auto name : {screens::slidingPuzzle, screens::sudoku, screens::ticTacToe, screens::wordSearch}) {
    registry.remove(name);
  }
}

}  // namespace testing_support
