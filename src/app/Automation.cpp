#include "app/Automation.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <system_error>

#include "app/CommandLine.h"
#include "platform/ValidUtf8.h"
#include "platform/headless/TreeDump.h"
#include "shell/ScreenNames.h"

namespace app {

namespace {

using platform::printableExcerpt;

using platform::headless::HeadlessFrontEnd;

constexpr double kStep = HeadlessFrontEnd::kDefaultStep;
// Limits against hostile scripts, far beyond what a test or a bug report
// needs: an hour of game time for a wait, a minute for a drag, a line as long
// as a long path.
constexpr double kLongestWait = 3600;
constexpr double kLongestDrag = 60;
constexpr std::size_t kLongestLine = 4096;
// Splits on white space and knows no quotes, so "dump my file.json" has two arguments and matches
// no command.
std::vector<std::string> wordsOf(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Infinities and NaN read as numbers too, so that the command can say why it
// refuses them; a number too large for a double reads as an infinity.
std::optional<double> number(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole word must be used up: "12px" stops at the p and is refused.
  if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

using PointerStep = void (HeadlessFrontEnd::*)(platform::Vec2);

// A drag taken apart, one frame a step.
const std::map<std::string, PointerStep, std::less<>>& pointerSteps() {
  // The names must cover each command that the table in run sends to pointerStep, because at()
  // throws for a missing one.
  static const std::map<std::string, PointerStep, std::less<>> steps{
      {"press", &HeadlessFrontEnd::mouseDown}, {"move", &HeadlessFrontEnd::mouseMove}, {"release", &HeadlessFrontEnd::mouseUp}};
  return steps;
}

}  // namespace

// The name and the number of arguments together pick a command, so one name may stand for several.
struct Automation::Command {
  std::string_view name;
  std::size_t arguments;
  bool numbers;  // every argument must read as a number
  bool (Automation::*run)(const Line&);
};

Automation::Automation(Game& game, int windowWidth, int windowHeight)
    : game_(game), frontEnd_(game.engine()), windowWidth_(windowWidth), windowHeight_(windowHeight) {}

Automation::~Automation() = default;

// Runs frames until the start-up screen has given way to the menu, ten at most, so a start-up that
// never gets there cannot hang the caller. It returns in either case without saying which.
void Automation::start() {
  platform::Engine& engine = game_.engine();
  engine.screens().load(shell::screens::startup);
  for (int i = 0; i < 10 && engine.screens().active() != shell::screens::inicio && frontEnd_.running(); ++i) {
    frontEnd_.frame();
  }
}

// Returns false every time, so a command can log its reason and refuse in one return statement.
bool Automation::fail(const std::string& why) {
  game_.log().error(why);
  return false;
}

bool Automation::run(std::string_view text) {
  static constexpr std::array<Command, 15> kCommands{{
      {"wait", 1, true, &Automation::wait},
      {"tap", 2, true, &Automation::tapAt},
      {"tap", 1, false, &Automation::tapOn},
      {"drag", 5, true, &Automation::drag},
      {"press", 2, true, &Automation::pointerStep},
      {"move", 2, true, &Automation::pointerStep},
      {"release", 2, true, &Automation::pointerStep},
      {"back", 0, false, &Automation::back},
      {"undo", 0, false, &Automation::undoOrRedo},
      {"redo", 0, false, &Automation::undoOrRedo},
      {"resize", 1, false, &Automation::resize},
      {"hide", 0, false, &Automation::hideOrShow},
      {"show", 0, false, &Automation::hideOrShow},
      {"screenshot", 1, false, &Automation::screenshot},
      {"dump", 1, false, &Automation::dump},
  }};
  const auto cannotDo = [&] { return fail("cannot do \"" + printableExcerpt(text) + "\": see the README for the commands"); };
  if (text.size() > kLongestLine) {
    return fail("cannot do a line longer than " + std::to_string(kLongestLine) + " bytes: \"" + printableExcerpt(text) + "\"");
  }
  Line line{wordsOf(text), {}};
  if (line.words.empty() || line.words.front().front() == '#') return true;
  const std::size_t arguments = line.words.size() - 1;
  const auto command = std::find_if(kCommands.begin(), kCommands.end(), [&](const Command& c) {
    return c.name == line.words.front() && c.arguments == arguments;
  });
  if (command == kCommands.end()) return cannotDo();
  for (std::size_t i = 1; command->numbers && i < line.words.size(); ++i) {
    const auto value = number(line.words[i]);
    if (!value) return cannotDo();
    line.numbers.push_back(*value);
  }
  const bool done = (this->*(command->run))(line);
  // A command ends with the stores holding what it changed, so that a
  // script's run, and what the files hold after each command, is the same
  // on every machine.
  game_.waitUntilStored();
  return done;
}

// Rounds to the nearest whole frame: at 60 frames a second, 0.0166 gives 1 and 0.005 gives 0. NaN
// fails both comparisons and an infinity the upper or lower one, so llround only sees values
// within the limit.
std::optional<std::int64_t> Automation::framesFor(const Line& line, std::size_t argument, double longest) {
  const double seconds = line.numbers[argument];
  if (seconds >= 0 && seconds <= longest) return static_cast<std::int64_t>(std::llround(seconds / kStep));
  fail(line.words.front() + ": the time must be from 0 to " + platform::formatFloat(static_cast<float>(longest)) +
       " seconds, not \"" + printableExcerpt(line.words[argument + 1]) + "\"");
  return std::nullopt;
}

// Taps are in canvas units, so the window bounds them: the canvas, and in a
// wide window the sides beside it. A point beyond would also not survive
// the narrowing to float.
std::optional<platform::Vec2> Automation::canvasPoint(const Line& line, std::size_t argument) {
  const platform::PlayArea& area = game_.engine().tree().playArea();
  const platform::Rect& window = area.window;
  const double x = line.numbers[argument];
  const double y = line.numbers[argument + 1];
  // NaN lies in no window.
  const bool inWindow = x >= window.x && x <= window.x + window.width && y >= window.y && y <= window.y + window.height;
  if (inWindow) return platform::Vec2{static_cast<float>(x), static_cast<float>(y)};
  // When the window is exactly the canvas, its size says enough; otherwise the message gives the
  // spans with the sides included.
  const std::string where = window == platform::Rect{0, 0, area.canvas.x, area.canvas.y}
                                ? "off the canvas, which is " + platform::formatFloat(area.canvas.x) + " × " +
                                      platform::formatFloat(area.canvas.y) + " units"
                                : "off the window, which spans x from " + platform::formatFloat(window.x) + " to " +
                                      platform::formatFloat(window.x + window.width) + " and y from 0 to " +
                                      platform::formatFloat(window.height) + " units";
  fail(line.words.front() + ": the point (" + printableExcerpt(line.words[argument + 1]) + ", " +
       printableExcerpt(line.words[argument + 2]) + ") lies " + where);
  return std::nullopt;
}

bool Automation::wait(const Line& line) {
  const auto frames = framesFor(line, 0, kLongestWait);
  if (!frames) return false;
  // A game that stops running ends the wait early, and the command still succeeds.
  for (std::int64_t i = *frames; i > 0 && frontEnd_.running(); --i) frontEnd_.frame();
  return true;
}

bool Automation::tapAt(const Line& line) {
  const auto point = canvasPoint(line, 0);
  if (!point) return false;
  tap(*point);
  return true;
}

bool Automation::tapOn(const Line& line) {
  const std::string& name = line.words[1];
  const platform::Element target = find(name);
  if (!target) return fail("tap: no shown element named \"" + printableExcerpt(name) + "\"");
  tap(target.worldRect().center());
  return true;
}

// A frame follows the press and another the release, so the engine meets them on separate frames.
void Automation::tap(platform::Vec2 point) {
  frontEnd_.mouseDown(point);
  frontEnd_.frame();
  frontEnd_.mouseUp(point);
  frontEnd_.frame();
}

// All arguments are checked before the press, so a refused drag leaves no pointer held down.
bool Automation::drag(const Line& line) {
  const auto from = canvasPoint(line, 0);
  if (!from) return false;
  const auto to = canvasPoint(line, 2);
  if (!to) return false;
  const auto frames = framesFor(line, 4, kLongestDrag);
  if (!frames) return false;
  frontEnd_.mouseDown(*from);
  frontEnd_.frame();
  // At least one step, since a time of 0 would otherwise skip the move altogether. With 6 steps,
  // step 3 lies halfway and step 6 at the end; the press and release add a frame each, 8 in all.
  const std::int64_t steps = std::max<std::int64_t>(1, *frames);
  for (std::int64_t i = 1; i <= steps; ++i) {
    frontEnd_.mouseMove(*from + (*to - *from) * (static_cast<float>(i) / static_cast<float>(steps)));
    frontEnd_.frame();
  }
  frontEnd_.mouseUp(*to);
  frontEnd_.frame();
  return true;
}

// The command's own word selects the front-end call. A press stays down over later commands until
// a release.
bool Automation::pointerStep(const Line& line) {
  const auto point = canvasPoint(line, 0);
  if (!point) return false;
  (frontEnd_.*(pointerSteps().at(line.words.front())))(*point);
  frontEnd_.frame();
  return true;
}

bool Automation::back(const Line&) {
  frontEnd_.back();
  frontEnd_.frame();
  return true;
}

bool Automation::undoOrRedo(const Line& line) {
  if (line.words.front() == "redo") {
    frontEnd_.redo();
  } else {
    frontEnd_.undo();
  }
  frontEnd_.frame();
  return true;
}

bool Automation::resize(const Line& line) {
  const auto size = windowSizeNamed(line.words[1]);
  if (!size) {
    return fail("resize: the size must be WIDTHxHEIGHT, each side from 100 to 8192 pixels, not \"" +
                printableExcerpt(line.words[1]) + "\"");
  }
  windowWidth_ = size->width;
  windowHeight_ = size->height;
  canvas_.reset();  // the next screenshot draws at the new size
  game_.engine().tree().setPlayArea(platform::PlayArea::forWindow(size->width, size->height));
  frontEnd_.frame();
  return true;
}

// As a window reports being minimised and restored: no frame of its own,
// and the waits while hidden run frames that add no game time.
bool Automation::hideOrShow(const Line& line) {
  game_.engine().setHidden(line.words.front() == "hide");
  return true;
}

platform::Element Automation::find(std::string_view name) const {
  platform::ElementTree& tree = game_.engine().tree();
  // The overlay lies on top: a name there is the one the player would reach.
  if (const platform::Element onTop = tree.overlayRoot().findChild(name); onTop.visible()) return onTop;
  // Also reached when the overlay has the name but its element is not visible.
  return tree.find(name);
}

bool Automation::screenshot(const Line& line) {
  // Made at the first screenshot and kept for later ones, so a script without any never builds a
  // canvas.
  if (!canvas_) {
    platform::FileResources& resources = game_.resources();
    canvas_ = std::make_unique<platform::sdl::OffscreenCanvas>(
        windowWidth_, windowHeight_, [&resources](std::string_view name) { return resources.picturePath(name); },
        game_.log());
  }
  if (!canvas_->ready()) return fail("screenshot: cannot draw");
  platform::Engine& engine = game_.engine();
  // No frame runs here: the picture shows the state the last command left.
  canvas_->draw(engine.tree(), engine.device().backgroundColor());
  return canvas_->savePng(line.words[1]);
}

bool Automation::dump(const Line& line) {
  const std::string& file = line.words[1];
  std::ofstream out(file, std::ios::binary);
  out << platform::headless::dumpJson(game_.engine());
  // This catches a file that could not be opened too, since writing to a failed stream leaves it
  // failed.
  if (!out) return fail("dump: cannot write " + printableExcerpt(file));
  return true;
}

namespace {

// One line of a script, of which no more than one byte past the longest line
// is kept: a hostile line of any length costs no memory, and is refused.
bool readLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf& bytes = *in.rdbuf();
  for (auto c = bytes.sbumpc(); c != std::streambuf::traits_type::eof(); c = bytes.sbumpc()) {
    if (c == '\n') return true;
    // A line of 5000 bytes leaves 4097 here, just enough for run to see that it is too long. The
    // other 903 are still read, so the next call starts at the next line.
    if (line.size() <= kLongestLine) line += static_cast<char>(c);
  }
  // A last line without a line break still counts; false means that nothing was left.
  return !line.empty();
}

}  // namespace

bool Automation::runLines(std::string_view script) {
  for (std::size_t start = 0; start < script.size();) {
    // With no further line break, find gives npos and min turns it into the size. For "wait 1\ntap
    // a" the lines start at 0 and 7, and start then becomes 13, past the size of 12, which ends
    // the loop.
    const std::size_t end = std::min(script.find('\n', start), script.size());
    if (!run(script.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

// A folder opens as a file but fails its first read, and a device may fail
// any read: each ends the run with one error line, never an abort.
int runScript(Game& game, const Options& options, std::ostream& out) {
  const bool interactive = *options.script == "-";
  const std::string named = "the script \"" + platform::printableExcerpt(*options.script) + "\"";
  std::ifstream file;
  if (!interactive) {
    std::error_code unknown;
    if (std::filesystem::is_directory(*options.script, unknown)) {
      game.log().error("Cannot read " + named + ": it is a folder");
      return 1;
    }
    errno = 0;
    file.open(*options.script);
    if (!file) {
      game.log().error("Cannot read " + named + (errno != 0 ? ": " + std::generic_category().message(errno) : ""));
      return 1;
    }
  }
  std::istream& in = interactive ? std::cin : file;
  Automation automation(game, options.windowWidth, options.windowHeight);
  automation.start();
  bool failed = false;
  try {
    for (std::string line; !automation.quitting() && readLine(in, line);) {
      failed |= !automation.run(line);
      if (interactive) out << "done" << std::endl;
    }
  } catch (const std::ios_base::failure& error) {
    game.log().error("Cannot read " + named + ": " + error.code().message());
    return 1;
  }
  return failed ? 1 : 0;
}

}  // namespace app
