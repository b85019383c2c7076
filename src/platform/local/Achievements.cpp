/*
 * Turns the catalogue's achievements into a list for display, in the same order, by asking each
 * one's rule about the records and preferences.
 */
#include "platform/local/Achievements.h"

namespace platform::local {

std::vector<Achievement> achievementsFor(const std::vector<AchievementInfo>& achievements, const PlayerRecords& records,
                                         Prefs& prefs) {
  std::vector<Achievement> result;
  for (const AchievementInfo& info : achievements) {
    // An achievement without a rule counts as not earned.
    const bool earned = info.earned && info.earned(records, prefs);
    result.push_back({info.id, info.title, info.description, earned});
  }
  return result;
}

}  // namespace platform::local
