/*
 * Picks the folder for the game's data by trying the candidates in order and taking the first
 * usable one; the folder is neither created nor looked for here.
 */
#include "platform/local/DataFolder.h"

namespace platform::local {

namespace {
bool usable(const char* path) { return path != nullptr && path[0] == '/'; }
}  // namespace

std::filesystem::path dataFolder(const std::optional<std::string>& chosen, const char* xdgDataHome,
                                 const char* home) {
  if (chosen && !chosen->empty()) return *chosen;
  if (usable(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "zelquor";
  if (usable(home)) return std::filesystem::path(home) / ".local" / "share" / "zelquor";
  return "zelquor-data";
}

}  // namespace platform::local
