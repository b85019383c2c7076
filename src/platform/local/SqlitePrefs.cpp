/*
 * Keeps typed preferences in one table through two statements prepared once and reused. Each find
 * method goes through lookup, which compares the stored type tag, then checks the value itself
 * before narrowing it; a row that fails either check writes an error line and reads as absent.
 * Saving runs from setAll through failedTransaction to write, so a batch is kept whole or not at
 * all. The statements are shared between calls, so each use resets them before binding.
 */
#include "platform/local/SqlitePrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "platform/Log.h"

namespace platform::local {

namespace {

std::string named(std::string_view key) { return std::string("\"").append(key).append("\""); }

// A stored value as an error line shows it: short, whatever was stored.
std::string shown(const std::string& text) {
  // Counted in bytes: a 45-byte text becomes its first 40 bytes and three dots.
  constexpr std::size_t kShown = 40;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

std::string describe(std::string_view type) {
  if (type == "int") return "an integer";
  if (type == "float") return "a float";
  return "a string";
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const std::filesystem::path& file, Log& log) {
  return std::make_unique<SqlitePrefs>(SqliteDatabase::open(file, kSchema, log));
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::inMemory(Log& log) {
  return std::make_unique<SqlitePrefs>(SqliteDatabase::inMemory(kSchema, log));
}

// The schema must already be in place, since both statements are compiled against the prefs table
// here. db_ is declared first, so it is built before the statements and destroyed after them. A
// statement that fails to prepare stays empty, which lookup and failedTransaction check before
// use.
SqlitePrefs::SqlitePrefs(SqliteDatabase db)
    : db_(std::move(db)),
      select_(db_.prepare("SELECT type, value FROM prefs WHERE key = ?1")),
      upsert_(db_.prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value")) {}

std::optional<SqlitePrefs::StoredValue> SqlitePrefs::lookup(std::string_view key, std::string_view type) {
  if (!select_) return std::nullopt;
  Statement& select = *select_;
  select.reset();
  // A missing key and a failed step both end here, as an absent value.
  if (!select.bind(1, key).next()) return std::nullopt;
  const std::string stored = select.columnText(0);
  // Braces evaluate left to right, so the column's type is read before the other reads can convert
  // the value; SQLite leaves the type undefined after a conversion. Everything is copied out
  // because the reset below ends the row.
  const StoredValue value{select.columnType(1), select.columnInt(1), select.columnDouble(1), select.columnText(1)};
  select.reset();  // ends the read so that nothing holds the database open
  if (stored != type) {
    db_.log().error("Stored " + named(key) + " is " + describe(stored) + ", not " + describe(type) +
                    "; reading it as absent");
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> SqlitePrefs::findInt(std::string_view key) {
  const auto stored = lookup(key, "int");
  if (!stored) return std::nullopt;
  // The value column declares no type, so the tag alone proves nothing about what is stored.
  // 3000000000 tagged "int" is an SQLite integer but lies above 2147483647, and is refused rather
  // than wrapped.
  if (stored->columnType != SQLITE_INTEGER || stored->integer < std::numeric_limits<std::int32_t>::min() ||
      stored->integer > std::numeric_limits<std::int32_t>::max()) {
    db_.log().error("Stored " + named(key) + " holds " + shown(stored->text) + ", not a 32-bit integer; reading it as absent");
    return std::nullopt;
  }
  return static_cast<std::int32_t>(stored->integer);
}

std::optional<float> SqlitePrefs::findFloat(std::string_view key) {
  const auto stored = lookup(key, "float");
  if (!stored) return std::nullopt;
  // A whole number stored as an integer is accepted too: 2 reads as 2.0. A finite double such as
  // 1e39 is still refused, as it exceeds the largest float.
  const bool numeric = stored->columnType == SQLITE_FLOAT || stored->columnType == SQLITE_INTEGER;
  if (!numeric || !std::isfinite(stored->real) || std::fabs(stored->real) > std::numeric_limits<float>::max()) {
    db_.log().error("Stored " + named(key) + " holds " + shown(stored->text) + ", not a float; reading it as absent");
    return std::nullopt;
  }
  return static_cast<float>(stored->real);
}

std::optional<std::string> SqlitePrefs::findString(std::string_view key) {
  const auto stored = lookup(key, "string");
  if (!stored) return std::nullopt;
  if (stored->columnType != SQLITE_TEXT) {
    db_.log().error("Stored " + named(key) + " holds " + shown(stored->text) + ", not a string; reading it as absent");
    return std::nullopt;
  }
  return stored->text;
}

namespace {

struct TypeName {
  std::string_view operator()(std::int32_t) const { return "int"; }
  std::string_view operator()(float) const { return "float"; }
  std::string_view operator()(const std::string&) const { return "string"; }
};

// The value as SQLite binds it: floats widen to double, integers to 64 bits.
struct Binder {
  Statement& statement;
  void operator()(std::int32_t value) const { statement.bind(3, static_cast<std::int64_t>(value)); }
  void operator()(float value) const { statement.bind(3, static_cast<double>(value)); }
  void operator()(const std::string& value) const { statement.bind(3, std::string_view(value)); }
};

}  // namespace

// Needs upsert_ to hold a statement, which failedTransaction has checked. Tag and value come from
// visiting the same variant, so they cannot disagree.
bool SqlitePrefs::write(const PrefWrite& entry) {
  Statement& upsert = *upsert_;
  upsert.reset();
  upsert.bind(1, std::string_view(entry.key)).bind(2, std::visit(TypeName{}, entry.value));
  std::visit(Binder{upsert}, entry.value);
  const bool written = upsert.run();
  upsert.reset();
  return written;
}

std::optional<std::string> SqlitePrefs::failedTransaction(const std::vector<PrefWrite>& writes) {
  if (!upsert_) return "the store has no table";
  // IMMEDIATE takes the write lock first, so a busy store fails before any change.
  if (!db_.execute("BEGIN IMMEDIATE")) return db_.lastError();
  bool written = true;
  for (const PrefWrite& entry : writes) {
    // After the first refusal the remaining entries are skipped.
    written = written && write(entry);
  }
  if (written && db_.execute("COMMIT")) return std::nullopt;
  // Copied before the rollback, which would replace the connection's last error with its own
  // result.
  std::string reason = db_.lastError();
  db_.execute("ROLLBACK");
  return reason;
}

bool SqlitePrefs::setAll(const std::vector<PrefWrite>& writes) {
  if (writes.empty()) return true;
  const auto failure = failedTransaction(writes);
  if (!failure) return true;
  std::string keys;
  for (const PrefWrite& entry : writes) keys += (keys.empty() ? "" : ", ") + named(entry.key);
  db_.log().error("Cannot save " + keys + ": " + *failure);
  return false;
}

}  // namespace platform::local
