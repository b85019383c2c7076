#pragma once

#include <memory>

#include "platform/CallbackQueue.h"
#include "platform/local/ScoreStore.h"
#include "platform/local/SqliteDatabase.h"
#include "platform/local/SqliteWriter.h"

namespace platform::local {

// The scores as one SQLite table; see the README for the schema. A score
// for a file is added on a thread of its own and counted among the scores
// from the moment it is submitted.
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

  explicit SqliteScores(SqliteDatabase db, CallbackQueue* results = nullptr);
  ~SqliteScores() override;

  bool add(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt) override;
  std::vector<LeaderboardEntry> best(std::string_view leaderboard, bool lowestFirst, int count) override;
  std::int64_t count(std::string_view leaderboard) override;
  bool lasting() const override { return !db_.inMemory(); }
  Log& log() override { return db_.log(); }

  // Waits until the file holds every score added so far (true), or until it
  // refuses the one first in line (false).
  bool waitUntilWritten();

 private:
  struct Unwritten {
    std::uint64_t ticket;
    std::string leaderboard;
    LeaderboardEntry entry;
  };

  // The file's scores and those not in it yet, read while no score lands.
  std::vector<LeaderboardEntry> bestNow(std::string_view leaderboard, bool lowestFirst, int count);
  std::int64_t countNow(std::string_view leaderboard);
  void settle();
  void forget(const std::vector<std::uint64_t>& landed);

  SqliteDatabase db_;
  std::vector<Unwritten> unwritten_;  // in the order added
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Log writerLog_;  // the writer connection's own lines, which its reports replace
  std::unique_ptr<SqliteWriter> writer_;
};

}  // namespace platform::local
