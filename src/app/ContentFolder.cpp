/*
 * Picks the folder to read content from by trying a short list of places in order.
 */
#include "app/ContentFolder.h"

#include <vector>

namespace app {

namespace {

std::vector<std::filesystem::path> contentFolderCandidates(const std::filesystem::path& programFolder,
                                                           std::string_view name,
                                                           const std::optional<std::filesystem::path>& fallback) {
  // The place beside the program must stay first, since contentFolder returns the front when no
  // candidate exists. For a program in /usr/bin the second is /usr/share/zelquor/ plus the name.
  std::vector<std::filesystem::path> candidates{programFolder / name,
                                                programFolder.parent_path() / "share" / "zelquor" / name};
  if (fallback) candidates.push_back(*fallback);
  return candidates;
}

}  // namespace

std::filesystem::path contentFolder(const std::filesystem::path& programFolder, std::string_view name,
                                    const std::optional<std::filesystem::path>& fallback) {
  const auto candidates = contentFolderCandidates(programFolder, name, fallback);
  for (const auto& candidate : candidates) {
    std::error_code error;
    // The error_code overload does not throw on a file system error; such a candidate is passed
    // over.
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  }
  return candidates.front();
}

}  // namespace app
