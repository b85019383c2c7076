#include "platform/local/SqliteDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/Log.h"

namespace platform::local {

namespace {

// Another copy of the game holds a lock only for a write's few milliseconds.
constexpr int kBusyWaitMilliseconds = 2000;

// Sidecar files that belong to a database in WAL mode.
constexpr const char* kSidecars[] = {"-wal", "-shm"};

// Returns the reason for a failure and nothing on success, so !exec(...) means that it worked. The
// copy into a string is needed because sqlite3_exec expects a terminating zero, which a
// string_view does not promise.
std::optional<std::string> exec(sqlite3* db, std::string_view sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &message) == SQLITE_OK) return std::nullopt;
  std::string reason = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return reason;
}

std::filesystem::path asideName(const std::filesystem::path& file) {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::filesystem::path aside = file;
  aside += ".corrupt-" + std::to_string(seconds);
  // A second file set aside within the same second gets "-1", the next "-2"; a rename onto a taken
  // name could replace the earlier copy.
  for (int n = 1; std::filesystem::exists(aside); ++n) {
    aside = file;
    aside += ".corrupt-" + std::to_string(seconds) + "-" + std::to_string(n);
  }
  return aside;
}

// Keeps the damaged file and its sidecars for inspection; false if it could not be moved.
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) return false;
  // The sidecars must leave with their database, since SQLite finds a -wal by the file's name and
  // would otherwise meet the old one beside the new file. They often do not exist, so errors here
  // are ignored.
  for (const char* suffix : kSidecars) {
    std::filesystem::path from = file, to = aside;
    from += suffix;
    to += suffix;
    std::filesystem::rename(from, to, error);
  }
  return true;
}

// Expects a primary result code; an extended one has to be masked with 0xff first.
bool isDamage(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// The check reports a page it could not read as "... error code=266": only
// a code that means damage makes the file damaged; an I/O error does not.
bool reportsDamage(const std::string& verdict) {
  constexpr std::string_view kCode = "error code=";
  const std::size_t at = verdict.find(kCode);
  // A verdict without a code describes a fault the check itself found in the file, so it counts as
  // damage.
  if (at == std::string::npos) return true;
  const int code = std::atoi(verdict.c_str() + at + kCode.size());
  // The low byte of an extended code is its primary code: 266 & 0xff is 10, SQLITE_IOERR, which is
  // no damage, while 267 gives 11, SQLITE_CORRUPT.
  return isDamage(code & 0xff);
}

bool isReadOnly(int code) { return (code & 0xff) == SQLITE_READONLY; }

// A path as a file: URI, every byte but the unreserved ones and '/'
// percent-encoded, so that no '?' or '#' in a folder's name reads as a
// parameter.
std::string fileUri(const std::filesystem::path& file) {
  const std::string path = std::filesystem::absolute(file).string();
  std::string uri = "file:";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
      continue;
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    uri += '%';
    uri += kHex[c >> 4];
    uri += kHex[c & 0xf];
  }
  return uri;
}

}  // namespace

// sqlite3_close_v2 accepts a connection that still has open statements and frees it once the last
// of them is finalized.
void SqliteDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteDatabase::~SqliteDatabase() = default;

// Reads the error code of the latest call on db, so it must run before anything else uses the
// connection.
SqliteDatabase::Failure SqliteDatabase::failureOf(sqlite3* db, std::string reason) {
  const int code = sqlite3_extended_errcode(db);
  return Failure{std::move(reason), isDamage(code & 0xff), {}};
}

// Only a check that ran and found faults means damage: an I/O error while
// reading (a full disk, a vanished device) says nothing about the file.
std::optional<SqliteDatabase::Failure> SqliteDatabase::quickCheck(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK) {
    return failureOf(db, sqlite3_errmsg(db));
  }
  std::optional<Failure> failure;
  // One row is enough: it is "ok" for a sound file and otherwise names the first fault.
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (verdict != "ok") failure = Failure{verdict, reportsDamage(verdict), {}};
  } else {
    failure = failureOf(db, sqlite3_errmsg(db));
  }
  sqlite3_finalize(statement);
  return failure;
}

std::optional<SqliteDatabase::Failure> SqliteDatabase::prepareConnection(sqlite3* db, std::string_view schema,
                                                                         bool inMemory) {
  sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
  if (!inMemory) {
    // A player's records must survive a crash or a power cut.
    if (auto failed = exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL")) return failureOf(db, *failed);
    if (auto failed = quickCheck(db)) return failed;
  }
  if (auto failed = exec(db, schema)) return failureOf(db, *failed);
  return std::nullopt;
}

// SQLite opens a file it may not change read-only without a word, and a
// connection whose -shm cannot be written refuses every change; both are
// asked here, so that the settings never seem dead. A lock that another copy
// of the game holds says the file can be changed, so the question does not
// wait for it.
std::optional<std::string> SqliteDatabase::readOnlyReason(sqlite3* db) {
  if (sqlite3_db_readonly(db, "main") == 1) return std::string("the file cannot be written");
  sqlite3_busy_timeout(db, 0);
  const bool began = !exec(db, "BEGIN IMMEDIATE");
  const int code = sqlite3_extended_errcode(db);
  sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
  if (began) {
    exec(db, "ROLLBACK");
    return std::nullopt;
  }
  if (!isReadOnly(code)) return std::nullopt;
  return std::string(sqlite3_errmsg(db));
}

std::variant<SqliteDatabase, SqliteDatabase::Failure> SqliteDatabase::tryOpen(const std::filesystem::path& file,
                                                                             std::string_view schema, Log& log) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Takes ownership before the result is examined, because SQLite usually gives a handle even when
  // opening fails, and that handle must be closed too.
  Connection connection(raw);
  if (opened != SQLITE_OK) return Failure{raw ? sqlite3_errmsg(raw) : "out of memory", isDamage(opened), {}};
  // A file that cannot be changed is still checked, but not switched to WAL.
  const bool readOnlyFile = sqlite3_db_readonly(raw, "main") == 1;
  if (auto failed = readOnlyFile ? quickCheck(raw) : prepareConnection(raw, schema, false)) return std::move(*failed);
  // The open connection travels inside the Failure, so that open() can still copy the data out of
  // it.
  if (auto reason = readOnlyReason(raw)) return Failure{*reason, false, std::move(connection)};
  return SqliteDatabase(std::move(connection), file, false, log);
}

SqliteDatabase SqliteDatabase::open(const std::filesystem::path& file, std::string_view schema, Log& log) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    log.error("Cannot use the data folder " + file.parent_path().string() + " (" + error.message() +
              "); this run keeps its data in memory only");
    return inMemory(schema, log);
  }
  auto first = tryOpen(file, schema, log);
  if (auto* db = std::get_if<SqliteDatabase>(&first)) return std::move(*db);
  Failure& failure = std::get<Failure>(first);
  if (failure.readOnly) {
    log.error("Cannot change " + file.string() + " (" + failure.reason +
              "); this run starts from what it holds and keeps changes in memory only");
    return copyIntoMemory(failure.readOnly.get(), schema, log);
  }
  if (!failure.damaged) {
    // A folder that cannot be written (mounted read-only, or not the
    // player's) refuses the journal beside the file, not the file itself.
    if (Connection reader = openForReading(file)) {
      log.error("Cannot change " + file.string() + " (" + failure.reason +
                "); this run starts from what it holds and keeps changes in memory only");
      return copyIntoMemory(reader.get(), schema, log);
    }
    log.error("Cannot open " + file.string() + " (" + failure.reason + "); this run keeps its data in memory only");
    return inMemory(schema, log);
  }
  const std::filesystem::path aside = asideName(file);
  if (!moveAside(file, aside)) {
    log.error(file.string() + " is damaged (" + failure.reason +
              ") and cannot be moved aside; this run keeps its data in memory only");
    return inMemory(schema, log);
  }
  log.error(file.string() + " is damaged (" + failure.reason + "); kept it as " + aside.string() +
            " and started afresh");
  auto second = tryOpen(file, schema, log);
  if (auto* db = std::get_if<SqliteDatabase>(&second)) return std::move(*db);
  log.error("Cannot create " + file.string() + " (" + std::get<Failure>(second).reason +
            "); this run keeps its data in memory only");
  return inMemory(schema, log);
}

// A store in WAL mode needs its -shm file beside it even to be read, and a
// folder that cannot be written cannot hold one: it is read as a file that
// nothing changes, once, into memory. None when it cannot be read or is not
// a sound database.
SqliteDatabase::Connection SqliteDatabase::openForReading(const std::filesystem::path& file) {
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file, missing)) return nullptr;
  sqlite3* raw = nullptr;
  const std::string uri = fileUri(file) + "?immutable=1";
  const int opened = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  Connection connection(raw);
  if (opened != SQLITE_OK || quickCheck(raw)) return nullptr;
  return connection;
}

SqliteDatabase SqliteDatabase::copyIntoMemory(sqlite3* source, std::string_view schema, Log& log) {
  SqliteDatabase db = inMemory(schema, log);
  // The backup replaces the whole content of the new database, including the tables the schema has
  // just made; a step of -1 copies all pages in one go.
  sqlite3_backup* backup = sqlite3_backup_init(db.connection_.get(), "main", source, "main");
  const bool copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
  // A backup leaves its errors on the destination connection, which is why the message below asks
  // db and not the source.
  sqlite3_backup_finish(backup);
  if (!copied) {
    log.error("Cannot read the stored data (" + db.lastError() + "); this run starts afresh");
    return inMemory(schema, log);
  }
  // The copy may predate the schema's latest tables.
  if (auto failed = exec(db.connection_.get(), schema)) log.error("In-memory store failed: " + *failed);
  return db;
}

// There is nothing further to fall back to, so a failure is only logged and the object is returned
// all the same.
SqliteDatabase SqliteDatabase::inMemory(std::string_view schema, Log& log) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection connection(raw);
  if (auto failed = prepareConnection(raw, schema, true)) log.error("In-memory store failed: " + failed->reason);
  return SqliteDatabase(std::move(connection), ":memory:", true, log);
}

// The length is passed along, so sql needs no terminating zero. Only the first statement in the
// text is compiled; execute() runs several.
std::optional<Statement> SqliteDatabase::prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
      SQLITE_OK) {
    log_->error("SQL error: " + lastError());
    return std::nullopt;
  }
  return Statement(statement, connection_.get());
}

// Logs nothing, unlike prepare(); lastError() gives the reason.
bool SqliteDatabase::execute(std::string_view sql) { return !exec(connection_.get(), sql); }

std::string SqliteDatabase::lastError() const { return sqlite3_errmsg(connection_.get()); }

SqliteDatabase::Refusal SqliteDatabase::lastRefusal() const {
  const int code = sqlite3_errcode(connection_.get());
  return {lastError(), code == SQLITE_BUSY || code == SQLITE_LOCKED};
}

std::optional<SqliteDatabase> SqliteDatabase::openAnother(Log& log) const {
  if (inMemory_) return std::nullopt;
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  Connection connection(raw);
  if (opened != SQLITE_OK) {
    log.error("Cannot open " + file_.string() + " again (" + (raw ? sqlite3_errmsg(raw) : "out of memory") + ")");
    return std::nullopt;
  }
  sqlite3_busy_timeout(raw, kBusyWaitMilliseconds);
  // Durability is each connection's own setting.
  if (auto failed = exec(raw, "PRAGMA synchronous=FULL")) {
    log.error("Cannot open " + file_.string() + " again (" + *failed + ")");
    return std::nullopt;
  }
  return SqliteDatabase(std::move(connection), file_, false, log);
}

void SqliteDatabase::setBusyWait(int milliseconds) { sqlite3_busy_timeout(connection_.get(), milliseconds); }

// Statement -------------------------------------------------------------------

Statement::~Statement() { sqlite3_finalize(statement_); }

// Parameters count from 1, whereas result columns count from 0. A failed bind is remembered, so
// calls can be chained and the outcome checked once at the end.
Statement& Statement::bind(int index, std::int64_t value) {
  failed_ |= sqlite3_bind_int64(statement_, index, value) != SQLITE_OK;
  return *this;
}

Statement& Statement::bind(int index, double value) {
  failed_ |= sqlite3_bind_double(statement_, index, value) != SQLITE_OK;
  return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view may end before the statement
  // runs.
  failed_ |= sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
             SQLITE_OK;
  return *this;
}

bool Statement::next() {
  // After a failed bind the statement is not stepped, since the unbound parameter would count as
  // NULL.
  if (failed_) return false;
  const int step = sqlite3_step(statement_);
  if (step == SQLITE_ROW) return true;
  // False from next() means either the end of the rows or an error; failed_ tells the two apart,
  // and run() reports it.
  failed_ = step != SQLITE_DONE;
  return false;
}

bool Statement::run() {
  while (next()) {
  }
  return !failed_;
}

void Statement::reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the old values, so they are cleared separately; a parameter not bound
  // again is then NULL.
  sqlite3_clear_bindings(statement_);
  failed_ = false;
}

int Statement::columnType(int column) const { return sqlite3_column_type(statement_, column); }
std::int64_t Statement::columnInt(int column) const { return sqlite3_column_int64(statement_, column); }
double Statement::columnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The size is asked after the text, because the conversion to text can change it. It also keeps
  // any zero bytes inside the value; NULL becomes an empty string.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

}  // namespace platform::local
