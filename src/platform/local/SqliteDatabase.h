#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {
class Log;
}

namespace platform::local {

class Statement;

// One SQLite connection with its schema in place. Opening never fails: a
// damaged file is moved aside and a fresh one made; a file that cannot be
// changed gives a copy of it in memory, and one that cannot be read (or a
// place that cannot be written) an empty database in memory; each writes an
// error line.
class SqliteDatabase {
 public:
  static SqliteDatabase open(const std::filesystem::path& file, std::string_view schema, Log& log);
  static SqliteDatabase inMemory(std::string_view schema, Log& log);

  SqliteDatabase(SqliteDatabase&&) noexcept = default;
  SqliteDatabase& operator=(SqliteDatabase&&) noexcept = default;
  ~SqliteDatabase();

  bool inMemory() const { return inMemory_; }
  const std::filesystem::path& file() const { return file_; }

  // A second connection to the same file, for another thread, writing its
  // error lines to that log; none for a database in memory or when the file
  // cannot be opened again.
  std::optional<SqliteDatabase> openAnother(Log& log) const;
  // How long a statement waits for a lock that another connection holds.
  void setBusyWait(int milliseconds);

  // A prepared statement, or none with an error line.
  std::optional<Statement> prepare(std::string_view sql);
  // Runs SQL that gives no rows; false when SQLite refused, with the reason in lastError().
  bool execute(std::string_view sql);
  std::string lastError() const;
  // Why SQLite refused the last statement, and whether only because another
  // connection held a lock.
  struct Refusal {
    std::string reason;
    bool busy = false;
  };
  Refusal lastRefusal() const;
  Log& log() const { return *log_; }

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;

  SqliteDatabase(Connection connection, std::filesystem::path file, bool inMemory, Log& log)
      : connection_(std::move(connection)), file_(std::move(file)), inMemory_(inMemory), log_(&log) {}

  struct Failure {
    std::string reason;
    bool damaged = false;  // the file is not a sound database, as opposed to out of reach
    Connection readOnly;   // the file can be read but not changed
  };
  static Failure failureOf(sqlite3* db, std::string reason);
  static std::optional<Failure> quickCheck(sqlite3* db);
  static std::optional<Failure> prepareConnection(sqlite3* db, std::string_view schema, bool inMemory);
  static std::optional<std::string> readOnlyReason(sqlite3* db);
  static std::variant<SqliteDatabase, Failure> tryOpen(const std::filesystem::path& file, std::string_view schema,
                                                       Log& log);
  static Connection openForReading(const std::filesystem::path& file);
  static SqliteDatabase copyIntoMemory(sqlite3* source, std::string_view schema, Log& log);

  Connection connection_;
  std::filesystem::path file_;
  bool inMemory_ = false;
  Log* log_ = nullptr;
};

// A prepared statement; reset after each run so that it can be used again.
class Statement {
 public:
  Statement(Statement&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)), db_(other.db_) {}
  Statement& operator=(Statement&&) = delete;
  ~Statement();

  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, double value);
  Statement& bind(int index, std::string_view value);

  // Steps once: true when a row is there to read.
  bool next();
  // Runs to the end; false when SQLite refused.
  bool run();
  bool failed() const { return failed_; }
  void reset();

  int columnType(int column) const;
  std::int64_t columnInt(int column) const;
  double columnDouble(int column) const;
  std::string columnText(int column) const;

 private:
  friend class SqliteDatabase;
  Statement(sqlite3_stmt* statement, sqlite3* db) : statement_(statement), db_(db) {}

  sqlite3_stmt* statement_;
  sqlite3* db_;
  bool failed_ = false;
};

}  // namespace platform::local
