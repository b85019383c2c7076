#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/local/LocalAdService.h"

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> dataDir;
  std::optional<std::uint32_t> seed;
  std::optional<std::string> deviceLanguage;
  int windowWidth = 540;
  int windowHeight = 960;
  platform::local::AdAvailability ads = platform::local::AdAvailability::Network;
  std::optional<std::string> artDir;  // beside the program unless given
  std::optional<std::string> frameReport;  // a file for each frame's timings, in a window
  bool help = false;
};

struct ParsedCommandLine {
  std::optional<Options> options;
  std::string error;  // when options is empty
};

struct WindowSize {
  int width = 0;
  int height = 0;
};
// "540x960": each side from 100 to 8192 pixels.
std::optional<WindowSize> windowSizeNamed(const std::string& text);

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace app
