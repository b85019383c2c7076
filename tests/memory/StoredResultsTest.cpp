// A level's end decided against the store as it is when the result is
// written: another copy of the game may have written since this level opened.
#include "memory/StoredResults.h"

#include <gtest/gtest.h>

#include <limits>

#include "CaseNames.h"
#include "StoredValues.h"

namespace {

using memory::LadderProgress;
using platform::PrefValue;
using platform::PrefWrite;
using Writes = std::vector<PrefWrite>;

// The largest value these stored 32-bit integers can take; cases use it to check that a level
// index and a win count stay there instead of wrapping to a negative number.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using testing_support::Stored;
using testing_support::StoredValues;

// One expected write. Lists of these are compared as vectors, so the order of the writes counts as
// much as their keys and values.
PrefWrite w(const char* key, PrefValue value) { return {key, std::move(value)}; }

// The ladder --------------------------------------------------------------------------

struct LadderCase {
  const char* name;
  // What the store holds at the moment of deciding, which may differ from what the level saw when
  // it opened.
  Stored stored;
  // In order: an optional win count, the score, the level, and the progress the level began from.
  // The level serves twice: 2 is the number recorded in "levelarcade" and also the next zero-based
  // index for "Memory Puzzle Level".
  memory::LadderWin win;
  Writes expected;
};
// GoogleTest finds this overload by argument-dependent lookup, so a failing case is reported by
// its name instead of a dump of the struct's bytes.
void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

class StoredLadderWin : public ::testing::TestWithParam<LadderCase> {};

// Two independent decisions share one list: the record is judged against "scorearcade", the
// progress against the stored level and score together. Either pair of writes can therefore appear
// without the other.
TEST_P(StoredLadderWin, RecordOnlyIfBetterThanStoredAndProgressOnlyFromWhereTheLevelBegan) {
  StoredValues stored(GetParam().stored);
  EXPECT_EQ(memory::ladderWinWrites(stored, GetParam().win), GetParam().expected);
}

// The stored level is a zero-based index, so 1 stands for level two, entered with 100 points.
const Stored kAtLevelTwo{{"Memory Puzzle Level", 1}, {"Memory Puzzle Score", 100}};

// A win of 140 from {1, 100} sets a record over nothing stored, but not over 355 or an equal 140.
// Progress needs both numbers to match: a stored {1, 0} has the right level but another score, so
// nothing moves. Without a starting progress the ladder is left alone too. With 9 wins stored, the
// 7 carried by the win does not decide the count, and 10 is written. A best stored as text, "355",
// does not count as a best.
INSTANTIATE_TEST_SUITE_P(
    Stored, StoredLadderWin,
    ::testing::Values(
        LadderCase{"first_record_and_the_next_level",
                   kAtLevelTwo,
                   {{}, 140, 2, LadderProgress{1, 100}},
                   {w("scorearcade", 140), w("levelarcade", 2), w("Memory Puzzle Level", 2),
                    w("Memory Puzzle Score", 140)}},
        LadderCase{"a_better_best_written_meanwhile_stays",
                   {{"Memory Puzzle Level", 1}, {"Memory Puzzle Score", 100}, {"scorearcade", 355}, {"levelarcade", 4}},
                   {{}, 140, 2, LadderProgress{1, 100}},
                   {w("Memory Puzzle Level", 2), w("Memory Puzzle Score", 140)}},
        LadderCase{"an_equal_score_is_no_record",
                   {{"Memory Puzzle Level", 1}, {"Memory Puzzle Score", 100}, {"scorearcade", 140}},
                   {{}, 140, 2, LadderProgress{1, 100}},
                   {w("Memory Puzzle Level", 2), w("Memory Puzzle Score", 140)}},
        LadderCase{"a_best_below_one_is_none",
                   {{"Memory Puzzle Level", 1}, {"Memory Puzzle Score", 100}, {"scorearcade", 0}},
                   {{}, 5, 2, LadderProgress{1, 100}},
                   {w("scorearcade", 5), w("levelarcade", 2), w("Memory Puzzle Level", 2), w("Memory Puzzle Score", 5)}},
        LadderCase{"a_ladder_moved_on_elsewhere_is_not_set_back",
                   {{"Memory Puzzle Level", 4}, {"Memory Puzzle Score", 355}, {"scorearcade", 355}},
                   {{}, 140, 2, LadderProgress{1, 100}},
                   {}},
        LadderCase{"a_record_even_where_the_ladder_moved_on",
                   {{"Memory Puzzle Level", 4}, {"Memory Puzzle Score", 355}, {"scorearcade", 100}},
                   {{}, 140, 2, LadderProgress{1, 100}},
                   {w("scorearcade", 140), w("levelarcade", 2)}},
        LadderCase{"the_same_level_restarted_elsewhere_is_another_start",
                   {{"Memory Puzzle Level", 1}, {"Memory Puzzle Score", 0}, {"scorearcade", 500}},
                   {{}, 140, 2, LadderProgress{1, 100}},
                   {}},
        LadderCase{"an_already_advanced_level_moves_nothing",
                   {{"Memory Puzzle Level", 2}, {"Memory Puzzle Score", 140}, {"scorearcade", 500}},
                   {{}, 145, 2, std::nullopt},
                   {}},
        LadderCase{"the_count_goes_on_from_the_stored_one",
                   {{"Memory Puzzle Level", 1}, {"Memory Puzzle Score", 100}, {"scorearcade", 500}, {"numpartidas", 9}},
                   {{7}, 140, 2, LadderProgress{1, 100}},
                   {w("numpartidas", 10), w("Memory Puzzle Level", 2), w("Memory Puzzle Score", 140)}},
        LadderCase{"the_last_level_index_stays",
                   {{"Memory Puzzle Level", kMax}, {"Memory Puzzle Score", 100}, {"scorearcade", 500}},
                   {{}, 140, kMax, LadderProgress{kMax, 100}},
                   {w("Memory Puzzle Level", kMax), w("Memory Puzzle Score", 140)}},
        LadderCase{"a_best_of_another_type_is_none",
                   {{"Memory Puzzle Level", 1}, {"Memory Puzzle Score", 100}, {"scorearcade", std::string("355")}},
                   {{}, 140, 2, LadderProgress{1, 100}},
                   {w("scorearcade", 140), w("levelarcade", 2), w("Memory Puzzle Level", 2),
                    w("Memory Puzzle Score", 140)}}),
    testing_support::ByName{});

struct MoveCase {
  const char* name;
  Stored stored;
  // Where the level began; the move is written only if the store still holds exactly this level
  // and score.
  LadderProgress from;
  LadderProgress to;
  Writes expected;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class StoredLadderMove : public ::testing::TestWithParam<MoveCase> {};

// The same guard as for a win, but without any record: a loss or a retry touches just the two
// progress keys.
TEST_P(StoredLadderMove, OnlyWhileTheLadderStandsWhereTheLevelBegan) {
  StoredValues stored(GetParam().stored);
  EXPECT_EQ(memory::ladderMoveWrites(stored, GetParam().from, GetParam().to), GetParam().expected);
}

// An empty store matches {0, 0}, so absent values read as zero. Both keys are written even where a
// value stays the same, as the level 1 does in the retry from 100 to 115 points.
INSTANTIATE_TEST_SUITE_P(
    Stored, StoredLadderMove,
    ::testing::Values(MoveCase{"reset_after_a_loss", kAtLevelTwo, {1, 100}, {0, 0},
                               {w("Memory Puzzle Level", 0), w("Memory Puzzle Score", 0)}},
                      MoveCase{"retry_with_the_score_kept", kAtLevelTwo, {1, 100}, {1, 115},
                               {w("Memory Puzzle Level", 1), w("Memory Puzzle Score", 115)}},
                      MoveCase{"nothing_stored_is_level_one", {}, {0, 0}, {0, 0},
                               {w("Memory Puzzle Level", 0), w("Memory Puzzle Score", 0)}},
                      MoveCase{"a_ladder_moved_on_elsewhere_is_not_reset",
                               {{"Memory Puzzle Level", 4}, {"Memory Puzzle Score", 355}}, {1, 100}, {0, 0}, {}}),
    testing_support::ByName{});

// Fixed difficulties ----------------------------------------------------------------

struct FixedCase {
  const char* name;
  Stored stored;
  float seconds;
  // True expects both the time and its text to be written, false expects no write at all.
  bool record;
};
void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class StoredFixedWin : public ::testing::TestWithParam<FixedCase> {};

TEST_P(StoredFixedWin, OnlyAFirstOrShorterTimeThanTheStoredOneIsWritten) {
  StoredValues stored(GetParam().stored);
  // No count is given, so "numpartidas" must not appear; the 1 is the difficulty and picks the
  // keys "time1" and "txttime1".
  const memory::FixedWin win{{}, 1, GetParam().seconds, "00:42.500"};
  // The number is kept for comparing and the text for showing, so the two have to be written
  // together or they would disagree.
  const Writes expected = GetParam().record ? Writes{w("time1", GetParam().seconds), w("txttime1", std::string("00:42.500"))}
                                            : Writes{};
  EXPECT_EQ(memory::fixedWinWrites(stored, win), expected);
}

// A smaller time wins: 42.5 beats 50 but not 30, and an equal 42.5 is no record. A 30 under
// "time2" belongs to another difficulty, and a "time1" stored as text is treated as no time.
INSTANTIATE_TEST_SUITE_P(Stored, StoredFixedWin,
                         ::testing::Values(FixedCase{"none_stored", {}, 42.5f, true},
                                           FixedCase{"shorter_than_stored", {{"time1", 50.0f}}, 42.5f, true},
                                           FixedCase{"a_faster_one_written_meanwhile_stays", {{"time1", 30.0f}}, 42.5f,
                                                     false},
                                           FixedCase{"equal", {{"time1", 42.5f}}, 42.5f, false},
                                           FixedCase{"another_difficulty_is_apart", {{"time2", 30.0f}}, 42.5f, true},
                                           FixedCase{"another_type_is_none", {{"time1", std::string("30")}}, 42.5f,
                                                     true}),
                         testing_support::ByName{});

TEST(StoredWinCount, CountsOnFromTheStoredCountAndOnlyWhenCounting) {
  StoredValues stored({{"numpartidas", 12}, {"time1", 30.0f}});
  // The stored 12 leads to 13 whatever the 4 says, while 42.5 seconds loses to the stored 30, so
  // the count is written alone.
  EXPECT_EQ(memory::fixedWinWrites(stored, {{4}, 1, 42.5f, "00:42.500"}), (Writes{w("numpartidas", 13)}));
  EXPECT_EQ(memory::fixedWinWrites(stored, {{}, 1, 42.5f, "00:42.500"}), Writes{});
  StoredValues empty({});
  // With nothing stored the given count is used, and at its maximum it stays put. Zero seconds is
  // still a first time, and its empty text is written with it.
  EXPECT_EQ(memory::fixedWinWrites(empty, {{kMax}, 1, 0, ""}),
            (Writes{w("numpartidas", kMax), w("time1", 0.0f), w("txttime1", std::string())}));
}

}  // namespace
