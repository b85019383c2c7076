/*
 * Declares a score store that owns its database connection and reports scores as lasting only when
 * that database is not in memory.
 */
#pragma once

#include "platform/local/ScoreStore.h"
#include "platform/local/SqliteDatabase.h"

namespace platform::local {

// The scores as one SQLite table; see the README for the schema.
class SqliteScores final : public ScoreStore {
 public:
  // IF NOT EXISTS lets this run against a file that already has the table. SQLite assigns the id
  // when an insert omits it, and the index serves the leaderboard filter together with the order
  // by value.
  static constexpr const char* kSchema =
      "CREATE TABLE IF NOT EXISTS scores ("
      " id INTEGER PRIMARY KEY,"
      " leaderboard TEXT NOT NULL,"
      " value INTEGER NOT NULL,"
      " submitted_at INTEGER NOT NULL);"
      "CREATE INDEX IF NOT EXISTS scores_by_leaderboard ON scores (leaderboard, value)";

  explicit SqliteScores(SqliteDatabase db) : db_(std::move(db)) {}

  bool add(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt) override;
  std::vector<LeaderboardEntry> best(std::string_view leaderboard, bool lowestFirst, int count) override;
  std::int64_t count(std::string_view leaderboard) override;
  bool lasting() const override { return !db_.inMemory(); }
  Log& log() override { return db_.log(); }

 private:
  SqliteDatabase db_;
};

}  // namespace platform::local
