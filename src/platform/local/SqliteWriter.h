#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/CallbackQueue.h"
#include "platform/Log.h"
#include "platform/local/SqliteDatabase.h"

namespace platform::local {

// Changes to one database file, made in the order given on a thread of their
// own, so that no frame waits for a lock another program holds or for a slow
// or full disk. A change the database refuses stays first in line and is
// tried again: at once after a lock (SQLite has already waited for it), else
// after a pause that grows with each refusal, and whenever its owner asks.
class SqliteWriter {
 public:
  // Makes one change on the writer's connection, inside a transaction that
  // the writer opens and commits; why SQLite refused, and nothing changes then.
  using Change = std::function<std::optional<SqliteDatabase::Refusal>(SqliteDatabase&)>;

  struct Report {
    std::uint64_t ticket = 0;
    bool landed = false;  // false: refused for now or, once closing, for good
    std::optional<LogLine> line;
  };

  // reported is called on the writer's thread whenever a report waits.
  SqliteWriter(SqliteDatabase db, std::function<void()> reported);
  ~SqliteWriter();
  SqliteWriter(const SqliteWriter&) = delete;
  SqliteWriter& operator=(const SqliteWriter&) = delete;

  // what names the change in log lines. The change's ticket, which its reports carry.
  std::uint64_t submit(std::string what, Change change);
  std::vector<Report> takeReports();
  // Waits until every change so far has landed (true), or until the first in
  // line is refused on a try begun after this call (false).
  bool waitUntilWritten();
  // Runs read while no change lands: a change that reaches the file before
  // it has already been reported, and one that reaches it after is not
  // seen by it.
  template <class Read>
  auto whileNothingLands(Read read) {
    const std::lock_guard landing(landing_);
    return read();
  }
  // Gives what is still in line a moment to land, stops the thread, and
  // gives the last reports, with one for each change that did not land.
  std::vector<Report> close();

 private:
  using Clock = std::chrono::steady_clock;
  struct Job {
    std::uint64_t ticket;
    std::string what;
    Change change;
    int refusals = 0;
    std::string reason;  // of the last refusal of it, or of the change before it in line
  };

  void run();
  // Whether the first in line may be tried now; else when it may be.
  std::optional<Clock::time_point> pauseBeforeTry(Clock::time_point now) const;
  void tryFirst(std::unique_lock<std::mutex>& lock);
  // Begins, changes and commits; returns with landing held when it committed.
  std::optional<SqliteDatabase::Refusal> attempt(const Change& change, std::unique_lock<std::mutex>& landing);
  void report(Report report);
  // Says that a change waits for the store, once for each change.
  void tellWaiting(Job& job, const std::string& reason);

  SqliteDatabase db_;
  std::function<void()> reported_;
  std::mutex landing_;  // held from a commit until its report waits; taken before mutex_
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::vector<Report> reports_;
  std::uint64_t nextTicket_ = 1;
  std::uint64_t triesBegun_ = 0;
  std::uint64_t lastRefusedTry_ = 0;
  bool askedToTry_ = false;
  bool newReports_ = false;
  Clock::time_point retryAt_{};
  std::optional<Clock::time_point> closeBy_;
  std::thread thread_;
};

// A writer for the file that reader reads, or none when the database is in
// memory (its changes are made at once, in place). From then on the reader
// only reads and never waits for a lock. settle is called in a later frame,
// through results, whenever reports wait, while the token lives.
std::unique_ptr<SqliteWriter> writerBeside(SqliteDatabase& reader, Log& writerLog, CallbackQueue* results,
                                           std::weak_ptr<bool> token, std::function<void()> settle);

// Writes the reports' lines to the log; the tickets of the changes that landed.
std::vector<std::uint64_t> logReports(const std::vector<SqliteWriter::Report>& reports, Log& log);

}  // namespace platform::local
