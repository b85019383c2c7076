/*
 * Exercises SqlitePrefs in memory and on files in a temporary folder, checking what it reads back,
 * what it logs and what it leaves on disk. Writes reach the file some time after the set call, so
 * a test that looks from another connection first waits with waitUntilWritten() or lets the store
 * close. tamper and rawValue go around the store with plain SQLite, to plant rows it would not
 * write itself and to see rows it reports as absent. Two outcomes are kept apart throughout: a
 * damaged file is moved aside and replaced, while a place or disk that fails leaves the file alone
 * and the run continues in memory.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "FaultyVfs.h"
#include "TempDir.h"
#include "platform/Log.h"
#include "platform/local/SqlitePrefs.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::local::SqlitePrefs;
using testing_support::TempDir;

// The stream is a temporary that closes at the end of the statement, so the content is in the file
// before the caller opens it.
void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Runs SQL on a store file from outside, as a player with the sqlite3 shell would.
void tamper(const std::filesystem::path& file, const char* sql) {
  // The prefs table used by the statements is created by the store, so a test must have opened the
  // file with SqlitePrefs once before calling this.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(SqlitePrefs, ReadsBackEachTypeAndDefaultsForMissingKeys) {
  Log log;
  auto prefs = SqlitePrefs::inMemory(log);
  EXPECT_EQ(prefs->getInt("nivel"), 0);
  EXPECT_EQ(prefs->getFloat("time1"), 0.0f);
  EXPECT_EQ(prefs->getString("idioma"), "");
  // getString() gives "" both for a missing key and for a stored empty string; only findString()
  // tells them apart.
  EXPECT_FALSE(prefs->findString("idioma"));

  prefs->setInt("Memory Puzzle Level", -12);
  // The floats in these tests, such as 42.5 and 67.25, have exact binary forms, so they can be
  // compared for equality after a round trip.
  prefs->setFloat("time1", 42.5f);
  prefs->setFloat("time2", 67.25f);
  prefs->setString("idioma", "pt");
  prefs->setString("txttime1", "00:42.500");
  prefs->setString("empty", "");
  EXPECT_EQ(prefs->getInt("Memory Puzzle Level"), -12);
  EXPECT_EQ(prefs->getFloat("time1"), 42.5f);
  EXPECT_EQ(prefs->getFloat("time2"), 67.25f);
  EXPECT_EQ(prefs->getString("idioma"), "pt");
  EXPECT_EQ(prefs->getString("txttime1"), "00:42.500");
  EXPECT_TRUE(prefs->findString("empty")) << "an empty string is still present";
  EXPECT_FALSE(prefs->findInt("memory puzzle level")) << "keys are case-sensitive";
  // A missing key is normal and logs nothing, even when a key differing only in case exists.
  EXPECT_TRUE(log.lines().empty());
}

TEST(SqlitePrefs, ALaterWriteReplacesValueAndType) {
  Log log;
  auto prefs = SqlitePrefs::inMemory(log);
  prefs->setString("sonido", "on");
  prefs->setString("sonido", "off");
  EXPECT_EQ(prefs->getString("sonido"), "off");
  // The type is replaced along with the value; had the row stayed a string, the read below would
  // give 0 and an error line.
  prefs->setInt("sonido", 3);
  EXPECT_EQ(prefs->getInt("sonido"), 3);
}

TEST(SqlitePrefs, ReadingWithAnotherTypeGivesTheDefaultAndAnErrorLine) {
  Log log;
  auto prefs = SqlitePrefs::inMemory(log);
  prefs->setString("nivel", "2");
  prefs->setInt("idioma", 5);
  // Read as an integer this gives the default 0, not 1: a value of another type is never
  // converted.
  prefs->setFloat("count", 1.5f);
  EXPECT_EQ(prefs->getInt("nivel"), 0);
  EXPECT_EQ(prefs->getString("idioma"), "");
  EXPECT_EQ(prefs->getInt("count"), 0);
  EXPECT_TRUE(log.contains(LogLevel::Error, "Stored \"nivel\" is a string, not an integer; reading it as absent"));
  // One line for each of the three mismatched reads above.
  EXPECT_EQ(log.lines(LogLevel::Error).size(), 3u);
  EXPECT_EQ(prefs->getString("nivel"), "2") << "nothing is lost";
}

TEST(SqlitePrefs, ValuesSurviveClosingAndReopeningTheFile) {
  TempDir dir;
  Log log;
  const auto file = dir / "store.db";
  {
    // Nothing waits for the writes in this block, so closing the store at its end has to finish
    // them before the file is opened again.
    auto prefs = SqlitePrefs::open(file, log);
    EXPECT_FALSE(prefs->inMemoryOnly());
    prefs->setInt("numpartidas", 7);
    prefs->setFloat("time3", 12.125f);
    prefs->setString("privacyconsent", "yes");
  }
  auto reopened = SqlitePrefs::open(file, log);
  EXPECT_EQ(reopened->getInt("numpartidas"), 7);
  EXPECT_EQ(reopened->getFloat("time3"), 12.125f);
  EXPECT_EQ(reopened->getString("privacyconsent"), "yes");
  EXPECT_TRUE(log.lines().empty());
}

TEST(SqlitePrefs, WritesAreOnDiskWithoutClosing) {
  TempDir dir;
  Log log;
  const auto file = dir / "store.db";
  auto prefs = SqlitePrefs::open(file, log);
  prefs->setInt("scorearcade", 27);
  // A second connection sees the write as soon as the writer has made it: nothing waits for closing.
  ASSERT_TRUE(prefs->waitUntilWritten());
  // A separate store, so the value comes from the file and not from what the first one holds in
  // memory.
  auto other = SqlitePrefs::open(file, log);
  EXPECT_EQ(other->getInt("scorearcade"), 27);
}

TEST(SqlitePrefs, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
  TempDir dir;
  Log log;
  const auto file = dir / "store.db";
  // The text stands where SQLite expects its own header, so the file cannot pass as a database.
  // Its first line serves as a mark to recognise the kept copy by.
  writeFile(file, std::string("this is not a database, just bytes\n") + std::string(4096, 'x'));
  auto prefs = SqlitePrefs::open(file, log);
  EXPECT_FALSE(prefs->inMemoryOnly());
  EXPECT_FALSE(prefs->findString("idioma"));
  // The replacement has to be a working store, not just an open one.
  prefs->setString("idioma", "de");
  EXPECT_EQ(prefs->getString("idioma"), "de");

  ASSERT_EQ(log.lines(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.lines(LogLevel::Error)[0].find("is damaged"), std::string::npos) << log.lines(LogLevel::Error)[0];
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    // rfind with position 0 looks only at the start of the name, which makes it a prefix test; the
    // rest of the name is left open.
    if (entry.path().filename().string().rfind("store.db.corrupt-", 0) == 0) {
      ++kept;
      // The bytes must be the old ones: the file is renamed or copied as it was, not emptied.
      std::ifstream in(entry.path());
      std::string first;
      std::getline(in, first);
      EXPECT_EQ(first, "this is not a database, just bytes");
    }
  }
  EXPECT_EQ(kept, 1);
}

TEST(SqlitePrefs, FolderThatCannotBeUsedRunsInMemory) {
  TempDir dir;
  Log log;
  // A file stands where the data folder should be.
  writeFile(dir / "zelquor", "occupied");
  // The parent of the store file is a plain file, so no folder can be made there and no database
  // opened.
  auto prefs = SqlitePrefs::open(dir / "zelquor" / "store.db", log);
  EXPECT_TRUE(prefs->inMemoryOnly());
  ASSERT_EQ(log.lines(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.lines(LogLevel::Error)[0].find("in memory only"), std::string::npos);
  prefs->setString("sonido", "off");
  EXPECT_EQ(prefs->getString("sonido"), "off") << "the game goes on";
}

TEST(SqlitePrefs, StoreFileThatIsAFolderRunsInMemory) {
  TempDir dir;
  Log log;
  // SQLite cannot open a folder as a database. That counts as a place that cannot be used, not as
  // damage, so nothing is set aside.
  std::filesystem::create_directories(dir / "store.db");
  auto prefs = SqlitePrefs::open(dir / "store.db", log);
  EXPECT_TRUE(prefs->inMemoryOnly());
  EXPECT_EQ(log.lines(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "store.db")) << "nothing of the player's is moved";
}

TEST(SqlitePrefs, OutOfRangeStoredValuesReadAsAbsentWithAnErrorLine) {
  TempDir dir;
  Log log;
  const auto file = dir / "store.db";
  // The temporary store creates the table and closes at the end of the statement, so its row is in
  // the file before tamper adds others.
  SqlitePrefs::open(file, log)->setInt("nivel", 1);
  // Each row breaks its declared type in its own way: 9999999999 is above the 32-bit maximum of
  // 2147483647, 1e300 is far beyond the largest float, and 'seven' is text in a row marked int.
  tamper(file,
         "INSERT INTO prefs VALUES ('Memory Puzzle Level', 'int', 9999999999);"
         "INSERT INTO prefs VALUES ('time1', 'float', 1e300);"
         "INSERT INTO prefs VALUES ('levelarcade', 'int', 'seven');");
  auto prefs = SqlitePrefs::open(file, log);
  EXPECT_EQ(prefs->getInt("Memory Puzzle Level"), 0);
  EXPECT_EQ(prefs->getFloat("time1"), 0.0f);
  EXPECT_EQ(prefs->getInt("levelarcade"), 0);
  // The sound row next to the bad ones still reads normally, and adds no error line to the three
  // counted below.
  EXPECT_EQ(prefs->getInt("nivel"), 1);
  EXPECT_EQ(log.lines(LogLevel::Error).size(), 3u);
  EXPECT_TRUE(
      log.contains(LogLevel::Error, "Stored \"Memory Puzzle Level\" holds 9999999999, not a 32-bit integer; reading it as absent"));
}

// What the file holds under that key, read from outside.
std::string rawValue(const std::filesystem::path& file, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  // quote() writes the value as an SQL literal, so text and numbers stay distinct: the text 7
  // comes out as '7', the number as 7. With the type in front, a setting reads like string 'on'.
  sqlite3_prepare_v2(db, "SELECT type || ' ' || quote(value) FROM prefs WHERE key = ?1", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
  std::string value = "absent";
  // The text belongs to the statement and is gone after sqlite3_finalize, so it is copied into
  // value first. With no row, value stays "absent".
  if (sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// Looks for the mark anywhere in a name, so a set-aside copy of any file in the folder counts.
bool anyKeptAside(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
  }
  return false;
}

TEST(SqlitePrefs, KeysWrittenTogetherReachTheFileAllAtOnceAndAreKeptMeanwhile) {
  TempDir dir;
  Log log;
  const auto file = dir / "store.db";
  {
    auto first = SqlitePrefs::open(file, log);
    first->setAll({{"time1", 99.5f}, {"txttime1", std::string("01:39.500")}});
  }
  // Refuses only the second key of the group. The insert of time1 succeeds first and has to be
  // undone when txttime1 fails, or the file would pair a new time with an old text. The message
  // given to RAISE is the reason quoted in the log line.
  tamper(file,
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'txttime1'"
         " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  auto prefs = SqlitePrefs::open(file, log);
  EXPECT_TRUE(prefs->setAll({{"time1", 42.5f}, {"txttime1", std::string("00:42.500")}}));
  EXPECT_FALSE(prefs->waitUntilWritten());
  EXPECT_TRUE(log.contains(LogLevel::Error,
                           "Cannot save \"time1\", \"txttime1\" yet (disk full); kept for this run and tried again"));
  EXPECT_EQ(prefs->getFloat("time1"), 42.5f) << "this run shows what it was told to keep";
  EXPECT_EQ(prefs->getString("txttime1"), "00:42.500");
  {
    // Read through a second store with its own log, because prefs itself would answer with the
    // change it keeps.
    Log other;
    auto outside = SqlitePrefs::open(file, other);
    EXPECT_EQ(outside->getFloat("time1"), 99.5f) << "the first key of the group is not written alone";
    EXPECT_EQ(outside->getString("txttime1"), "01:39.500");
  }

  // With the trigger gone the same change can pass; nothing is set again, so what arrives is the
  // group kept since the refusal.
  tamper(file, "DROP TRIGGER refuse");
  EXPECT_TRUE(prefs->waitUntilWritten()) << "the refused change is tried again";
  EXPECT_TRUE(log.contains(LogLevel::Info, "Saved \"time1\", \"txttime1\" after all"));
  Log other;
  auto outside = SqlitePrefs::open(file, other);
  EXPECT_EQ(outside->getFloat("time1"), 42.5f);
  EXPECT_EQ(outside->getString("txttime1"), "00:42.500");
}

TEST(SqlitePrefs, WrongTypedOrOutOfRangeValuesAreAbsentForEveryQuestionAndStayStored) {
  // One planted row and the type it is asked for. stored is pasted into the INSERT as it stands,
  // so it carries its own quotes.
  struct Case {
    const char* key;
    const char* stored;  // SQL for the row's type and value
    const char* asked;   // the type the game asks for
  };
  // The integers lie one step outside the 32-bit range on either side. Others look convertible but
  // must not be: '12.5' stored as a string is no float, and 2.5 is not cut down to 2.
  const Case cases[] = {
      {"scorearcade", "'int', 2147483648", "int"},  {"levelarcade", "'int', -2147483649", "int"},
      {"numpartidas", "'string', 'seven'", "int"},  {"nivel", "'int', 'two'", "int"},
      {"txttime1", "'int', 5", "string"},           {"idioma", "'string', 7", "string"},
      {"sonido", "'float', 1.0", "string"},         {"time1", "'float', 1e300", "float"},
      {"time2", "'float', 'fast'", "float"},        {"time3", "'string', '12.5'", "float"},
      {"privacyconsent", "'int', 1", "string"},     {"Memory Puzzle Level", "'float', 2.5", "int"},
  };
  TempDir dir;
  Log log;
  const auto file = dir / "store.db";
  // Opened and closed at once, only to create the table the rows go into.
  SqlitePrefs::open(file, log);
  for (const Case& c : cases) {
    tamper(file, ("INSERT INTO prefs VALUES ('" + std::string(c.key) + "', " + c.stored + ")").c_str());
  }
  // Taken after the rows are planted and before the store opens, so it records what SQLite really
  // holds, including any change it made to a value on insertion.
  std::vector<std::string> before;
  for (const Case& c : cases) before.push_back(rawValue(file, c.key));

  auto prefs = SqlitePrefs::open(file, log);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // As a std::string, == compares the text; two const char* would be compared by address.
    const std::string asked = c.asked;
    if (asked == "int") {
      EXPECT_FALSE(prefs->findInt(c.key));
      EXPECT_EQ(prefs->getInt(c.key), 0);
    }
    if (asked == "float") {
      EXPECT_FALSE(prefs->findFloat(c.key));
      EXPECT_EQ(prefs->getFloat(c.key), 0.0f);
    }
    if (asked == "string") {
      EXPECT_FALSE(prefs->findString(c.key));
      EXPECT_EQ(prefs->getString(c.key), "");
    }
  }
  // Neither opening the store nor asking for a value may repair, rewrite or delete a row it cannot
  // use.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(rawValue(file, cases[i].key), before[i]) << "kept";
}

TEST(SqlitePrefs, StoreThatOpensReadOnlyRunsInMemoryFromWhatItHolds) {
  TempDir dir;
  Log log;
  const auto file = dir / "store.db";
  SqlitePrefs::open(file, log)->setString("sonido", "on");
  {
    // Must exist before the store opens and outlive it, which the order inside this block ensures.
    // After the block, files are reached normally again.
    FaultyVfs readOnly(FaultyVfs::Fault::readOnly);
    auto prefs = SqlitePrefs::open(file, log);
    EXPECT_TRUE(prefs->inMemoryOnly());
    ASSERT_EQ(log.lines(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.lines(LogLevel::Error)[0].find("in memory only"), std::string::npos) << log.lines(LogLevel::Error)[0];
    // The store in memory starts with the values of the file, not empty.
    EXPECT_EQ(prefs->getString("sonido"), "on") << "the player's settings are still read";
    EXPECT_TRUE(prefs->setString("sonido", "off")) << "and a change holds for this run";
    EXPECT_EQ(prefs->getString("sonido"), "off");
  }
  // The "off" above lived only in that run; the file still has the first value.
  EXPECT_EQ(rawValue(file, "sonido"), "string 'on'");
  EXPECT_FALSE(anyKeptAside(dir.path()));
}

TEST(SqlitePrefs, InputOutputErrorWhileCheckingKeepsTheFileWhereItIs) {
  TempDir dir;
  Log log;
  const auto file = dir / "store.db";
  SqlitePrefs::open(file, log)->setInt("scorearcade", 27);
  {
    // A failed read does not prove that the content is damaged. Treating it so would set a good
    // file aside and start the player from nothing.
    FaultyVfs failingDisk(FaultyVfs::Fault::readsFailPastPage);
    auto prefs = SqlitePrefs::open(file, log);
    EXPECT_TRUE(prefs->inMemoryOnly());
    ASSERT_EQ(log.lines(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.lines(LogLevel::Error)[0].find("in memory only"), std::string::npos) << log.lines(LogLevel::Error)[0];
    EXPECT_TRUE(prefs->setInt("scorearcade", 30)) << "the game goes on";
  }
  EXPECT_FALSE(anyKeptAside(dir.path())) << "a sound file is not moved aside";
  // Opened again without the fault, the file gives 27; the 30 was kept in memory only.
  EXPECT_EQ(SqlitePrefs::open(file, log)->getInt("scorearcade"), 27);
}

TEST(SqlitePrefs, ExtremeIntegersRoundTrip) {
  Log log;
  auto prefs = SqlitePrefs::inMemory(log);
  // The limits themselves are valid values; the first integers refused are the ones just past
  // them, 2147483648 and -2147483649.
  prefs->setInt("a", std::numeric_limits<std::int32_t>::max());
  prefs->setInt("b", std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(prefs->getInt("a"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(prefs->getInt("b"), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
