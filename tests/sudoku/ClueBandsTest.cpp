// The bands of clue counts a best time is kept in, the keys they are kept
// under, and which time betters a stored one.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "StoredValues.h"
#include "sudoku/BestTime.h"
#include "sudoku/ClueBands.h"
#include "sudoku/Keys.h"

namespace {

TEST(ClueBands, EachCountFallsInTheBandThatHoldsIt) {
  const struct {
    int clues;
    const char* key;
    const char* shown;
  } cases[] = {
      {-4, "Sudoku Best Time 0-23", "≤23"},  {0, "Sudoku Best Time 0-23", "≤23"},
      {17, "Sudoku Best Time 0-23", "≤23"},  {23, "Sudoku Best Time 0-23", "≤23"},
      {24, "Sudoku Best Time 24", "24"},     {25, "Sudoku Best Time 25", "25"},
      {26, "Sudoku Best Time 26-81", "26+"}, {28, "Sudoku Best Time 26-81", "26+"},
      {81, "Sudoku Best Time 26-81", "26+"}, {500, "Sudoku Best Time 26-81", "26+"},
  };
  for (const auto& c : cases) {
    const sudoku::ClueBand& band = sudoku::bandOf(c.clues);
    EXPECT_EQ(sudoku::keys::bestTime(band), c.key) << c.clues;
    EXPECT_EQ(band.shown, c.shown) << c.clues;
  }
}

TEST(ClueBands, TheBandsFollowOneAnotherWithoutGapOrOverlap) {
  for (int clues = 1; clues <= 81; ++clues) {
    const sudoku::ClueBand& band = sudoku::bandOf(clues);
    EXPECT_LE(band.fewest, clues);
    EXPECT_GE(band.most, clues);
    const sudoku::ClueBand& before = sudoku::bandOf(clues - 1);
    if (before != band) {
      EXPECT_EQ(before.most + 1, band.fewest) << clues;
    }
  }
}

TEST(ClueBands, AStoredBestIsBetteredOnlyByAShorterTime) {
  const struct {
    std::optional<int> stored;
    int time;
    bool betters;
  } cases[] = {
      {std::nullopt, 90000, true}, {95000, 90000, true}, {90000, 90000, false},
      {89999, 90000, false},       {0, 90000, true},     {-5, 90000, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sudoku::betters(c.stored, c.time), c.betters) << c.stored.value_or(-1) << " against " << c.time;
  }
}

TEST(ClueBands, ATimeIsKeptInWholeMilliseconds) {
  const struct {
    double seconds;
    int milliseconds;
  } cases[] = {
      {65.4329, 65432},
      {0.0009, 0},
      {0, 0},
      {-3, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {1e12, std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(sudoku::millisecondsOf(c.seconds), c.milliseconds) << c.seconds;
}

TEST(ClueBands, TheDecisionWritesTheTimeOnlyOverAWorseOne) {
  const std::string key = "Sudoku Best Time 24";
  using Writes = std::vector<platform::PrefWrite>;
  const struct {
    const char* why;
    testing_support::Stored stored;
    Writes writes;
  } cases[] = {
      {"the band's first", {}, {{key, 200000}}},
      {"better than the stored", {{key, 250000}}, {{key, 200000}}},
      {"equal is no better", {{key, 200000}}, {}},
      {"another copy was faster meanwhile", {{key, 150000}}, {}},
      {"another band's best does not count", {{"Sudoku Best Time 25", 1000}}, {{key, 200000}}},
  };
  for (const auto& c : cases) {
    testing_support::StoredValues stored(c.stored);
    EXPECT_EQ(sudoku::bestTimeDecision(sudoku::bandOf(24), 200000)(stored), c.writes) << c.why;
    EXPECT_EQ(sudoku::storedBestTime(stored, sudoku::bandOf(24)).has_value(), c.stored.count(key) > 0) << c.why;
  }
}

}  // namespace
