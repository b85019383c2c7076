/*
 * Adds, ranks and counts scores, preparing a fresh statement in each call, so no statement state
 * carries over between calls. When a statement cannot be prepared, the methods return false, an
 * empty list or zero.
 */
#include "platform/local/SqliteScores.h"

#include <string>

#include "platform/Log.h"

namespace platform::local {

bool SqliteScores::add(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt) {
  auto insert = db_.prepare("INSERT INTO scores (leaderboard, value, submitted_at) VALUES (?1, ?2, ?3)");
  if (!insert) return false;
  if (!insert->bind(1, leaderboard).bind(2, value).bind(3, submittedAt).run()) {
    db_.log().error("Cannot keep the score for " + std::string(leaderboard) + ": " + db_.lastError());
    return false;
  }
  return true;
}

std::vector<LeaderboardEntry> SqliteScores::best(std::string_view leaderboard, bool lowestFirst, int count) {
  // A sort direction cannot be bound as a parameter, hence two whole statements. Equal values rank
  // by earlier submission, then lower id: highest first, 50 at time 10, 70 at 20 and 50 at 5 come
  // out as 70, 50 at 5, 50 at 10.
  const char* sql = lowestFirst ? "SELECT value, submitted_at FROM scores WHERE leaderboard = ?1"
                                  " ORDER BY value ASC, submitted_at ASC, id ASC LIMIT ?2"
                                : "SELECT value, submitted_at FROM scores WHERE leaderboard = ?1"
                                  " ORDER BY value DESC, submitted_at ASC, id ASC LIMIT ?2";
  auto select = db_.prepare(sql);
  if (!select) return {};
  select->bind(1, leaderboard).bind(2, static_cast<std::int64_t>(count));
  std::vector<LeaderboardEntry> entries;
  while (select->next()) entries.push_back({select->columnInt(0), select->columnInt(1)});
  return entries;
}

std::int64_t SqliteScores::count(std::string_view leaderboard) {
  // An empty name counts the scores of all leaderboards; that statement has no ?1, so nothing is
  // bound.
  auto select = leaderboard.empty() ? db_.prepare("SELECT COUNT(*) FROM scores")
                                    : db_.prepare("SELECT COUNT(*) FROM scores WHERE leaderboard = ?1");
  if (!select) return 0;
  if (!leaderboard.empty()) select->bind(1, leaderboard);
  return select->next() ? select->columnInt(0) : 0;
}

}  // namespace platform::local
