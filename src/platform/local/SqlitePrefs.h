#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/CallbackQueue.h"
#include "platform/Prefs.h"
#include "platform/local/PrefsTable.h"
#include "platform/local/SqliteDatabase.h"
#include "platform/local/SqliteWriter.h"

namespace platform::local {

// The store as one SQLite table of typed values; see the README for the
// schema. A store in a file is written on a thread of its own: each change
// is kept in memory from the moment it is made and read from there until the
// file holds it, so a lock that another program holds, or a full disk, costs
// no frame and loses nothing this run shows.
class SqlitePrefs final : public Prefs {
 public:
  static constexpr const char* kSchema = PrefsTable::kSchema;

  // The store in that file, or in memory when the file cannot be used. The
  // writer's news (a change that had to wait, one that landed late) come
  // through results, in a later frame, when given.
  static std::unique_ptr<SqlitePrefs> open(const std::filesystem::path& file, Log& log,
                                           CallbackQueue* results = nullptr);
  static std::unique_ptr<SqlitePrefs> inMemory(Log& log);

  SqlitePrefs(SqliteDatabase db, CallbackQueue* results);
  ~SqlitePrefs() override;

  std::optional<std::int32_t> findInt(std::string_view key) override;
  std::optional<float> findFloat(std::string_view key) override;
  std::optional<std::string> findString(std::string_view key) override;
  bool setAll(const std::vector<PrefWrite>& writes) override;
  std::vector<PrefWrite> update(const PrefDecision& decide, PrefRevision revised = {}) override;

  bool inMemoryOnly() const { return db_.inMemory(); }
  // Waits until the file holds every change made so far (true), or until
  // the store refuses the change first in line (false).
  bool waitUntilWritten();

 private:
  struct Kept {
    PrefValue value;
    std::uint64_t ticket;
  };
  struct InFlight {
    std::vector<PrefWrite> decided;  // what this run reads until the change lands
    std::shared_ptr<std::vector<PrefWrite>> written;  // filled on the writer's thread; none for a plain write
    PrefRevision revised;
  };

  // The value this run reads: a change not yet in the file, else the file's.
  std::optional<StoredValue> current(std::string_view key);
  // Keeps the decided values for this run until the change lands.
  void track(std::uint64_t ticket, InFlight flight);
  bool writeHere(const std::vector<PrefWrite>& writes);
  // Takes in what the writer reports: landed changes are read from the file again.
  void settle();
  void apply(const std::vector<SqliteWriter::Report>& reports);

  SqliteDatabase db_;
  PrefsTable table_;
  std::map<std::string, Kept, std::less<>> kept_;
  std::map<std::uint64_t, InFlight> inFlight_;
  CallbackQueue* results_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Log writerLog_;  // the writer connection's own lines, which its reports replace
  std::unique_ptr<SqliteWriter> writer_;
};

}  // namespace platform::local
