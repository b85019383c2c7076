#include "app/Automation.h"

#include <cmath>
#include <fstream>
#include <map>
#include <iostream>
#include <sstream>

#include "platform/headless/TreeDump.h"
#include "shell/ScreenNames.h"

namespace app {

namespace {

constexpr double kStep = platform::headless::HeadlessFrontEnd::kDefaultStep;

std::vector<std::string> wordsOf(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::optional<double> number(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

using PointerStep = void (platform::headless::HeadlessFrontEnd::*)(platform::Vec2);

// A drag taken apart, one frame a step.
const std::map<std::string, PointerStep, std::less<>>& pointerSteps() {
  using platform::headless::HeadlessFrontEnd;
  static const std::map<std::string, PointerStep, std::less<>> steps{
      {"press", &HeadlessFrontEnd::mouseDown}, {"move", &HeadlessFrontEnd::mouseMove}, {"release", &HeadlessFrontEnd::mouseUp}};
  return steps;
}

int framesFor(double seconds) { return static_cast<int>(std::lround(std::max(0.0, seconds) / kStep)); }

}  // namespace

Automation::Automation(Game& game, int windowWidth, int windowHeight)
    : game_(game), frontEnd_(game.engine()), windowWidth_(windowWidth), windowHeight_(windowHeight) {}

Automation::~Automation() = default;

void Automation::start() {
  platform::Engine& engine = game_.engine();
  engine.screens().load(shell::screens::startup);
  for (int i = 0; i < 10 && engine.screens().active() != shell::screens::inicio && frontEnd_.running(); ++i) {
    frontEnd_.frame();
  }
}

bool Automation::fail(const std::string& why) {
  game_.log().error(why);
  return false;
}

bool Automation::run(std::string_view line) {
  const std::vector<std::string> words = wordsOf(line);
  if (words.empty() || words.front().front() == '#') return true;
  const std::string& command = words.front();
  std::vector<double> numbers;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (const auto value = number(words[i])) numbers.push_back(*value);
  }
  const bool allNumbers = numbers.size() + 1 == words.size();

  if (command == "wait" && words.size() == 2 && allNumbers) return wait(numbers[0]);
  if (command == "tap" && words.size() == 3 && allNumbers) return tap({static_cast<float>(numbers[0]), static_cast<float>(numbers[1])});
  if (command == "tap" && words.size() == 2) {
    const platform::Element target = find(words[1]);
    if (!target) return fail("tap: no shown element named \"" + words[1] + "\"");
    return tap(target.worldRect().center());
  }
  if (command == "drag" && words.size() == 6 && allNumbers) {
    return drag({static_cast<float>(numbers[0]), static_cast<float>(numbers[1])},
                {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])}, numbers[4]);
  }
  if (const auto step = pointerSteps().find(command); step != pointerSteps().end() && words.size() == 3 && allNumbers) {
    (frontEnd_.*(step->second))({static_cast<float>(numbers[0]), static_cast<float>(numbers[1])});
    frontEnd_.frame();
    return true;
  }
  if (command == "back" && words.size() == 1) {
    frontEnd_.back();
    frontEnd_.frame();
    return true;
  }
  if (command == "screenshot" && words.size() == 2) return screenshot(words[1]);
  if (command == "dump" && words.size() == 2) return dump(words[1]);
  return fail("cannot do \"" + std::string(line) + "\": see the README for the commands");
}

bool Automation::wait(double seconds) {
  for (int i = framesFor(seconds); i > 0 && frontEnd_.running(); --i) frontEnd_.frame();
  return true;
}

bool Automation::tap(platform::Vec2 point) {
  frontEnd_.mouseDown(point);
  frontEnd_.frame();
  frontEnd_.mouseUp(point);
  frontEnd_.frame();
  return true;
}

bool Automation::drag(platform::Vec2 from, platform::Vec2 to, double seconds) {
  frontEnd_.mouseDown(from);
  frontEnd_.frame();
  const int steps = std::max(1, framesFor(seconds));
  for (int i = 1; i <= steps; ++i) {
    frontEnd_.mouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    frontEnd_.frame();
  }
  frontEnd_.mouseUp(to);
  frontEnd_.frame();
  return true;
}

platform::Element Automation::find(std::string_view name) const {
  platform::ElementTree& tree = game_.engine().tree();
  // The overlay lies on top: a name there is the one the player would reach.
  if (const platform::Element onTop = tree.overlayRoot().findChild(name); onTop.visible()) return onTop;
  return tree.find(name);
}

bool Automation::screenshot(const std::string& file) {
  if (!canvas_) {
    platform::FileResources& resources = game_.resources();
    canvas_ = std::make_unique<platform::sdl::OffscreenCanvas>(
        windowWidth_, windowHeight_, [&resources](std::string_view name) { return resources.picturePath(name); },
        game_.log());
  }
  if (!canvas_->ready()) return fail("screenshot: cannot draw");
  platform::Engine& engine = game_.engine();
  canvas_->draw(engine.tree(), engine.device().backgroundColor());
  return canvas_->savePng(file);
}

bool Automation::dump(const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  out << platform::headless::dumpJson(game_.engine());
  if (!out) return fail("dump: cannot write " + file);
  return true;
}

int runScript(Game& game, const Options& options, std::ostream& out) {
  const bool interactive = *options.script == "-";
  std::ifstream file;
  if (!interactive) {
    file.open(*options.script);
    if (!file) {
      game.log().error("Cannot read the script " + *options.script);
      return 1;
    }
  }
  std::istream& in = interactive ? std::cin : file;
  Automation automation(game, options.windowWidth, options.windowHeight);
  automation.start();
  bool failed = false;
  for (std::string line; !automation.quitting() && std::getline(in, line);) {
    failed |= !automation.run(line);
    if (interactive) out << "done" << std::endl;
  }
  return failed ? 1 : 0;
}

}  // namespace app
