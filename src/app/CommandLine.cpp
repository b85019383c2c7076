/*
 * Reads the arguments once, left to right, into one Options, or stops at the first mistake with an
 * error text and no options. Flags that stand alone are set in the loop; every other option is
 * looked up in a table of setters, which check the argument after it and store it. Rules about
 * options that need or exclude each other wait until the loop has ended, so the order of the
 * arguments does not matter to them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {

const char* const kUsage =
    "usage: zelquor [--data-dir DIR] [--seed N] [--device-language CODE] [--window WxH]\n"
    "               [--ads always|never|network] [--frame-report FILE]\n"
    "       zelquor --headless [those options] --script FILE|-\n";

namespace {

// The whole text must be the number: "12x" stops short of the end, and an empty text, a leading
// space or a value too large for T fails too. An unsigned T refuses "-1" rather than wrapping it
// round.
template <class T>
std::optional<T> parseNumber(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool parseWindow(const std::string& text, Options& options) {
  const auto size = windowSizeNamed(text);
  if (!size) return false;
  options.windowWidth = size->width;
  options.windowHeight = size->height;
  return true;
}

using ValueSetter = std::function<bool(const std::string& value, Options& options)>;

const std::map<std::string, ValueSetter>& valueOptions() {
  // In these setters the comma stores the value and then yields true; a refused value skips the
  // store, so the option keeps what it had.
  static const std::map<std::string, ValueSetter> options{
      {"--script", [](const std::string& v, Options& o) { return !v.empty() && (o.script = v, true); }},
      {"--data-dir", [](const std::string& v, Options& o) { return !v.empty() && (o.dataDir = v, true); }},
      {"--seed",
       [](const std::string& v, Options& o) {
         const auto seed = parseNumber<std::uint32_t>(v);
         return seed && (o.seed = *seed, true);
       }},
      {"--device-language", [](const std::string& v, Options& o) { return (o.deviceLanguage = v, true); }},
      {"--window", parseWindow},
      {"--frame-report", [](const std::string& v, Options& o) { return !v.empty() && (o.frameReport = v, true); }},
      {"--ads",
       [](const std::string& v, Options& o) {
         const auto mode = platform::local::adAvailabilityNamed(v);
         return mode && (o.ads = *mode, true);
       }},
  };
  return options;
}

}  // namespace

// Splits at the first "x", so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is not wholly a number.
std::optional<WindowSize> windowSizeNamed(const std::string& text) {
  const auto cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  const auto width = parseNumber<int>(text.substr(0, cross));
  const auto height = parseNumber<int>(text.substr(cross + 1));
  const auto fits = [](const std::optional<int>& side) { return side && *side >= 100 && *side <= 8192; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return WindowSize{*width, *height};
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--headless") {
      options.headless = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    const auto setter = valueOptions().find(argument);
    if (setter == valueOptions().end()) return {std::nullopt, "unknown option " + argument};
    if (i + 1 >= arguments.size()) return {std::nullopt, argument + " needs a value"};
    // The next argument is taken as the value whatever it looks like, and the loop then steps past
    // it. An option given twice keeps the later value.
    if (!setter->second(arguments[++i], options)) return {std::nullopt, "bad value for " + argument + ": " + arguments[i]};
  }
  if (options.headless && !options.script && !options.help) return {std::nullopt, "--headless needs --script FILE or -"};
  if (!options.headless && options.script) return {std::nullopt, "--script runs only with --headless"};
  if (options.headless && options.frameReport) return {std::nullopt, "--frame-report runs only in a window"};
  return {options, ""};
}

}  // namespace app
