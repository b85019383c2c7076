#include <iostream>

#include "app/AllGames.h"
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

void printUsage(std::ostream& out, const std::vector<platform::CommandLineTool>& tools) {
  out << app::kUsage;
  for (const auto& tool : tools) out << "       zelquor " << tool.option << " " << tool.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::vector<platform::CommandLineTool> tools = app::allGames().tools;
  for (const auto& tool : tools) {
    if (!arguments.empty() && arguments.front() == tool.option) {
      return tool.run({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }
  }
  const app::ParsedCommandLine parsed = app::parseCommandLine(arguments);
  if (!parsed.options) {
    std::cerr << "zelquor: " << parsed.error << "\n";
    printUsage(std::cerr, tools);
    return 2;
  }
  const app::Options& options = *parsed.options;
  if (options.help) {
    printUsage(std::cout, tools);
    return 0;
  }
  if (!options.headless) return playInWindow(options);
  app::Game game(options, app::Game::Mode::Headless, std::cerr);
  return app::runScript(game, options, std::cout);
}
