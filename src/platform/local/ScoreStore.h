#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class Log;
}

namespace platform::local {

struct LeaderboardEntry {
  std::int64_t value = 0;
  std::int64_t submittedAt = 0;  // seconds since 1970
  friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

// Where the player's scores are kept: a database on the desktop, the
// browser's storage on the web.
class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  // False, with an error line, when the score cannot be kept.
  virtual bool add(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt) = 0;
  // The best results of a leaderboard, at most count of them: the lowest
  // values first when lowestFirst, else the highest; among equal values the
  // earlier submission first, and among equal times the one added first.
  virtual std::vector<LeaderboardEntry> best(std::string_view leaderboard, bool lowestFirst, int count) = 0;
  // How many results a leaderboard holds; those of every leaderboard for an empty name.
  virtual std::int64_t count(std::string_view leaderboard) = 0;
  // Whether the scores outlive this run of the game.
  virtual bool lasting() const = 0;
  virtual Log& log() = 0;
};

}  // namespace platform::local
