// A crash at any write of a level's end leaves each group of keys that
// belong together all as before or all as after, never torn.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "FailingPrefs.h"
#include "MemoryHarness.h"
#include "platform/Log.h"
#include "platform/local/SqlitePrefs.h"

namespace {

using memory_testing::Memory;
using memory_testing::MemorySetup;
using testing_support::FailingPrefs;

using Group = std::vector<std::string>;

// One played scenario. The three maps are stored before the game is built, play drives the game,
// and each group lists keys that must change together or not at all.
struct Session {
  const char* name;
  bool ladder;
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> strings;
  std::function<void(Memory&)> play;
  std::vector<Group> groups;
};

void startLadder(Memory& memory) {
  memory.open();
  memory.host().tap("botonStart");
  memory.dealAll();
}

// The loop ends only because each matched pair lowers the count of pairs left. The second that
// follows lets the game react to the win.
void winAll(Memory& memory) {
  while (memory.game().pairsLeftNow() > 0) memory.matchPair();
  memory.host().advance(1);
}

void loseOnTime(Memory& memory) {
  startLadder(memory);
  memory.matchPair();
  // The sessions that use this store ladder index 4, whose limit is 90 seconds, so 95 seconds is
  // past the end whatever the deal and the match took.
  memory.host().advance(95);
}

const Group kEasyRecord{"time1", "txttime1"};
// The record and the progress form one group of four here: a new best score saved without the new
// level would count as torn.
const Group kLadderRecordAndProgress{"scorearcade", "levelarcade", "Memory Puzzle Level", "Memory Puzzle Score"};
const Group kLadderProgress{"Memory Puzzle Level", "Memory Puzzle Score"};

const std::vector<Session>& sessions() {
  // Built once on the first call and then shared, so the reference returned stays valid for the
  // whole run.
  static const std::vector<Session> all{
      {"an easy game won with a better time",
       false,
       {{"nivel", 1}, {"numpartidas", 7}},
       {{"time1", 99.5f}},
       {{"txttime1", "01:39.500"}},
       [](Memory& m) {
         m.open();
         m.dealAll();
         winAll(m);
       },
       {kEasyRecord}},
      {"a ladder level won with a new best score",
       true,
       {{"Memory Puzzle Level", 4}, {"Memory Puzzle Score", 100}, {"scorearcade", 50}, {"levelarcade", 3},
        {"numpartidas", 7}},
       {},
       {},
       [](Memory& m) {
         startLadder(m);
         winAll(m);
         m.host().tap("newGameButton");
       },
       {kLadderRecordAndProgress}},
      {"a ladder level lost and played again",
       true,
       {{"Memory Puzzle Level", 4}, {"Memory Puzzle Score", 100}},
       {},
       {},
       [](Memory& m) {
         loseOnTime(m);
         m.host().tap("botonPlayAgain");
       },
       {kLadderProgress}},
      {"a ladder level lost and retried after a video",
       true,
       {{"Memory Puzzle Level", 4}, {"Memory Puzzle Score", 100}},
       {},
       {},
       [](Memory& m) {
         loseOnTime(m);
         m.host().ads().rewardedAvailable = true;
         m.host().tap("botonRewardedAd");
         m.host().ads().finishRewardedVideo(true);
         m.host().frame(2);
       },
       {kLadderProgress}},
  };
  return all;
}

// A key's value as text, whatever its type; "absent" when none.
std::string valueOf(platform::Prefs& prefs, const std::string& key) {
  // A find with the wrong type gives nothing, so at most one of these matches. The type goes into
  // the text, which keeps an int 5 apart from a string "5"; a float 42.5 becomes "float
  // 42.500000".
  if (const auto i = prefs.findInt(key)) return "int " + std::to_string(*i);
  if (const auto f = prefs.findFloat(key)) return "float " + std::to_string(*f);
  if (const auto s = prefs.findString(key)) return "string " + *s;
  return "absent";
}

// The values keep the order of the group's keys, so two results can be compared as whole vectors.
std::vector<std::string> valuesOf(platform::Prefs& prefs, const Group& group) {
  std::vector<std::string> values;
  for (const std::string& key : group) values.push_back(valueOf(prefs, key));
  return values;
}

void seed(platform::Prefs& store, const Session& session) {
  for (const auto& [key, value] : session.ints) store.setInt(key, value);
  for (const auto& [key, value] : session.floats) store.setFloat(key, value);
  for (const auto& [key, value] : session.strings) store.setString(key, value);
}

struct Outcome {
  std::size_t keysWritten;
  std::vector<std::vector<std::string>> groups;  // each group's values after the session
};

// Plays the session on a store that stops at that key write.
Outcome play(const Session& session, std::size_t failingKey) {
  platform::Log storeLog;
  // Each run gets its own in-memory store, so a stopped run leaves nothing behind for the next.
  // The log is declared first because it has to outlive the store that writes to it.
  auto store = std::make_shared<FailingPrefs>(platform::local::SqlitePrefs::inMemory(storeLog));
  seed(*store, session);
  MemorySetup setup;
  setup.ladder = session.ladder;
  setup.prefs = store;
  Memory memory(setup);
  // Armed only after seeding and after the game is built, so the stop falls within the session
  // being played.
  store->arm(failingKey);
  session.play(memory);
  Outcome outcome{store->keysWritten(), {}};
  for (const Group& group : session.groups) outcome.groups.push_back(valuesOf(*store, group));
  return outcome;
}

// Seeds a store in the same way but plays nothing, which gives the old values in the same text
// form as an outcome.
std::vector<std::vector<std::string>> before(const Session& session) {
  platform::Log storeLog;
  auto store = platform::local::SqlitePrefs::inMemory(storeLog);
  seed(*store, session);
  std::vector<std::vector<std::string>> groups;
  for (const Group& group : session.groups) groups.push_back(valuesOf(*store, group));
  return groups;
}

TEST(InterruptedWrites, EveryGroupIsAllOldOrAllNewWhereverTheStoreStops) {
  for (const Session& session : sessions()) {
    SCOPED_TRACE(session.name);
    const auto old = before(session);
    // The uninterrupted run supplies both the new values and the number of key writes, which sets
    // how many stopping points are tried. If it counts 6 writes, the session is replayed 6 times,
    // stopping at 1 to 6.
    const Outcome clean = play(session, FailingPrefs::kNever);
    ASSERT_GT(clean.keysWritten, 0u);
    // Were old and new equal, the check below could not tell a finished write from one that never
    // happened.
    for (std::size_t g = 0; g < old.size(); ++g) ASSERT_NE(clean.groups[g], old[g]) << "the session changes the group";
    for (std::size_t failing = 1; failing <= clean.keysWritten; ++failing) {
      SCOPED_TRACE("stopped at key write " + std::to_string(failing));
      const Outcome cut = play(session, failing);
      for (std::size_t g = 0; g < old.size(); ++g) {
        // Whole vectors are compared, so a new "time1" beside an old "txttime1" matches neither
        // side and fails. This needs a session to store the same final values on each replay.
        EXPECT_TRUE(cut.groups[g] == old[g] || cut.groups[g] == clean.groups[g])
            << ::testing::PrintToString(cut.groups[g]) << " is neither " << ::testing::PrintToString(old[g])
            << " nor " << ::testing::PrintToString(clean.groups[g]);
      }
    }
  }
}

}  // namespace
