/*
 * Runs StoragePrefs over an in-memory browser storage and checks three promises: a value reads
 * back with the type and content it was written with, a damaged value reads as absent but stays
 * stored, and a group of writes lands whole or not at all. A test fills a Store through the prefs,
 * or plants raw text behind their back, and then looks at the returned optional or bool, the
 * stored map and the log lines. Refusals are armed on the storage itself, whose countdown includes
 * planted writes, so they are armed after the setup and just before the write they should hit.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "MemoryStorage.h"
#include "platform/Log.h"
#include "platform/web/StoragePrefs.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::PrefValue;
using platform::PrefWrite;
using platform::web::StoragePrefs;
using testing_support::MemoryStorage;

using Int = std::numeric_limits<std::int32_t>;
using Float = std::numeric_limits<float>;

// prefs is built from storage and log, so both must stay declared above it: members are built in
// declaration order and destroyed in reverse.
struct Store {
  MemoryStorage storage;
  Log log;
  StoragePrefs prefs{storage, log};

  // Skips the prefs, so no type is parsed and no line is logged; nullopt means the key is not
  // stored at all.
  std::optional<std::string> raw(const std::string& key) { return storage.get("zelquor.pref." + key); }
  // Can store text the prefs would not write, such as "int:seven". The result of set is dropped,
  // so a plant made while the storage refuses would go unnoticed.
  void plant(const std::string& key, const std::string& value) { storage.set("zelquor.pref." + key, value); }
};

// The value read back with the type it was written with; floats bit for bit, so -0 is not 0.
struct ReadsBack {
  // Both members are references, so a ReadsBack must not outlive the prefs or the key string;
  // below it lives only for one std::visit call.
  StoragePrefs& prefs;
  const std::string& key;
  // An empty optional never equals a value, so an absent key gives false here without a check of
  // its own.
  bool operator()(std::int32_t value) const { return prefs.findInt(key) == value; }
  bool operator()(float value) const {
    const auto found = prefs.findFloat(key);
    // As bits the two zeros are 0x00000000 and 0x80000000, which == on floats would call equal.
    // found is tested first because an empty optional must not be dereferenced.
    return found && std::bit_cast<std::uint32_t>(*found) == std::bit_cast<std::uint32_t>(value);
  }
  bool operator()(const std::string& value) const { return prefs.findString(key) == value; }
};

TEST(StoragePrefs, EachTypeReadsBackExactly) {
  // The strings with colons show that only the first colon ends the type: "int:5" is kept as
  // "string:int:5" and must come back as text, not as the integer 5. 0.1f and 1.0f / 3.0f need
  // enough digits written to give the same bits again, and the denormals must not be flushed to
  // zero.
  const PrefValue values[] = {
      0,
      -12,
      Int::max(),
      Int::min(),
      0.25f,
      0.1f,
      -0.0f,
      1.0f / 3.0f,
      Float::max(),
      Float::lowest(),
      Float::min(),
      Float::denorm_min(),
      -Float::denorm_min(),
      std::string(),
      std::string("pt"),
      std::string("Müller, 数独 🎲"),
      std::string("int:5"),
      std::string("00:42.500"),
      std::string("two\nlines\n"),
      std::string("  spaced  "),
  };
  Store store;
  // Everything is written before anything is read, so a write that spilled over into another key
  // would show in the second loop.
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const std::string key = "key" + std::to_string(i);
    ASSERT_TRUE(store.prefs.setAll({{key, values[i]}}));
  }
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const std::string key = "key" + std::to_string(i);
    EXPECT_TRUE(std::visit(ReadsBack{store.prefs, key}, values[i])) << key << " = " << *store.raw(key);
  }
  EXPECT_TRUE(store.log.lines().empty());
}

TEST(StoragePrefs, EachKeyIsOneStorageKeyHoldingTypeAndValue) {
  Store store;
  store.prefs.setInt("nivel", 42);
  store.prefs.setFloat("time1", 0.25f);
  store.prefs.setString("txttime1", "any text: 00:42");
  store.prefs.setString("empty", "");
  // Comparing the whole map also catches extra keys, such as a second one for the type. The empty
  // string still has its "string:" prefix, which tells it from a key that was never written.
  EXPECT_EQ(store.storage.values(), (std::map<std::string, std::string, std::less<>>{
                                        {"zelquor.pref.empty", "string:"},
                                        {"zelquor.pref.nivel", "int:42"},
                                        {"zelquor.pref.time1", "float:0.25"},
                                        {"zelquor.pref.txttime1", "string:any text: 00:42"},
                                    }));
}

TEST(StoragePrefs, MissingKeysAreAbsentWithoutAnErrorLine) {
  Store store;
  // Differs from the "Other" asked for below only in its first letter.
  store.plant("other", "int:1");
  EXPECT_FALSE(store.prefs.findInt("nivel"));
  EXPECT_FALSE(store.prefs.findFloat("nivel"));
  EXPECT_FALSE(store.prefs.findString("nivel"));
  // getString turns absence into an empty string; only findString can tell the two apart.
  EXPECT_EQ(store.prefs.getString("nivel"), "");
  EXPECT_FALSE(store.prefs.findInt("Other")) << "keys are case-sensitive";
  EXPECT_TRUE(store.log.lines().empty());
}

TEST(StoragePrefs, ALaterWriteReplacesValueAndType) {
  Store store;
  store.prefs.setString("sonido", "on");
  store.prefs.setInt("sonido", 3);
  EXPECT_EQ(store.prefs.findInt("sonido"), 3);
  // The key now holds "int:3", so nothing of the old string or its type is left to find.
  EXPECT_FALSE(store.prefs.findString("sonido"));
}

// Selects the find method a case calls. Their optionals have different types, so found() reduces
// them to a bool.
enum class Asked { Int, Float, String };

struct UnreadableCase {
  const char* name;
  std::string stored;
  Asked asked;
  std::string errorLine;  // after "Stored "k" "
};
// GoogleTest picks this up by argument lookup and prints the stored text where it would otherwise
// dump the bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.stored; }

class UnreadableValue : public ::testing::TestWithParam<UnreadableCase> {};

bool found(StoragePrefs& prefs, Asked asked) {
  switch (asked) {
    case Asked::Int: return prefs.findInt("k").has_value();
    case Asked::Float: return prefs.findFloat("k").has_value();
    case Asked::String: return prefs.findString("k").has_value();
  }
  // Reached only when asked is none of the enumerators; true then makes the caller's EXPECT_FALSE
  // fail instead of passing by accident.
  return true;
}

TEST_P(UnreadableValue, ReadsAsAbsentWithTheErrorLineAndStaysStored) {
  const UnreadableCase& c = GetParam();
  Store store;
  store.plant("k", c.stored);
  EXPECT_FALSE(found(store.prefs, c.asked));
  // The full list is compared, so a second error line for the same read fails as well.
  EXPECT_EQ(store.log.lines(LogLevel::Error), std::vector<std::string>{"Stored \"k\" " + c.errorLine});
  EXPECT_EQ(store.raw("k"), c.stored) << "reading changes nothing";
}

// A std::string, because the cases join it to literals with +, which two literals alone do not
// allow.
const std::string kAbsent = "; reading it as absent";

INSTANTIATE_TEST_SUITE_P(
    StoragePrefs, UnreadableValue,
    ::testing::Values(
        UnreadableCase{"string as int", "string:2", Asked::Int, "is a string, not an integer" + kAbsent},
        UnreadableCase{"float as int", "float:1.5", Asked::Int, "is a float, not an integer" + kAbsent},
        UnreadableCase{"int as float", "int:5", Asked::Float, "is an integer, not a float" + kAbsent},
        UnreadableCase{"string as float", "string:12.5", Asked::Float, "is a string, not a float" + kAbsent},
        UnreadableCase{"int as string", "int:5", Asked::String, "is an integer, not a string" + kAbsent},
        UnreadableCase{"float as string", "float:1", Asked::String, "is a float, not a string" + kAbsent},
        UnreadableCase{"int beyond 32 bits", "int:9999999999", Asked::Int,
                       "holds 9999999999, not a 32-bit integer" + kAbsent},
        UnreadableCase{"one past int max", "int:2147483648", Asked::Int,
                       "holds 2147483648, not a 32-bit integer" + kAbsent},
        UnreadableCase{"one below int min", "int:-2147483649", Asked::Int,
                       "holds -2147483649, not a 32-bit integer" + kAbsent},
        UnreadableCase{"int with a fraction", "int:7.5", Asked::Int, "holds 7.5, not a 32-bit integer" + kAbsent},
        UnreadableCase{"int in words", "int:seven", Asked::Int, "holds seven, not a 32-bit integer" + kAbsent},
        UnreadableCase{"int with plus", "int:+5", Asked::Int, "holds +5, not a 32-bit integer" + kAbsent},
        UnreadableCase{"int with space", "int: 5", Asked::Int, "holds  5, not a 32-bit integer" + kAbsent},
        UnreadableCase{"empty int", "int:", Asked::Int, "holds , not a 32-bit integer" + kAbsent},
        UnreadableCase{"float beyond double", "float:1e300", Asked::Float, "holds 1e300, not a float" + kAbsent},
        UnreadableCase{"float beyond float", "float:3.5e38", Asked::Float, "holds 3.5e38, not a float" + kAbsent},
        UnreadableCase{"negative beyond float", "float:-1e39", Asked::Float, "holds -1e39, not a float" + kAbsent},
        UnreadableCase{"infinity", "float:inf", Asked::Float, "holds inf, not a float" + kAbsent},
        UnreadableCase{"not a number", "float:nan", Asked::Float, "holds nan, not a float" + kAbsent},
        UnreadableCase{"float in words", "float:fast", Asked::Float, "holds fast, not a float" + kAbsent},
        UnreadableCase{"float with tail", "float:1.5s", Asked::Float, "holds 1.5s, not a float" + kAbsent},
        UnreadableCase{"float with space", "float: 1.5", Asked::Float, "holds  1.5, not a float" + kAbsent},
        UnreadableCase{"empty float", "float:", Asked::Float, "holds , not a float" + kAbsent},
        UnreadableCase{"no type", "42", Asked::Int, "holds 42, not a 32-bit integer" + kAbsent},
        UnreadableCase{"empty type", ":on", Asked::String, "holds :on, not a string" + kAbsent},
        UnreadableCase{"unknown type", "bool:true", Asked::String, "holds bool:true, not a string" + kAbsent},
        UnreadableCase{"type in capitals", "Int:5", Asked::Int, "holds Int:5, not a 32-bit integer" + kAbsent},
        UnreadableCase{"empty value", "", Asked::Float, "holds , not a float" + kAbsent},
        UnreadableCase{"long value shown short", "blob:" + std::string(60, 'x'), Asked::String,
                       "holds blob:" + std::string(35, 'x') + "..., not a string" + kAbsent}),
    testing_support::ByName{});

TEST(StoragePrefs, AnUnreadableValueIsAbsentForEveryTypeUntilTheGameWritesIt) {
  Store store;
  store.plant("time1", "float:1e300");
  EXPECT_FALSE(store.prefs.findFloat("time1"));
  EXPECT_FALSE(store.prefs.findInt("time1"));
  EXPECT_FALSE(store.prefs.findString("time1"));
  // One line for the float that does not fit and one for each of the two reads with another type.
  EXPECT_EQ(store.log.lines(LogLevel::Error).size(), 3u) << "each read says so";
  EXPECT_EQ(store.raw("time1"), "float:1e300");

  ASSERT_TRUE(store.prefs.setFloat("time1", 42.5f));
  EXPECT_EQ(store.prefs.findFloat("time1"), 42.5f);
  EXPECT_EQ(store.log.lines(LogLevel::Error).size(), 3u);
}

// The storage before a write of several keys: one with an old value, one
// without, one written twice in the group.
struct StoragePrefsGroupWrite : ::testing::Test {
  Store store;
  // time1 is first and third in the group, so undoing it must end at the 99.5 from before the
  // group, not at the 42.5 the group itself wrote in between.
  const std::vector<PrefWrite> group{{"time1", 42.5f},
                                     {"txttime1", std::string("00:42.500")},
                                     {"time1", 41.0f},
                                     {"nivel", 3},
                                     {"idioma", std::string("de")}};
  StoragePrefsGroupWrite() {
    store.prefs.setFloat("time1", 99.5f);
    store.prefs.setInt("nivel", 2);
    store.plant("idioma", "string:pt");
  }
};

TEST_F(StoragePrefsGroupWrite, RefusedAnywhereLeavesEveryKeyAsItWasWithOneErrorLine) {
  // A copy: values() returns a reference to the live map, and a reference kept here would change
  // along with it.
  const auto before = store.storage.values();
  // accepted runs from 0 to 4, so each of the five writes is refused once. With 3, both time1
  // writes and txttime1 are in when nivel is refused; time1 must go back to 99.5 and txttime1 must
  // be removed.
  for (std::size_t accepted = 0; accepted < group.size(); ++accepted) {
    SCOPED_TRACE("refused after " + std::to_string(accepted) + " writes");
    store.log.clear();
    // The storage disarms itself after the one refusal, so each round has to arm it again.
    store.storage.refuseOneAfter(accepted, "the storage is full");
    EXPECT_FALSE(store.prefs.setAll(group));
    EXPECT_EQ(store.storage.values(), before);
    EXPECT_EQ(store.log.lines(LogLevel::Error),
              std::vector<std::string>{
                  "Cannot save \"time1\", \"txttime1\", \"time1\", \"nivel\", \"idioma\": the storage is full"});
  }
}

TEST_F(StoragePrefsGroupWrite, AcceptedWritesEveryKey) {
  // Five writes pass and a sixth would be refused, so this also fails if setAll writes more than
  // once per entry.
  store.storage.refuseOneAfter(group.size(), "the storage is full");
  EXPECT_TRUE(store.prefs.setAll(group));
  EXPECT_EQ(store.prefs.findFloat("time1"), 41.0f) << "the last write of a key holds";
  EXPECT_EQ(store.prefs.findString("txttime1"), "00:42.500");
  EXPECT_EQ(store.prefs.findInt("nivel"), 3);
  EXPECT_EQ(store.prefs.findString("idioma"), "de");
  EXPECT_TRUE(store.log.lines().empty());
}

TEST_F(StoragePrefsGroupWrite, AStorageThatRefusesEverythingKeepsWhatItHeld) {
  store.storage.refuseAll("the browser keeps no storage");
  EXPECT_FALSE(store.prefs.setInt("nivel", 5));
  // The 2 comes from the fixture; reads still work while writes are refused.
  EXPECT_EQ(store.prefs.findInt("nivel"), 2);
  EXPECT_TRUE(store.log.contains(LogLevel::Error, "Cannot save \"nivel\": the browser keeps no storage"));

  store.storage.acceptAll();
  EXPECT_TRUE(store.prefs.setInt("nivel", 5)) << "the store goes on after a refusal";
  EXPECT_EQ(store.prefs.findInt("nivel"), 5);
}

TEST(StoragePrefs, WritingNothingSucceedsAndTouchesNothing) {
  Store store;
  // As every write would be refused, success below proves that an empty group does not try one.
  store.storage.refuseAll("the storage is full");
  EXPECT_TRUE(store.prefs.setAll({}));
  EXPECT_TRUE(store.log.lines().empty());
}

}  // namespace
