#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Prefs.h"
#include "platform/local/SqliteDatabase.h"

namespace platform::local {

// A value as the prefs table holds it: its type's name and the column as
// SQLite gives it, whatever was stored.
struct StoredValue {
  std::string type;  // "int", "float" or "string"
  int columnType = 0;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
};

// The value a write stores, in the form a read finds it.
StoredValue storedForm(const PrefValue& value);

// The typed answers a stored value gives; a mismatch writes an error line.
std::optional<std::int32_t> intOf(const std::optional<StoredValue>& stored, std::string_view key, Log& log);
std::optional<float> floatOf(const std::optional<StoredValue>& stored, std::string_view key, Log& log);
std::optional<std::string> stringOf(const std::optional<StoredValue>& stored, std::string_view key, Log& log);

// The names of keys as error lines list them: "time1", "txttime1".
std::string namedKeys(const std::vector<PrefWrite>& writes);

// The prefs table on one connection: its rows, typed questions and writes
// made all at once.
class PrefsTable final : public PrefReader {
 public:
  static constexpr const char* kSchema =
      "CREATE TABLE IF NOT EXISTS prefs ("
      " key TEXT PRIMARY KEY NOT NULL,"
      " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
      " value NOT NULL"
      ") WITHOUT ROWID";

  explicit PrefsTable(SqliteDatabase& db);

  struct Row {
    bool answered = false;  // false when SQLite could not read it
    std::optional<StoredValue> value;
  };
  Row row(std::string_view key);

  std::optional<std::int32_t> findInt(std::string_view key) override { return intOf(row(key).value, key, db_.log()); }
  std::optional<float> findFloat(std::string_view key) override { return floatOf(row(key).value, key, db_.log()); }
  std::optional<std::string> findString(std::string_view key) override {
    return stringOf(row(key).value, key, db_.log());
  }

  using Refusal = SqliteDatabase::Refusal;
  // Writes them inside the transaction the caller holds open; why SQLite
  // refused, and the caller rolls back then.
  std::optional<Refusal> writeEach(const std::vector<PrefWrite>& writes);
  // Writes them in a transaction of their own; why SQLite refused, nothing written then.
  std::optional<Refusal> writeAll(const std::vector<PrefWrite>& writes);

 private:
  bool write(const PrefWrite& entry);

  SqliteDatabase& db_;
  std::optional<Statement> select_;
  std::optional<Statement> upsert_;
};

}  // namespace platform::local
