#pragma once

#include <filesystem>
#include <optional>

#include "platform/Prefs.h"
#include "platform/local/SqliteDatabase.h"

namespace platform::local {

// The store as one SQLite table of typed values; see the README for the schema.
class SqlitePrefs final : public Prefs {
 public:
  static constexpr const char* kSchema =
      "CREATE TABLE IF NOT EXISTS prefs ("
      " key TEXT PRIMARY KEY NOT NULL,"
      " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
      " value NOT NULL"
      ") WITHOUT ROWID";

  // The store in that file, or in memory when the file cannot be used.
  static std::unique_ptr<SqlitePrefs> open(const std::filesystem::path& file, Log& log);
  static std::unique_ptr<SqlitePrefs> inMemory(Log& log);

  explicit SqlitePrefs(SqliteDatabase db);

  std::optional<std::int32_t> findInt(std::string_view key) override;
  std::optional<float> findFloat(std::string_view key) override;
  std::optional<std::string> findString(std::string_view key) override;
  bool setAll(const std::vector<PrefWrite>& writes) override;

  bool inMemoryOnly() const { return db_.inMemory(); }

 private:
  struct StoredValue {
    int columnType;
    std::int64_t integer;
    double real;
    std::string text;
  };
  // The stored value when present with that type; a mismatch writes an error line.
  std::optional<StoredValue> lookup(std::string_view key, std::string_view type);
  bool write(const PrefWrite& entry);
  // Writes them in one transaction; the reason when SQLite refused, nothing written then.
  std::optional<std::string> failedTransaction(const std::vector<PrefWrite>& writes);

  SqliteDatabase db_;
  std::optional<Statement> select_;
  std::optional<Statement> upsert_;
};

}  // namespace platform::local
