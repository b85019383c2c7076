#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AllGames.h"
#include "app/Automation.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/sdl/DesktopFrontEnd.h"
#include "shell/ScreenNames.h"

namespace {

using Clock = std::chrono::steady_clock;

// When the kernel started this process, on the steady clock, so that the
// loader's work before main() counts too. The kernel counts in clock ticks,
// so this may lie up to a tick early; where it cannot be read, main()'s start
// stands in.
Clock::time_point processStart(Clock::time_point mainStarted) {
  std::ifstream file("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto afterName = stat.rfind(')');
  timespec boot{};
  if (afterName == std::string::npos || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return mainStarted;
  std::istringstream in(stat.substr(afterName + 1));
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  // The fields after the name count from the third; the start time is the 22nd.
  constexpr std::size_t kStartTime = 22 - 3;
  if (fields.size() <= kStartTime) return mainStarted;
  const double startSeconds = std::stod(fields[kStartTime]) / static_cast<double>(sysconf(_SC_CLK_TCK));
  const double age = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9 - startSeconds;
  const auto ageOnClock = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(age));
  return std::min(mainStarted, Clock::now() - ageOnClock);
}

int playInWindow(const app::Options& options, Clock::time_point launched, Clock::time_point mainStarted) {
  app::Game game(options, app::Game::Mode::Window, std::cerr);
  const Clock::time_point gameReady = Clock::now();
  platform::FileResources& resources = game.resources();
  platform::sdl::DesktopFrontEnd window(
      game.engine(), [&resources](std::string_view name) { return resources.picturePath(name); }, game.log(),
      game.textMeasure().fontThreads());
  std::optional<std::filesystem::path> report;
  if (options.frameReport) report = *options.frameReport;
  // Asked for first: the window builds the first screens as it opens.
  game.engine().screens().load(shell::screens::startup);
  if (!window.open({options.windowWidth, options.windowHeight, report, launched,
                    {{"main", mainStarted}, {"game-ready", gameReady}}})) {
    return 1;
  }
  return window.run() ? 0 : 1;
}

void printUsage(std::ostream& out, const std::vector<platform::CommandLineTool>& tools) {
  out << app::kUsage;
  for (const auto& tool : tools) out << "       zelquor " << tool.option << " " << tool.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point mainStarted = Clock::now();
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
  if (!options.headless) return playInWindow(options, processStart(mainStarted), mainStarted);
  app::Game game(options, app::Game::Mode::Headless, std::cerr);
  return app::runScript(game, options, std::cout);
}
