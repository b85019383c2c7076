/*
 * Reads a band's best time and prepares its replacement, both under the same key.
 */
#include "sudoku/BestTime.h"

#include "sudoku/Keys.h"

namespace sudoku {

std::optional<int> storedBestTime(platform::PrefReader& stored, const ClueBand& band) {
  const std::optional<int> best = stored.findInt(keys::bestTime(band));
  // Zero or less counts as no best.
  if (best && *best > 0) return best;
  return std::nullopt;
}

platform::PrefDecision bestTimeDecision(const ClueBand& band, int milliseconds) {
  return [key = keys::bestTime(band), milliseconds](platform::PrefReader& stored) -> std::vector<platform::PrefWrite> {
    // An empty list writes nothing, so the stored best stays.
    if (!betters(stored.findInt(key), milliseconds)) return {};
    return {{key, milliseconds}};
  };
}

}  // namespace sudoku
