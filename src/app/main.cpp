#include <iostream>

#include "app/Automation.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/sdl/DesktopFrontEnd.h"
#include "shell/ScreenNames.h"

namespace {

int playInWindow(const app::Options& options) {
  app::Game game(options, app::Game::Mode::Window, std::cerr);
  platform::FileResources& resources = game.resources();
  platform::sdl::DesktopFrontEnd window(
      game.engine(), [&resources](std::string_view name) { return resources.picturePath(name); }, game.log());
  if (!window.open({options.windowWidth, options.windowHeight})) return 1;
  game.engine().screens().load(shell::screens::startup);
  window.run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParsedCommandLine parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "zelquor: " << parsed.error << "\n" << app::kUsage;
    return 2;
  }
  const app::Options& options = *parsed.options;
  if (options.help) {
    std::cout << app::kUsage;
    return 0;
  }
  if (!options.headless) return playInWindow(options);
  app::Game game(options, app::Game::Mode::Headless, std::cerr);
  return app::runScript(game, options, std::cout);
}
