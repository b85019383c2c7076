#include "platform/local/SqlitePrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "platform/Log.h"

namespace platform::local {

namespace {

std::string quoted(std::string_view key) { return std::string("\"").append(key).append("\""); }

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

SqlitePrefs::SqlitePrefs(SqliteDatabase db)
    : db_(std::move(db)),
      select_(db_.prepare("SELECT type, value FROM prefs WHERE key = ?1")),
      upsert_(db_.prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value")) {}

std::optional<SqlitePrefs::StoredValue> SqlitePrefs::lookup(std::string_view key, std::string_view type) {
  if (!select_) return std::nullopt;
  Statement& select = *select_;
  select.reset();
  if (!select.bind(1, key).next()) return std::nullopt;
  const std::string stored = select.columnText(0);
  const StoredValue value{select.columnType(1), select.columnInt(1), select.columnDouble(1), select.columnText(1)};
  select.reset();  // ends the read so that nothing holds the database open
  if (stored != type) {
    db_.log().error("Stored " + quoted(key) + " is " + describe(stored) + ", not " + describe(type) +
                    "; reading it as absent");
    return std::nullopt;
  }
  return value;
}

std::int32_t SqlitePrefs::getInt(std::string_view key) {
  const auto stored = lookup(key, "int");
  if (!stored) return 0;
  if (stored->columnType != SQLITE_INTEGER || stored->integer < std::numeric_limits<std::int32_t>::min() ||
      stored->integer > std::numeric_limits<std::int32_t>::max()) {
    db_.log().error("Stored " + quoted(key) + " holds " + stored->text + ", not a 32-bit integer; reading it as absent");
    return 0;
  }
  return static_cast<std::int32_t>(stored->integer);
}

float SqlitePrefs::getFloat(std::string_view key) {
  const auto stored = lookup(key, "float");
  if (!stored) return 0;
  const bool numeric = stored->columnType == SQLITE_FLOAT || stored->columnType == SQLITE_INTEGER;
  if (!numeric || !std::isfinite(stored->real) || std::fabs(stored->real) > std::numeric_limits<float>::max()) {
    db_.log().error("Stored " + quoted(key) + " holds " + stored->text + ", not a float; reading it as absent");
    return 0;
  }
  return static_cast<float>(stored->real);
}

std::string SqlitePrefs::getString(std::string_view key) {
  const auto stored = lookup(key, "string");
  return stored ? stored->text : std::string();
}

bool SqlitePrefs::has(std::string_view key) {
  if (!select_) return false;
  select_->reset();
  const bool found = select_->bind(1, key).next();
  select_->reset();
  return found;
}

void SqlitePrefs::write(std::string_view key, std::string_view type, const auto& value) {
  if (!upsert_) return;
  Statement& upsert = *upsert_;
  upsert.reset();
  if (!upsert.bind(1, key).bind(2, type).bind(3, value).run()) {
    db_.log().error("Cannot save " + quoted(key) + ": " + db_.lastError());
  }
  upsert.reset();
}

void SqlitePrefs::setInt(std::string_view key, std::int32_t value) {
  write(key, "int", static_cast<std::int64_t>(value));
}

void SqlitePrefs::setFloat(std::string_view key, float value) { write(key, "float", static_cast<double>(value)); }

void SqlitePrefs::setString(std::string_view key, std::string_view value) { write(key, "string", value); }

}  // namespace platform::local
