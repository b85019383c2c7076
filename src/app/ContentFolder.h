#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace app {

// Where the game looks for a folder of its content ("art", "assets"), first
// to last: beside the program (a build run in place), then share/zelquor/
// beside the program's bin/ (an installed game), then the fallback given
// (the source tree's, for content the build does not copy).
std::vector<std::filesystem::path> contentFolderCandidates(const std::filesystem::path& programFolder,
                                                           std::string_view name,
                                                           const std::optional<std::filesystem::path>& fallback);

// The first candidate that exists, or the first one when none does, so the
// error lines name the place a missing file was expected.
std::filesystem::path contentFolder(const std::filesystem::path& programFolder, std::string_view name,
                                    const std::optional<std::filesystem::path>& fallback = std::nullopt);

}  // namespace app
