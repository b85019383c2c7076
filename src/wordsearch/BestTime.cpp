/*
 * Reads, compares and converts best times, one stored number per category, where a missing or
 * non-positive value counts as no best.
 */
#include "wordsearch/BestTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wordsearch/Keys.h"

namespace wordsearch {

std::optional<int> storedBestTime(platform::PrefReader& stored, int category) {
  const std::optional<int> best = stored.findInt(keys::bestTime(category));
  if (best && *best > 0) return best;
  return std::nullopt;
}

platform::PrefDecision bestTimeDecision(int category, int milliseconds) {
  return [category, milliseconds](platform::PrefReader& stored) -> std::vector<platform::PrefWrite> {
    const std::optional<int> best = storedBestTime(stored, category);
    // An equal time writes nothing, so a tie leaves the store untouched.
    if (best && *best <= milliseconds) return {};
    return {{keys::bestTime(category), milliseconds}};
  };
}

int millisecondsOf(double seconds) {
  constexpr double kLongest = std::numeric_limits<int>::max();
  // The negated test also catches NaN, which clamp would pass on to an undefined cast.
  if (!(seconds > 0)) return 1;
  // 0.0004 s rounds to 0 and is raised to 1; infinity becomes the largest int.
  return static_cast<int>(std::clamp(std::round(seconds * 1000), 1.0, kLongest));
}

}  // namespace wordsearch
