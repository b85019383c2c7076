#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::local {

// Where the game keeps its store: the folder given on the command line, else
// $XDG_DATA_HOME/zelquor, else ~/.local/share/zelquor, else the working folder.
// Empty or relative XDG_DATA_HOME values are ignored, as the XDG rules say.
std::filesystem::path dataFolder(const std::optional<std::string>& chosen, const char* xdgDataHome,
                                 const char* home);

}  // namespace platform::local
