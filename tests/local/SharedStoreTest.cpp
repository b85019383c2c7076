// The store's files shared with another program: a lock it holds, or a change
// it makes between this run's read and its write, costs this run nothing it
// shows and loses nothing it keeps.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

#include "FaultyVfs.h"
#include "TempDir.h"
#include "platform/CallbackQueue.h"
#include "platform/Log.h"
#include "platform/local/SqlitePrefs.h"
#include "platform/local/SqliteScores.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::PrefReader;
using platform::PrefWrite;
using platform::local::LeaderboardEntry;
using platform::local::SqliteDatabase;
using platform::local::SqlitePrefs;
using platform::local::SqliteScores;
using testing_support::TempDir;

// Another program's connection to a store file, as the sqlite3 shell or a
// second copy of the game holds one.
class Outsider {
 public:
  explicit Outsider(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~Outsider() { sqlite3_close(db_); }
  // A copy would hold the same connection, and the two destructors would close it twice.
  Outsider(const Outsider&) = delete;
  Outsider& operator=(const Outsider&) = delete;

  void run(const char* sql) {
    // A failed assertion here marks the test as failed but leaves only this function; the calling
    // test goes on.
    ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  // EXCLUSIVE takes the lock at once instead of at the first write. It lasts until a test runs
  // ROLLBACK or COMMIT, or the connection closes. Reading stays possible meanwhile: timeInFile
  // does it while the lock is held.
  void lock() { run("BEGIN EXCLUSIVE"); }

 private:
  sqlite3* db_ = nullptr;
};

// What another connection finds in the file, read as the game reads it.
float timeInFile(const std::filesystem::path& file) {
  Log log;
  // The separate Log keeps this connection's lines out of the one under test. The store closes
  // again at the end of the statement, and a missing key reads as 0.
  return SqlitePrefs::open(file, log)->getFloat("time1");
}

// A best time that only a shorter one replaces.
platform::PrefDecision bestTime(float seconds) {
  // The decision may run more than once, against whatever is stored at that moment, so it keeps
  // nothing but the new time. With 99.5 stored, 60 is written; with 42.5 or 60 stored, the list is
  // empty and nothing changes. A stored 0 means no record yet, so any time replaces it.
  return [seconds](PrefReader& stored) -> std::vector<PrefWrite> {
    const float best = stored.getFloat("time1");
    if (best > 0 && best <= seconds) return {};
    return {{"time1", seconds}};
  };
}

// Member order matters: prefs is built last from file, log and results, and destroyed first, so it
// can still use the log and the queue while it closes.
struct Store {
  TempDir dir;
  std::filesystem::path file = dir / "store.db";
  Log log;
  platform::CallbackQueue results;
  std::unique_ptr<SqlitePrefs> prefs = SqlitePrefs::open(file, log, &results);

  // Plays the part of the frame loop: callbacks waiting in the queue run here, on the test's own
  // thread.
  void deliverResults() {
    for (const auto& deliver : results.takeDue()) deliver();
  }
};

// A store whose file holds a best time of 99.5 s, and another program that then holds it locked.
struct LockedStore : Store {
  // The wait comes before the lock; otherwise 99.5 might still be on its way to the file when the
  // other program takes it.
  LockedStore() {
    prefs->setFloat("time1", 99.5f);
    EXPECT_TRUE(prefs->waitUntilWritten());
    outsider.lock();
  }
  // Built after the Store base, so the path is set and the file already opened by prefs. It is
  // destroyed before that base, and SQLite rolls back an open transaction on closing, so the lock
  // is gone when prefs closes.
  Outsider outsider{file};
};

TEST(SharedStore, AChangeWhileAnotherProgramHoldsTheLockIsKeptAndWrittenOnceItGoes) {
  LockedStore store;

  // True means the change is kept for this run, not that it is on disk; waitUntilWritten() answers
  // that.
  EXPECT_TRUE(store.prefs->setAll({{"time1", 42.5f}, {"txttime1", std::string("00:42.500")}}));
  EXPECT_EQ(store.prefs->getFloat("time1"), 42.5f) << "this run reads what it keeps";
  EXPECT_FALSE(store.prefs->waitUntilWritten());
  EXPECT_TRUE(store.log.contains(
      LogLevel::Error,
      "Cannot save \"time1\", \"txttime1\" yet (database is locked); kept for this run and tried again"));
  EXPECT_EQ(timeInFile(store.file), 99.5f);
  store.prefs->setString("sonido", "off");
  EXPECT_TRUE(store.log.contains(LogLevel::Error,
                                 "Cannot save \"sonido\" yet (database is locked); kept for this run and tried again"))
      << "a change behind a waiting one is named at once";
  EXPECT_EQ(store.prefs->getString("sonido"), "off");

  // Frees the lock without changing the file. The two waiting changes are then written, and each
  // is reported with its own keys.
  store.outsider.run("ROLLBACK");
  EXPECT_TRUE(store.prefs->waitUntilWritten());
  EXPECT_EQ(timeInFile(store.file), 42.5f);
  EXPECT_TRUE(store.log.contains(LogLevel::Info, "Saved \"time1\", \"txttime1\" after all"));
  EXPECT_TRUE(store.log.contains(LogLevel::Info, "Saved \"sonido\" after all"));
}

TEST(SharedStore, ARecordIsDecidedAgainWhenTheFileTakesItAndABetterOneWrittenMeanwhileStays) {
  LockedStore store;

  std::vector<std::vector<PrefWrite>> revisions;
  // update() returns the decision made against what can be read now. The callback is for a
  // different outcome when the write is really made.
  const auto decided =
      store.prefs->update(bestTime(60), [&](const std::vector<PrefWrite>& written) { revisions.push_back(written); });
  EXPECT_EQ(decided, (std::vector<PrefWrite>{{"time1", 60.0f}})) << "better than what the file holds now";
  // The other program, holding the lock, writes a better time and lets go.
  store.outsider.run("UPDATE prefs SET value = 42.5 WHERE key = 'time1'");
  store.outsider.run("COMMIT");

  // The decision runs again with 42.5 stored; 42.5 <= 60 gives an empty list, so nothing is
  // written over the better time.
  EXPECT_TRUE(store.prefs->waitUntilWritten());
  EXPECT_EQ(timeInFile(store.file), 42.5f) << "the better record is never overwritten";
  EXPECT_EQ(store.prefs->getFloat("time1"), 42.5f) << "and this run reads it";
  EXPECT_TRUE(revisions.empty()) << "told in a frame, not inside a read";
  store.deliverResults();
  // One revision was delivered, and it is an empty list: in the end nothing was written.
  EXPECT_EQ(revisions, (std::vector<std::vector<PrefWrite>>{{}}));
}

TEST(SharedStore, ADecisionThatComesOutTheSameIsNotRevised) {
  Store store;
  int revisions = 0;
  // The new store has no time1, so 60 is decided now and again at the write. Both lists are equal
  // and the callback stays unused.
  store.prefs->update(bestTime(60), [&](const std::vector<PrefWrite>&) { ++revisions; });
  ASSERT_TRUE(store.prefs->waitUntilWritten());
  store.deliverResults();
  EXPECT_EQ(revisions, 0);
  EXPECT_EQ(timeInFile(store.file), 60.0f);
  EXPECT_TRUE(store.prefs->update(bestTime(61)).empty()) << "a slower time decides nothing";
}

TEST(SharedStore, AFullDiskKeepsTheChangeForThisRunAndWritesItOnceThereIsRoom) {
  // Stands before the store because SQLite chooses its file layer when a connection opens, and so
  // also outlives it. The disk fills up only after the store has opened.
  FaultyVfs disk(FaultyVfs::Fault::diskFull);
  Store store;
  disk.setFull(true);
  store.prefs->setAll({{"time1", 42.5f}, {"txttime1", std::string("00:42.500")}});
  EXPECT_FALSE(store.prefs->waitUntilWritten());
  EXPECT_TRUE(store.log.contains(LogLevel::Error,
                                 "Cannot save \"time1\", \"txttime1\" yet (database or disk is full); "
                                 "kept for this run and tried again"));
  EXPECT_EQ(store.prefs->getFloat("time1"), 42.5f);
  EXPECT_EQ(store.prefs->getString("txttime1"), "00:42.500");

  disk.setFull(false);
  EXPECT_TRUE(store.prefs->waitUntilWritten());
  EXPECT_EQ(timeInFile(store.file), 42.5f);
}

TEST(SharedStore, ClosingWhileTheStoreIsStillLockedSaysWhatWasNotSaved) {
  Store store;
  Outsider outsider(store.file);
  outsider.lock();
  store.prefs->setInt("numpartidas", 5);
  // Closes the store while the lock is still held; the log belongs to Store and can be read
  // afterwards.
  store.prefs.reset();
  EXPECT_TRUE(
      store.log.contains(LogLevel::Error, "Could not save \"numpartidas\" before closing (database is locked)"));
}

TEST(SharedStore, TheWriterTellsTheFrameLoopThroughTheResults) {
  Store store;
  Outsider outsider(store.file);
  outsider.lock();
  store.prefs->setInt("numpartidas", 5);
  // Makes sure the first attempt has failed before the lock goes. A write that succeeds at once
  // logs nothing, and the loop below would wait for a line that never comes.
  ASSERT_FALSE(store.prefs->waitUntilWritten());
  outsider.run("ROLLBACK");
  // Nothing asks the store again: the writer's news reach the log through the results.
  while (store.log.lines(LogLevel::Info).empty()) {
    for (const auto& deliver : store.results.takeDue()) deliver();
    // Lets the writer's thread run between two looks at the queue.
    std::this_thread::yield();
  }
  EXPECT_TRUE(store.log.contains(LogLevel::Info, "Saved \"numpartidas\" after all"));
}

// Scores ----------------------------------------------------------------------------

std::vector<std::int64_t> values(const std::vector<LeaderboardEntry>& entries) {
  std::vector<std::int64_t> result;
  for (const auto& entry : entries) result.push_back(entry.value);
  return result;
}

TEST(SharedStore, AScoreAddedWhileTheFileIsLockedCountsAtOnceAndLandsOnce) {
  TempDir dir;
  Log log;
  const auto file = dir / "scores.db";
  SqliteScores scores(SqliteDatabase::open(file, SqliteScores::kSchema, log));
  ASSERT_TRUE(scores.add("Easy", 50000, 10));
  ASSERT_TRUE(scores.waitUntilWritten());
  Outsider outsider(file);
  outsider.lock();

  // The last argument is the time of submission. It breaks the tie between the two scores of
  // 50000: the one from 5 is listed before the one from 10, although it was added later.
  EXPECT_TRUE(scores.add("Easy", 42000, 20));
  EXPECT_TRUE(scores.add("Easy", 50000, 5));
  EXPECT_FALSE(scores.waitUntilWritten());
  // The list merges one score from the file with two still waiting. The limit applies to the
  // merged list, so asking for one gives the waiting 42000 and not the 50000 on disk.
  EXPECT_EQ(values(scores.best("Easy", true, 5)), (std::vector<std::int64_t>{42000, 50000, 50000}));
  EXPECT_EQ(scores.best("Easy", true, 5)[1].submittedAt, 5) << "an equal value submitted earlier first";
  EXPECT_EQ(scores.count("Easy"), 3);
  EXPECT_EQ(values(scores.best("Easy", true, 1)), (std::vector<std::int64_t>{42000}));

  outsider.run("ROLLBACK");
  ASSERT_TRUE(scores.waitUntilWritten());
  // A score must leave the waiting list as it lands in the file; counted in both places, the total
  // would be 5.
  EXPECT_EQ(scores.count("Easy"), 3) << "each score once, in the file now";
  EXPECT_EQ(scores.count(""), 3);
  // A second connection has none of the first one's waiting scores, so this list comes from the
  // file alone.
  SqliteScores reopened(SqliteDatabase::open(file, SqliteScores::kSchema, log));
  EXPECT_EQ(values(reopened.best("Easy", true, 5)), (std::vector<std::int64_t>{42000, 50000, 50000}));
}

}  // namespace
