#include "platform/local/SqliteWriter.h"

#include <algorithm>

namespace platform::local {

namespace {

// Long enough for another copy of the game to finish its write, short
// enough that closing the game never seems to hang.
constexpr auto kClosingWait = std::chrono::milliseconds(2500);
constexpr auto kFirstPause = std::chrono::milliseconds(250);
// A lock is waited for in short tries, each tried again at once, so that one
// who waits on the writer, or closing, learns soon how the change stands.
constexpr int kLockWaitMilliseconds = 100;
constexpr auto kLongestPause = std::chrono::seconds(30);

std::chrono::milliseconds pauseAfter(int refusals) {
  auto pause = kFirstPause;
  for (int n = 1; n < refusals && pause < kLongestPause; ++n) pause *= 2;
  return std::min<std::chrono::milliseconds>(pause, kLongestPause);
}

}  // namespace

SqliteWriter::SqliteWriter(SqliteDatabase db, std::function<void()> reported)
    : db_(std::move(db)), reported_(std::move(reported)), thread_([this] { run(); }) {}

SqliteWriter::~SqliteWriter() {
  if (thread_.joinable()) close();
}

std::vector<SqliteWriter::Report> SqliteWriter::close() {
  {
    const std::lock_guard lock(mutex_);
    closeBy_ = Clock::now() + kClosingWait;
  }
  changed_.notify_all();
  thread_.join();
  for (const Job& job : jobs_) {
    const std::string reason = job.reason.empty() ? "no time was left" : job.reason;
    reports_.push_back({job.ticket, false,
                        LogLine{LogLevel::Error, "Could not save " + job.what + " before closing (" + reason + ")"}});
  }
  jobs_.clear();
  return std::exchange(reports_, {});
}

std::uint64_t SqliteWriter::submit(std::string what, Change change) {
  std::uint64_t ticket = 0;
  bool told = false;
  {
    const std::lock_guard lock(mutex_);
    ticket = nextTicket_++;
    jobs_.push_back({ticket, std::move(what), std::move(change), 0, {}});
    // Behind a refused change this one waits too, and the log says so now.
    if (jobs_.front().refusals > 0) tellWaiting(jobs_.back(), jobs_.front().reason);
    told = std::exchange(newReports_, false);
    askedToTry_ = true;
  }
  changed_.notify_all();
  if (told && reported_) reported_();
  return ticket;
}

std::vector<SqliteWriter::Report> SqliteWriter::takeReports() {
  const std::lock_guard lock(mutex_);
  return std::exchange(reports_, {});
}

bool SqliteWriter::waitUntilWritten() {
  std::unique_lock lock(mutex_);
  const std::uint64_t firstTry = triesBegun_ + 1;
  askedToTry_ = true;
  changed_.notify_all();
  changed_.wait(lock, [&] { return jobs_.empty() || lastRefusedTry_ >= firstTry; });
  return jobs_.empty();
}

std::optional<SqliteWriter::Clock::time_point> SqliteWriter::pauseBeforeTry(Clock::time_point now) const {
  if (askedToTry_ || jobs_.front().refusals == 0 || now >= retryAt_) return std::nullopt;
  return retryAt_;
}

void SqliteWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    const Clock::time_point now = Clock::now();
    if (closeBy_ && (jobs_.empty() || now >= *closeBy_)) return;
    if (jobs_.empty()) {
      changed_.wait(lock);
      continue;
    }
    if (const auto until = pauseBeforeTry(now)) {
      changed_.wait_until(lock, closeBy_ ? std::min(*until, *closeBy_) : *until);
      continue;
    }
    tryFirst(lock);
  }
}

std::optional<SqliteDatabase::Refusal> SqliteWriter::attempt(const Change& change,
                                                             std::unique_lock<std::mutex>& landing) {
  // IMMEDIATE takes the write lock first, so a busy store fails before any change.
  if (!db_.execute("BEGIN IMMEDIATE")) return db_.lastRefusal();
  auto refusal = change(db_);
  if (!refusal) {
    landing.lock();
    if (db_.execute("COMMIT")) return std::nullopt;
    landing.unlock();
    refusal = db_.lastRefusal();
  }
  db_.execute("ROLLBACK");
  return refusal;
}

// Runs with the lock held, and lets it go while SQLite works.
void SqliteWriter::tryFirst(std::unique_lock<std::mutex>& lock) {
  askedToTry_ = false;
  const std::uint64_t tryNumber = ++triesBegun_;
  Job& job = jobs_.front();  // stays in place: only the back of the line grows meanwhile
  lock.unlock();
  std::unique_lock landing(landing_, std::defer_lock);
  const auto refusal = attempt(job.change, landing);
  db_.log().clear();  // the connection's own lines; the reports say what matters
  lock.lock();
  if (!refusal) {
    std::optional<LogLine> line;
    if (!job.reason.empty()) line = LogLine{LogLevel::Info, "Saved " + job.what + " after all"};
    report({job.ticket, true, std::move(line)});
    jobs_.pop_front();
  } else {
    for (Job& waiting : jobs_) tellWaiting(waiting, refusal->reason);
    ++job.refusals;
    // SQLite has already waited for the lock; any other refusal waits a while.
    retryAt_ = refusal->busy ? Clock::now() : Clock::now() + pauseAfter(job.refusals);
    lastRefusedTry_ = tryNumber;
  }
  changed_.notify_all();
  if (landing.owns_lock()) landing.unlock();
  if (!newReports_ || !reported_) return;
  newReports_ = false;
  lock.unlock();
  reported_();
  lock.lock();
}

void SqliteWriter::tellWaiting(Job& job, const std::string& reason) {
  if (job.reason.empty()) {
    report({job.ticket, false,
            LogLine{LogLevel::Error,
                    "Cannot save " + job.what + " yet (" + reason + "); kept for this run and tried again"}});
  }
  job.reason = reason;
}

void SqliteWriter::report(Report report) {
  reports_.push_back(std::move(report));
  newReports_ = true;
}

std::unique_ptr<SqliteWriter> writerBeside(SqliteDatabase& reader, Log& writerLog, CallbackQueue* results,
                                           std::weak_ptr<bool> token, std::function<void()> settle) {
  auto connection = reader.openAnother(writerLog);
  if (!connection) return nullptr;
  connection->setBusyWait(kLockWaitMilliseconds);
  // In WAL mode a read needs no lock that a writer holds.
  reader.setBusyWait(0);
  reader.execute("PRAGMA query_only=1");
  return std::make_unique<SqliteWriter>(std::move(*connection), [results, token, settle = std::move(settle)] {
    if (results == nullptr) return;
    results->post([token, settle] {
      if (!token.expired()) settle();
    });
  });
}

std::vector<std::uint64_t> logReports(const std::vector<SqliteWriter::Report>& reports, Log& log) {
  std::vector<std::uint64_t> landed;
  for (const SqliteWriter::Report& report : reports) {
    if (report.line && report.line->level == LogLevel::Error) log.error(report.line->text);
    if (report.line && report.line->level == LogLevel::Info) log.info(report.line->text);
    if (report.landed) landed.push_back(report.ticket);
  }
  return landed;
}

}  // namespace platform::local
