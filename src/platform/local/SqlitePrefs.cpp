/*
 * Keeps preferences in a SQLite table and answers reads from it. With a writer, changes are
 * submitted as jobs under a ticket, and their values stay in kept_ so that reads see them before
 * the table does. settle() takes in the writer's reports, and apply() then drops the kept values
 * that have been dealt with. Without a writer, changes go straight to the table on this object's
 * own connection.
 */
#include "platform/local/SqlitePrefs.h"

#include "platform/Log.h"

namespace platform::local {

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::filesystem::path& file, Log& log, CallbackQueue* results) {
  return std::make_unique<SqlitePrefs>(SqliteDatabase::open(file, kSchema, log), results);
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::inMemory(Log& log) {
  return std::make_unique<SqlitePrefs>(SqliteDatabase::inMemory(kSchema, log), nullptr);
}

// table_ and the writer are built from the member db_, so db_ has to be declared before both.
SqlitePrefs::SqlitePrefs(SqliteDatabase db, CallbackQueue* results)
    : db_(std::move(db)),
      table_(db_),
      results_(results),
      writer_(writerBeside(db_, writerLog_, results, alive_, [this] { settle(); })) {}

SqlitePrefs::~SqlitePrefs() {
  // Closing yields the last reports, which are applied while kept_ and inFlight_ still exist.
  if (writer_) apply(writer_->close());
}

// Reading ---------------------------------------------------------------------------

std::optional<StoredValue> SqlitePrefs::current(std::string_view key) {
  settle();
  // A kept value wins over the table, which may still hold the older one.
  if (const auto kept = kept_.find(key); kept != kept_.end()) return storedForm(kept->second.value);
  PrefsTable::Row row = table_.row(key);
  if (!row.answered) {
    db_.log().error("Cannot read \"" + std::string(key) + "\" from the store (" + db_.lastError() +
                    "); reading it as absent");
  }
  return std::move(row.value);
}

std::optional<std::int32_t> SqlitePrefs::findInt(std::string_view key) { return intOf(current(key), key, db_.log()); }
std::optional<float> SqlitePrefs::findFloat(std::string_view key) { return floatOf(current(key), key, db_.log()); }
std::optional<std::string> SqlitePrefs::findString(std::string_view key) {
  return stringOf(current(key), key, db_.log());
}

// Writing ---------------------------------------------------------------------------

bool SqlitePrefs::writeHere(const std::vector<PrefWrite>& writes) {
  const auto refusal = table_.writeAll(writes);
  if (!refusal) return true;
  db_.log().error("Cannot save " + namedKeys(writes) + ": " + refusal->reason);
  return false;
}

void SqlitePrefs::track(std::uint64_t ticket, InFlight flight) {
  for (const PrefWrite& entry : flight.decided) kept_.insert_or_assign(entry.key, Kept{entry.value, ticket});
  // Must come before settle(): apply() skips a ticket it does not find here, and its kept values
  // would then stay.
  inFlight_.emplace(ticket, std::move(flight));
  settle();  // a change that must wait behind another is named in the log at once
}

bool SqlitePrefs::setAll(const std::vector<PrefWrite>& writes) {
  if (writes.empty()) return true;
  if (!writer_) return writeHere(writes);
  const std::uint64_t ticket =
      writer_->submit(namedKeys(writes), [writes](SqliteDatabase& db) { return PrefsTable(db).writeEach(writes); });
  track(ticket, {writes, nullptr, {}});
  // True means handed over, not yet written.
  return true;
}

// A decision to write nothing is not asked again: a better record or a ladder
// moved on elsewhere stays so.
std::vector<PrefWrite> SqlitePrefs::update(const PrefDecision& decide, PrefRevision revised) {
  // With a writer, decide runs twice: here for an immediate answer, then in the job against the
  // table as it stands by then.
  std::vector<PrefWrite> writes = decide(*this);
  if (writes.empty()) return writes;
  if (!writer_) {
    writeHere(writes);
    return writes;
  }
  auto written = std::make_shared<std::vector<PrefWrite>>();
  const std::uint64_t ticket = writer_->submit(namedKeys(writes), [decide, written](SqliteDatabase& db) {
    PrefsTable table(db);
    *written = decide(table);
    return table.writeEach(*written);
  });
  track(ticket, {writes, written, std::move(revised)});
  return writes;
}

bool SqlitePrefs::waitUntilWritten() {
  // Without a writer each write ran within its own call, so nothing is pending.
  if (!writer_) return true;
  const bool written = writer_->waitUntilWritten();
  settle();
  return written;
}

// The writer's reports ----------------------------------------------------------------

void SqlitePrefs::settle() {
  if (writer_) apply(writer_->takeReports());
}

void SqlitePrefs::apply(const std::vector<SqliteWriter::Report>& reports) {
  for (const std::uint64_t ticket : logReports(reports, db_.log())) {
    const auto flight = inFlight_.find(ticket);
    if (flight == inFlight_.end()) continue;
    // Taken out of the map first, because revised may read preferences and so enter apply() again.
    InFlight landed = std::move(flight->second);
    inFlight_.erase(flight);
    for (const PrefWrite& entry : landed.decided) {
      const auto kept = kept_.find(entry.key);
      // If ticket 7 and then ticket 8 set the same key, the report on 7 leaves the value of 8 in
      // place.
      if (kept != kept_.end() && kept->second.ticket == ticket) kept_.erase(kept);
    }
    // If update() decided on 50 but the job found 70 stored and chose to write nothing, revised
    // receives an empty list.
    if (!landed.written || *landed.written == landed.decided || !landed.revised) continue;
    // Told in a frame of its own: a read that takes the report in may be in the middle of a screen's work.
    auto revision = [revised = std::move(landed.revised), written = landed.written] { revised(*written); };
    if (results_ != nullptr) {
      results_->post(std::move(revision));
    } else {
      revision();
    }
  }
}

}  // namespace platform::local
