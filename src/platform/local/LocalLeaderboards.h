#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/GameCatalogue.h"
#include "platform/local/SqliteDatabase.h"

namespace platform::local {

struct LeaderboardEntry {
  std::int64_t value = 0;
  std::int64_t submittedAt = 0;  // seconds since 1970
  friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

// The player's own scores on the games' leaderboards, kept in SQLite. Times
// are best when lowest, points when highest.
class LocalLeaderboards {
 public:
  static constexpr const char* kSchema =
      "CREATE TABLE IF NOT EXISTS scores ("
      " id INTEGER PRIMARY KEY,"
      " leaderboard TEXT NOT NULL,"
      " value INTEGER NOT NULL,"
      " submitted_at INTEGER NOT NULL);"
      "CREATE INDEX IF NOT EXISTS scores_by_leaderboard ON scores (leaderboard, value)";

  LocalLeaderboards(SqliteDatabase db, std::vector<LeaderboardInfo> boards)
      : db_(std::move(db)), boards_(std::move(boards)) {}

  const std::vector<LeaderboardInfo>& boards() const { return boards_; }
  // Null for a name that is not one of the games' leaderboards.
  const LeaderboardInfo* find(std::string_view leaderboard) const;

  // False, with an error line, for an unknown leaderboard or a failed write.
  bool submit(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt);
  // The best results, best first; among equal values the earlier submission first.
  std::vector<LeaderboardEntry> best(std::string_view leaderboard, int count);
  // How many results a leaderboard holds; all of them for an empty name.
  std::int64_t count(std::string_view leaderboard = {});

  const SqliteDatabase& database() const { return db_; }

 private:
  SqliteDatabase db_;
  std::vector<LeaderboardInfo> boards_;
};

}  // namespace platform::local
