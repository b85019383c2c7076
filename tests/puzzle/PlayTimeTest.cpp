/*
 * Checks how a play time in seconds becomes minutes-and-seconds text, whether a later time would
 * change that text, and how long until it next changes. The three answers must agree, since a new
 * second is one whose text differs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "puzzle/PlayTime.h"

namespace {

TEST(PlayTime, ShowsWholeMinutesAndSeconds) {
  // Fractions are cut off, not rounded, and minutes run on past 59 without an hours field: 3725 is
  // 62 × 60 + 5, so 62:05.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "0:00"},
      {0.999, "0:00"},
      {9.5, "0:09"},
      {59.99, "0:59"},
      {60, "1:00"},
      {65.7, "1:05"},
      {119.999, "1:59"},
      {600, "10:00"},
      {3599.99, "59:59"},
      {3600, "60:00"},
      {3725, "62:05"},
      {6039, "100:39"},
      {-0.5, "0:00"},
      {-61, "0:00"},
      {std::nan(""), "0:00"},
      {-std::numeric_limits<double>::quiet_NaN(), "0:00"},
      {std::numeric_limits<double>::infinity(), "0:00"},
      {-std::numeric_limits<double>::infinity(), "0:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(puzzle::playTimeText(c.seconds), c.text) << c.seconds;
}

TEST(PlayTime, AnotherSecondShowsOnlyWhenTheTextWouldChange) {
  const struct {
    double before, after;
    bool changes;
  } cases[] = {
      {0, 0.99, false},          {0.99, 1.0, true}, {59.5, 60.1, true},
      {12.2, 12.2, false},       {-1, 0.5, false},  // both read 0:00
      {std::nan(""), 1.5, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(puzzle::showsAnotherSecond(c.before, c.after), c.changes) << c.before << " to " << c.after;
    // Ties the answer to the text itself, so the two functions cannot drift apart.
    EXPECT_EQ(puzzle::showsAnotherSecond(c.before, c.after),
              puzzle::playTimeText(c.before) != puzzle::playTimeText(c.after));
  }
}

TEST(PlayTime, TheNextChangeComesAtTheNextWholeSecond) {
  EXPECT_DOUBLE_EQ(puzzle::untilNextSecond(0), 1);
  EXPECT_DOUBLE_EQ(puzzle::untilNextSecond(12.25), 0.75);
  // A negative time counts as 0, with a full second to go.
  EXPECT_DOUBLE_EQ(puzzle::untilNextSecond(-1), 1);
}

}  // namespace
