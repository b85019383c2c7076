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

  std::int32_t getInt(std::string_view key) override;
  float getFloat(std::string_view key) override;
  std::string getString(std::string_view key) override;
  void setInt(std::string_view key, std::int32_t value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  bool has(std::string_view key) override;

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
  void write(std::string_view key, std::string_view type, const auto& value);

  SqliteDatabase db_;
  std::optional<Statement> select_;
  std::optional<Statement> upsert_;
};

}  // namespace platform::local
