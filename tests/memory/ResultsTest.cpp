/*
 * Checks the arithmetic and rules behind the end of a level by calling them directly, without a
 * screen or host. They cover best times, the ladder's score and records, which wins an advert may
 * follow, and where and in what unit results are submitted. Most groups are a table of named cases
 * run through one parameterised test, so a new case is a new row. The rows concentrate on the
 * borders: equal values, zero and negative stored values, the ends of the integer ranges, and
 * floats that are infinite or not a number.
 */
#include "memory/Results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CaseNames.h"

namespace {

using memory::TimeRecord;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// Comparisons such as < and == with NaN are false, so it takes whatever branch is left when no
// comparison holds.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Best times -----------------------------------------------------------------------

struct TimeCase {
  const char* name;
  // Zero or less means that no best time is stored.
  float best;
  float seconds;
  TimeRecord record;
  // The start of the log line for this kind of record, empty when there is none.
  std::string_view prefix;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure.
// Without it the struct would be dumped as raw bytes.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class BestTimes : public ::testing::TestWithParam<TimeCase> {};

// The kind of record found in the first step is fed into the second, so a row checks both the
// decision and its log prefix.
TEST_P(BestTimes, OnlyAFirstOrAStrictlyShorterTimeIsARecord) {
  const TimeCase& c = GetParam();
  const TimeRecord record = memory::timeRecord(c.best, c.seconds);
  EXPECT_EQ(record, c.record);
  EXPECT_EQ(memory::recordLogPrefix(record), c.prefix);
}

// A first record does not depend on the time, so even 5000 s counts. std::nextafter gives the
// float just below 42.5, which shows that the smallest gain is enough. The best of 1e-6 shows that
// "none stored" has no tolerance around zero. A NaN best is neither zero or less nor greater than
// the new time, so it ends as no record.
INSTANTIATE_TEST_SUITE_P(
    Fixed, BestTimes,
    ::testing::Values(TimeCase{"none_stored", 0, 42.5f, TimeRecord::first, "Tiempo Record: "},
                      TimeCase{"none_stored_even_when_slow", 0, 5000, TimeRecord::first, "Tiempo Record: "},
                      TimeCase{"negative_best_counts_as_none", -3, 42.5f, TimeRecord::first, "Tiempo Record: "},
                      TimeCase{"better", 50, 42.5f, TimeRecord::better, "Nuevo Record: "},
                      TimeCase{"just_better", 42.5f, std::nextafter(42.5f, 0.0f), TimeRecord::better, "Nuevo Record: "},
                      TimeCase{"equal", 42.5f, 42.5f, TimeRecord::none, ""},
                      TimeCase{"worse", 30, 42.5f, TimeRecord::none, ""},
                      TimeCase{"tiny_best_is_still_a_best", 1e-6f, 0.5f, TimeRecord::none, ""},
                      TimeCase{"infinite_best_is_beaten", kInfinity, 42.5f, TimeRecord::better, "Nuevo Record: "},
                      TimeCase{"unreadable_best_is_never_beaten", kNaN, 42.5f, TimeRecord::none, ""}),
    testing_support::ByName{});

// The ladder's score --------------------------------------------------------------

struct EndScoreCase {
  const char* name;
  std::int32_t score;
  float secondsLeft;
  std::int32_t expected;
};
void PrintTo(const EndScoreCase& c, std::ostream* os) { *os << c.name; }

class LadderEndScores : public ::testing::TestWithParam<EndScoreCase> {};

// The seconds are rounded down, not to the nearest, and the sum is held within the 32-bit range
// instead of wrapping round.
TEST_P(LadderEndScores, AddTheWholeSecondsLeftAndSaturate) {
  const EndScoreCase& c = GetParam();
  EXPECT_EQ(memory::scoreAtLevelEnd(c.score, c.secondsLeft), c.expected);
}

// 15 + 12 = 27 is the ordinary case. Rounding down takes -0.5 to -1, so 10 becomes 9. Near the
// top, kMax - 13 + 12 still fits, while kMax - 3 + 12 is held at kMax. Seconds beyond the range
// are limited before they are added: -1e30 becomes kMin, so a score of 27 gives kMin + 27, but -5
// would fall below the range and gives kMin. NaN is treated like the lowest value.
INSTANTIATE_TEST_SUITE_P(
    Ladder, LadderEndScores,
    ::testing::Values(EndScoreCase{"three_pairs_and_12_7_seconds", 15, 12.7f, 27},
                      EndScoreCase{"under_a_second_adds_nothing", 40, 0.99f, 40},
                      EndScoreCase{"no_time_left", 40, 0, 40},
                      EndScoreCase{"negative_seconds_floor_down", 10, -0.5f, 9},
                      EndScoreCase{"near_int32_max_saturates", kMax - 3, 12.7f, kMax},
                      EndScoreCase{"just_below_int32_max_fits", kMax - 13, 12.7f, kMax - 1},
                      EndScoreCase{"seconds_at_int32_max_saturate", 1, 2147483648.0f, kMax},
                      EndScoreCase{"huge_seconds_saturate", 27, 1e30f, kMax},
                      EndScoreCase{"huge_negative_seconds_saturate", 27, -1e30f, kMin + 27},
                      EndScoreCase{"huge_negative_seconds_on_a_negative_score", -5, -1e30f, kMin},
                      EndScoreCase{"unreadable_seconds_count_as_the_lowest", 27, kNaN, kMin + 27}),
    testing_support::ByName{});

// Adding 5 to kMax - 2 would overflow a signed integer, which is undefined in C++, so the result
// stops at kMax. At the low end there is plenty of room and the sum is exact.
TEST(LadderPairs, EachPairScoresFiveUpToTheLimit) {
  EXPECT_EQ(memory::scoreAfterPair(0), 5);
  EXPECT_EQ(memory::scoreAfterPair(-5), 0);
  EXPECT_EQ(memory::scoreAfterPair(kMax - 2), kMax);
  EXPECT_EQ(memory::scoreAfterPair(kMin), kMin + 5);
}

struct LadderRecordCase {
  const char* name;
  std::int32_t best;
  std::int32_t score;
  bool record;
};
void PrintTo(const LadderRecordCase& c, std::ostream* os) { *os << c.name; }

class LadderRecords : public ::testing::TestWithParam<LadderRecordCase> {};

// A best of zero or less counts as none, and then whatever score was reached is a record.
// Otherwise the score must be strictly higher.
TEST_P(LadderRecords, NeedNoBestAboveZeroOrAHigherScore) {
  const LadderRecordCase& c = GetParam();
  EXPECT_EQ(memory::isLadderRecord(c.best, c.score), c.record);
}

// The row with -40 and -50 shows that a lower score is still a record when the best counts as
// none. Once the best has reached kMax no score can exceed it, so the last row is no record.
INSTANTIATE_TEST_SUITE_P(Ladder, LadderRecords,
                         ::testing::Values(LadderRecordCase{"none_stored", 0, 27, true},
                                           LadderRecordCase{"none_stored_and_no_points", 0, 0, true},
                                           LadderRecordCase{"negative_best_counts_as_none", -40, -50, true},
                                           LadderRecordCase{"equal", 27, 27, false},
                                           LadderRecordCase{"equal_to_a_best_of_one", 1, 1, false},
                                           LadderRecordCase{"higher", 27, 28, true},
                                           LadderRecordCase{"lower", 27, 20, false},
                                           LadderRecordCase{"saturated_equals_saturated", kMax, kMax, false}),
                         testing_support::ByName{});

// Interstitials --------------------------------------------------------------------

struct InterstitialCase {
  const char* name;
  bool ladder;
  // The stored, zero-based index; the level shown to the player is one higher.
  int levelIndex;
  // Remainder of the shown level divided by 2: 0 for even, 1 for odd, -1 for a negative odd level.
  int parity;
  bool mayFollow;
};
void PrintTo(const InterstitialCase& c, std::ostream* os) { *os << c.name; }

class Interstitials : public ::testing::TestWithParam<InterstitialCase> {};

// The two functions are chained as in a game: the parity comes from the stored index and then
// decides, together with the mode, whether an advert may follow.
TEST_P(Interstitials, FollowFixedWinsAndEvenLadderLevels) {
  const InterstitialCase& c = GetParam();
  const int parity = memory::shownLevelParity(c.levelIndex);
  EXPECT_EQ(parity, c.parity);
  EXPECT_EQ(memory::interstitialMayFollow(c.ladder, parity), c.mayFollow);
}

// Index 1 is shown as level 2, with remainder 0, so an advert may follow. Index -2 is shown as -1,
// and a C++ remainder keeps the sign, so the result is -1 and not 1; the rule has to test for 0.
// At kMax adding one would overflow, so the shown level stays at kMax, which is odd. In fixed
// games both parities are accepted.
INSTANTIATE_TEST_SUITE_P(
    Wins, Interstitials,
    ::testing::Values(InterstitialCase{"fixed_after_an_odd_stored_level", false, 0, 1, true},
                      InterstitialCase{"fixed_after_an_even_stored_level", false, 1, 0, true},
                      InterstitialCase{"ladder_level_1", true, 0, 1, false},
                      InterstitialCase{"ladder_level_2", true, 1, 0, true},
                      InterstitialCase{"ladder_level_3", true, 2, 1, false},
                      InterstitialCase{"ladder_level_0_from_a_stored_minus_1", true, -1, 0, true},
                      InterstitialCase{"ladder_negative_level_keeps_the_sign", true, -2, -1, false},
                      InterstitialCase{"ladder_level_past_int32_max_saturates", true, kMax, 1, false}),
    testing_support::ByName{});

// Leaderboards ---------------------------------------------------------------------

struct LeaderboardCase {
  const char* name;
  int nivel;
  // Empty for a difficulty without a leaderboard, in which case nothing is submitted.
  std::string_view leaderboard;
};
void PrintTo(const LeaderboardCase& c, std::ostream* os) { *os << c.name; }

class Leaderboards : public ::testing::TestWithParam<LeaderboardCase> {};

TEST_P(Leaderboards, OnePerDifficultyAndNoneForAnotherNumber) {
  const LeaderboardCase& c = GetParam();
  EXPECT_EQ(memory::fixedLeaderboard(c.nivel), c.leaderboard);
}

// The valid difficulties run from 1 to 4. The rows on either side, 0 and 5, and the negative ones
// guard against reading outside the table of names.
INSTANTIATE_TEST_SUITE_P(Fixed, Leaderboards,
                         ::testing::Values(LeaderboardCase{"easy", 1, "Easy"}, LeaderboardCase{"medium", 2, "Medium"},
                                           LeaderboardCase{"hard", 3, "Hard"},
                                           LeaderboardCase{"very_hard", 4, "VeryHard"},
                                           LeaderboardCase{"none_stored", 0, ""}, LeaderboardCase{"above", 5, ""},
                                           LeaderboardCase{"negative", -1, ""},
                                           LeaderboardCase{"lowest_int", kMin, ""}),
                         testing_support::ByName{});

// The ladder submits points and the fixed games submit milliseconds, so a shared board would mix
// two units.
TEST(Leaderboards, TheLadderHasItsOwnBoardApartFromTheDifficulties) {
  EXPECT_EQ(memory::kLadderLeaderboard, "Extra");
  for (const std::string_view board : memory::kFixedLeaderboards) EXPECT_NE(board, memory::kLadderLeaderboard);
}

struct MillisecondsCase {
  const char* name;
  float seconds;
  std::int64_t submitted;
};
void PrintTo(const MillisecondsCase& c, std::ostream* os) { *os << c.name; }

class SubmittedTimes : public ::testing::TestWithParam<MillisecondsCase> {};

// Two steps are checked together: the seconds are multiplied by 1000 as a float, and the product
// is then cut to a 64-bit integer.
TEST_P(SubmittedTimes, AreSinglePrecisionMillisecondsTruncatedTowardZero) {
  const MillisecondsCase& c = GetParam();
  EXPECT_EQ(memory::submittedMilliseconds(memory::millisecondsOf(c.seconds)), c.submitted);
}

// 1.0004 s becomes 1000.4 and is cut to 1000, and -2.5 is cut to -2, not rounded down to -3.
// Converting a float that is NaN or too large for the integer type is undefined in C++, so those
// rows pin down chosen results: the nearest end of the 64-bit range, and 0 for NaN.
INSTANTIATE_TEST_SUITE_P(
    Fixed, SubmittedTimes,
    ::testing::Values(MillisecondsCase{"exact", 42.5f, 42500}, MillisecondsCase{"zero", 0, 0},
                      MillisecondsCase{"fraction_of_a_millisecond_dropped", 1.0004f, 1000},
                      // 0.7f is just below 0.7; its product rounds to 700 in single precision.
                      MillisecondsCase{"single_precision_product", 0.7f, 700},
                      MillisecondsCase{"negative_truncates_toward_zero", -0.0025f, -2},
                      MillisecondsCase{"an_hour", 3600, 3600000},
                      MillisecondsCase{"beyond_64_bits_saturates", 1e30f, std::numeric_limits<std::int64_t>::max()},
                      MillisecondsCase{"infinite_saturates", kInfinity, std::numeric_limits<std::int64_t>::max()},
                      MillisecondsCase{"negative_infinite_saturates", -kInfinity,
                                       std::numeric_limits<std::int64_t>::min()},
                      MillisecondsCase{"unreadable_is_zero", kNaN, 0}),
    testing_support::ByName{});

}  // namespace
