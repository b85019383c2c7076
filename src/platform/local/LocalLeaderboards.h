#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/GameCatalogue.h"
#include "platform/local/ScoreStore.h"

namespace platform::local {

// The player's own scores on the games' leaderboards. Times are best when
// lowest, points when highest.
class LocalLeaderboards {
 public:
  LocalLeaderboards(std::unique_ptr<ScoreStore> store, std::vector<LeaderboardInfo> boards)
      : store_(std::move(store)), boards_(std::move(boards)) {}

  const std::vector<LeaderboardInfo>& boards() const { return boards_; }
  // Null for a name that is not one of the games' leaderboards.
  const LeaderboardInfo* find(std::string_view leaderboard) const;

  // False, with an error line, for an unknown leaderboard or a failed write.
  bool submit(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt);
  // The best results, best first; among equal values the earlier submission first.
  std::vector<LeaderboardEntry> best(std::string_view leaderboard, int count);
  // How many results a leaderboard holds; all of them for an empty name.
  std::int64_t count(std::string_view leaderboard = {});

  // Whether the scores outlive this run.
  bool lasting() const { return store_->lasting(); }

 private:
  std::unique_ptr<ScoreStore> store_;
  std::vector<LeaderboardInfo> boards_;
};

}  // namespace platform::local
