#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::local {

// What the player's profile knows: the local leaderboards and the records.
struct ProfileRecords {
  std::optional<std::int64_t> bestEasy, bestMedium, bestHard, bestVeryHard;  // milliseconds
  std::optional<std::int64_t> bestExtra;                                     // points
  std::int64_t ladderLevelsWon = 0;
  std::int64_t gamesWon = 0;
  std::int32_t ladderRecord = 0;  // the stored best ladder score
};

struct Achievement {
  std::string_view id;  // also the badge picture
  std::string_view title;
  std::string_view description;
  bool earned = false;
};

// The profile's fixed set of achievements, each earned or not.
std::vector<Achievement> achievementsFor(const ProfileRecords& records);

}  // namespace platform::local
