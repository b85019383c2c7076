#pragma once

#include <string_view>

#include "platform/Log.h"

namespace platform::sdl {

// Opens the page in the system's browser; an error line when it cannot.
void openWebPage(std::string_view url, Log& log);

}  // namespace platform::sdl
