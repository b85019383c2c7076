/*
 * Adds scores to a table and reads them back ranked or counted. With a writer, a new score goes to
 * the writer's thread and also stays in unwritten_ under its ticket; without one it is inserted at
 * once on db_. A query joins the rows it reads with the unwritten scores, so settle() must first
 * drop those whose reports say they landed.
 */
#include "platform/local/SqliteScores.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace platform::local {

namespace {

std::optional<SqliteDatabase::Refusal> insert(SqliteDatabase& db, std::string_view leaderboard,
                                              const LeaderboardEntry& entry) {
  auto statement = db.prepare("INSERT INTO scores (leaderboard, value, submitted_at) VALUES (?1, ?2, ?3)");
  // False marks this as no lock, so the writer pauses before it tries again.
  if (!statement) return SqliteDatabase::Refusal{"the store has no table", false};
  if (statement->bind(1, leaderboard).bind(2, entry.value).bind(3, entry.submittedAt).run()) return std::nullopt;
  return db.lastRefusal();
}

}  // namespace

// The writer takes db_, writerLog_ and alive_, so writer_ is declared after them and is destroyed
// first.
SqliteScores::SqliteScores(SqliteDatabase db, CallbackQueue* results)
    : db_(std::move(db)), writer_(writerBeside(db_, writerLog_, results, alive_, [this] { settle(); })) {}

SqliteScores::~SqliteScores() {
  if (writer_) logReports(writer_->close(), db_.log());
}

// With a writer, true means only that the score is in line; a refusal reaches the log later.
bool SqliteScores::add(std::string_view leaderboard, std::int64_t value, std::int64_t submittedAt) {
  const LeaderboardEntry entry{value, submittedAt};
  if (!writer_) {
    const auto refusal = insert(db_, leaderboard, entry);
    if (refusal) db_.log().error("Cannot keep the score for " + std::string(leaderboard) + ": " + refusal->reason);
    return !refusal;
  }
  settle();
  // The change owns its copy of the name, as it runs after this call may have returned, and again
  // after each refusal.
  const std::uint64_t ticket = writer_->submit(
      "the score for " + std::string(leaderboard),
      [board = std::string(leaderboard), entry](SqliteDatabase& db) { return insert(db, board, entry); });
  unwritten_.push_back({ticket, std::string(leaderboard), entry});
  return true;
}

std::vector<LeaderboardEntry> SqliteScores::best(std::string_view leaderboard, bool lowestFirst, int count) {
  if (!writer_) return bestNow(leaderboard, lowestFirst, count);
  // settle() and the query share one hold, or a score landing between them would show twice.
  return writer_->whileNothingLands([&] {
    settle();
    return bestNow(leaderboard, lowestFirst, count);
  });
}

std::vector<LeaderboardEntry> SqliteScores::bestNow(std::string_view leaderboard, bool lowestFirst, int count) {
  // The file's first count rows are enough: unwritten scores can only push rows down.
  const char* sql = lowestFirst ? "SELECT value, submitted_at FROM scores WHERE leaderboard = ?1"
                                  " ORDER BY value ASC, submitted_at ASC, id ASC LIMIT ?2"
                                : "SELECT value, submitted_at FROM scores WHERE leaderboard = ?1"
                                  " ORDER BY value DESC, submitted_at ASC, id ASC LIMIT ?2";
  auto select = db_.prepare(sql);
  if (!select) return {};
  select->bind(1, leaderboard).bind(2, static_cast<std::int64_t>(count));
  std::vector<LeaderboardEntry> entries;
  while (select->next()) entries.push_back({select->columnInt(0), select->columnInt(1)});
  // Scores not in the file yet were added after every score in it.
  for (const Unwritten& score : unwritten_) {
    if (score.leaderboard == leaderboard) entries.push_back(score.entry);
  }
  // Stable, so full ties keep file rows first, then the order added. With count 2, highest first,
  // file rows 90 and 70 and an unwritten 80 give 90, 80.
  std::stable_sort(entries.begin(), entries.end(), [lowestFirst](const LeaderboardEntry& a, const LeaderboardEntry& b) {
    if (a.value != b.value) return lowestFirst ? a.value < b.value : a.value > b.value;
    return a.submittedAt < b.submittedAt;
  });
  if (entries.size() > static_cast<std::size_t>(std::max(count, 0))) entries.resize(static_cast<std::size_t>(count));
  return entries;
}

std::int64_t SqliteScores::count(std::string_view leaderboard) {
  if (!writer_) return countNow(leaderboard);
  return writer_->whileNothingLands([&] {
    settle();
    return countNow(leaderboard);
  });
}

std::int64_t SqliteScores::countNow(std::string_view leaderboard) {
  // An empty name counts the scores of all leaderboards, and that query has no parameter to bind.
  auto select = leaderboard.empty() ? db_.prepare("SELECT COUNT(*) FROM scores")
                                    : db_.prepare("SELECT COUNT(*) FROM scores WHERE leaderboard = ?1");
  if (!select) return 0;
  if (!leaderboard.empty()) select->bind(1, leaderboard);
  const std::int64_t stored = select->next() ? select->columnInt(0) : 0;
  const auto unwritten = std::count_if(unwritten_.begin(), unwritten_.end(), [&](const Unwritten& score) {
    return leaderboard.empty() || score.leaderboard == leaderboard;
  });
  return stored + unwritten;
}

bool SqliteScores::waitUntilWritten() {
  if (!writer_) return true;
  const bool written = writer_->waitUntilWritten();
  // Even when the wait ends in a refusal, earlier scores may have landed.
  settle();
  return written;
}

void SqliteScores::settle() {
  if (writer_) forget(logReports(writer_->takeReports(), db_.log()));
}

void SqliteScores::forget(const std::vector<std::uint64_t>& landed) {
  // Matched by ticket, since two scores can be equal in every other field; refused ones stay.
  std::erase_if(unwritten_, [&](const Unwritten& score) {
    return std::find(landed.begin(), landed.end(), score.ticket) != landed.end();
  });
}

}  // namespace platform::local
