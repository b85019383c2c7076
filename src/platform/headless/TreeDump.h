#pragma once

#include <string>

#include "platform/Engine.h"

namespace platform::headless {

// The whole state a test driver needs, as JSON: the screen, time, canvas and
// every element of the screen, the persistent objects and the overlay.
std::string dumpJson(Engine& engine);

// A string as a JSON literal, quotes included. Valid JSON whatever the text
// holds: ill-formed UTF-8 becomes U+FFFD, control characters are escaped.
std::string jsonString(std::string_view text);

}  // namespace platform::headless
