#pragma once

#include <string>
#include <vector>

#include "platform/GameCatalogue.h"
#include "platform/Wording.h"

namespace platform::local {

// One achievement as the profile shows it.
struct Achievement {
  std::string id;  // also the badge picture
  Wording title;
  Wording description;
  bool earned = false;
};

// The games' achievements, each earned or not by these records.
std::vector<Achievement> achievementsFor(const std::vector<AchievementInfo>& achievements, const PlayerRecords& records,
                                         Prefs& prefs);

}  // namespace platform::local
