#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace app {

// Where the game finds a folder of its content ("art", "assets"): the first
// that exists of beside the program (a build run in place), share/zelquor/
// beside the program's bin/ (an installed game), and the fallback given
// (the source tree's, for content the build does not copy). With none there
// it is the place beside the program, so that the error lines name where a
// missing file was expected.
std::filesystem::path contentFolder(const std::filesystem::path& programFolder, std::string_view name,
                                    const std::optional<std::filesystem::path>& fallback = std::nullopt);

}  // namespace app
