#include "StandInScreens.h"

#include "platform/Engine.h"
#include "shell/Keys.h"
#include "shell/ScreenNames.h"

namespace testing_support {

void StandIn::start() {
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

void addMenuStandIns(platform::ScreenRegistry& registry) {
  using namespace shell::screens;
  addStandIns(registry, {inicio, memoryGame, memoryGameLevels, selectLevel, records, settings, privacy});
}

}  // namespace testing_support
