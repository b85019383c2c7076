/*
 * Reads and writes typed preferences as rows of key, type name and value. A read goes through
 * row(), which copies the columns out, and then intOf(), floatOf() or stringOf(), which check both
 * the recorded type name and the type SQLite reports before converting. Writes go through one
 * upsert statement, either inside the caller's transaction or in one that writeAll() opens. Both
 * prepared statements are kept for reuse, so each use resets them and binds its values again.
 */
#include "platform/local/PrefsTable.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "platform/Log.h"

namespace platform::local {

namespace {

std::string named(std::string_view key) { return std::string("\"").append(key).append("\""); }

// A stored value as an error line shows it: short, whatever was stored.
std::string shown(const std::string& text) {
  // The limit counts bytes: 40 are shown whole, while 41 become the first 40 and three dots.
  constexpr std::size_t kShown = 40;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

std::string describe(std::string_view type) {
  if (type == "int") return "an integer";
  if (type == "float") return "a float";
  return "a string";
}

// The stored value when present with that type; a mismatch writes an error line.
const StoredValue* ofType(const std::optional<StoredValue>& stored, std::string_view type, std::string_view key,
                          Log& log) {
  // An absent key is an ordinary answer and gets no error line.
  if (!stored) return nullptr;
  if (stored->type == type) return &*stored;
  log.error("Stored " + named(key) + " is " + describe(stored->type) + ", not " + describe(type) +
            "; reading it as absent");
  return nullptr;
}

// Builds the row a read would give, without asking SQLite: the integer 7 becomes type "int",
// SQLITE_INTEGER, 7, 7.0 and "7".
struct Form {
  StoredValue operator()(std::int32_t value) const {
    return {"int", SQLITE_INTEGER, value, static_cast<double>(value), std::to_string(value)};
  }
  StoredValue operator()(float value) const {
    return {"float", SQLITE_FLOAT, static_cast<std::int64_t>(value), static_cast<double>(value), formatFloat(value)};
  }
  StoredValue operator()(const std::string& value) const { return {"string", SQLITE_TEXT, 0, 0, value}; }
};

// The value as SQLite binds it: floats widen to double, integers to 64 bits.
struct Binder {
  Statement& statement;
  // Index 3 is the value's place in the upsert; write() binds the key and the type name as 1 and
  // 2.
  void operator()(std::int32_t value) const { statement.bind(3, static_cast<std::int64_t>(value)); }
  void operator()(float value) const { statement.bind(3, static_cast<double>(value)); }
  void operator()(const std::string& value) const { statement.bind(3, std::string_view(value)); }
};

}  // namespace

StoredValue storedForm(const PrefValue& value) { return std::visit(Form{}, value); }

std::optional<std::int32_t> intOf(const std::optional<StoredValue>& stored, std::string_view key, Log& log) {
  const StoredValue* value = ofType(stored, "int", key, log);
  if (value == nullptr) return std::nullopt;
  // The value column declares no type, so a row marked "int" may still hold text or a wider
  // integer. The range is checked in 64 bits before narrowing: 3000000000 is above 2147483647 and
  // is reported, not wrapped.
  if (value->columnType != SQLITE_INTEGER || value->integer < std::numeric_limits<std::int32_t>::min() ||
      value->integer > std::numeric_limits<std::int32_t>::max()) {
    log.error("Stored " + named(key) + " holds " + shown(value->text) + ", not a 32-bit integer; reading it as absent");
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value->integer);
}

std::optional<float> floatOf(const std::optional<StoredValue>& stored, std::string_view key, Log& log) {
  const StoredValue* value = ofType(stored, "float", key, log);
  if (value == nullptr) return std::nullopt;
  // An integer column is accepted too, as SQLite reads it as a double without loss of meaning for
  // a float.
  const bool numeric = value->columnType == SQLITE_FLOAT || value->columnType == SQLITE_INTEGER;
  // The magnitude is tested while still a double, because 1e39 lies beyond the float range and
  // must not reach the cast below.
  if (!numeric || !std::isfinite(value->real) || std::fabs(value->real) > std::numeric_limits<float>::max()) {
    log.error("Stored " + named(key) + " holds " + shown(value->text) + ", not a float; reading it as absent");
    return std::nullopt;
  }
  return static_cast<float>(value->real);
}

std::optional<std::string> stringOf(const std::optional<StoredValue>& stored, std::string_view key, Log& log) {
  const StoredValue* value = ofType(stored, "string", key, log);
  if (value == nullptr) return std::nullopt;
  if (value->columnType != SQLITE_TEXT) {
    log.error("Stored " + named(key) + " holds " + shown(value->text) + ", not a string; reading it as absent");
    return std::nullopt;
  }
  return value->text;
}

std::string namedKeys(const std::vector<PrefWrite>& writes) {
  std::string keys;
  for (const PrefWrite& entry : writes) keys += (keys.empty() ? "" : ", ") + named(entry.key);
  return keys;
}

// The prefs table must exist by now, since SQLite cannot prepare a statement against a missing
// table. The members are checked before use: without select_ a row is unanswered, and without
// upsert_ a write is refused.
PrefsTable::PrefsTable(SqliteDatabase& db)
    : db_(db),
      select_(db_.prepare("SELECT type, value FROM prefs WHERE key = ?1")),
      upsert_(db_.prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value")) {}

PrefsTable::Row PrefsTable::row(std::string_view key) {
  if (!select_) return {};
  Statement& select = *select_;
  select.reset();
  if (!select.bind(1, key).next()) {
    // next() gives false both for a missing key and for a failed read. failed() tells them apart
    // and is asked before the reset.
    const bool answered = !select.failed();
    select.reset();
    return {answered, std::nullopt};
  }
  // Result columns count from 0, unlike parameters, which count from 1: column 0 is the type and
  // column 1 the value. They are copied out before the reset, which ends the row they belong to.
  StoredValue value{select.columnText(0), select.columnType(1), select.columnInt(1), select.columnDouble(1),
                    select.columnText(1)};
  select.reset();  // ends the read so that nothing holds the database open
  return {true, std::move(value)};
}

// Needs upsert_ to be present; writeEach() checks that before calling.
bool PrefsTable::write(const PrefWrite& entry) {
  Statement& upsert = *upsert_;
  upsert.reset();
  upsert.bind(1, std::string_view(entry.key)).bind(2, storedForm(entry.value).type);
  std::visit(Binder{upsert}, entry.value);
  const bool written = upsert.run();
  upsert.reset();
  return written;
}

std::optional<PrefsTable::Refusal> PrefsTable::writeEach(const std::vector<PrefWrite>& writes) {
  if (!upsert_) return Refusal{"the store has no table", false};
  // Stops at the first refusal, with the earlier entries still pending in the open transaction. A
  // key listed twice ends with its later value, since the second upsert overwrites the first.
  for (const PrefWrite& entry : writes) {
    if (!write(entry)) return db_.lastRefusal();
  }
  return std::nullopt;
}

std::optional<PrefsTable::Refusal> PrefsTable::writeAll(const std::vector<PrefWrite>& writes) {
  // IMMEDIATE takes the write lock first, so a busy store fails before any change.
  if (!db_.execute("BEGIN IMMEDIATE")) return db_.lastRefusal();
  auto refusal = writeEach(writes);
  // COMMIT can itself be refused, so success is reported only after it has run.
  if (!refusal && db_.execute("COMMIT")) return std::nullopt;
  // The reason is taken before ROLLBACK, another statement on the same connection, can replace it.
  if (!refusal) refusal = db_.lastRefusal();
  db_.execute("ROLLBACK");
  return refusal;
}

}  // namespace platform::local
