/*
 * Pins down small value helpers whose edge cases other code can lean on: number formatting, seeded
 * random draws, clamped addition and cutting pictures. The random tests use fixed seeds, so their
 * outcome is the same on each run, and one of them ties the draws to the raw output of mt19937.
 * The others work at the limits: empty and reversed ranges, the ends of int, and a cut that
 * reaches past its source.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "platform/Log.h"
#include "platform/Media.h"
#include "platform/Random.h"
#include "platform/SaturatingMath.h"

namespace {

TEST(FormatFloat, WritesTheShortestTextThatReadsBack) {
  // The float nearest 0.1 is really about 0.1000000015, but "0.1" already reads back to the same
  // float, so no more digits are written. 1080 / 1920 is exactly 0.5625.
  const std::pair<float, const char*> cases[] = {
      {0.5625f, "0.5625"}, {42.5f, "42.5"}, {300.0f, "300"}, {0.0f, "0"}, {42500.0f, "42500"}, {0.1f, "0.1"},
      {1080.0f / 1920.0f, "0.5625"}, {-3.25f, "-3.25"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(platform::formatFloat(value), text) << value;
  EXPECT_EQ(platform::formatBool(true), "True");
  EXPECT_EQ(platform::formatBool(false), "False");
}

TEST(Random, IntegerDrawNeverReachesItsMaximum) {
  platform::Random random(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.range(0, 4));
  // Comparing the whole set checks both sides: 4 never came up, and none of the four allowed
  // values was left out.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.range(7, 8), 7);
  EXPECT_EQ(random.range(5, 5), 5) << "an empty range gives its minimum";
  EXPECT_EQ(random.range(5, 2), 5);
  // The span is 4294967295, which overflows an int if the two ends are subtracted as they are.
  const int wide = random.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatDrawStaysWithinBothEnds) {
  platform::Random random(7);
  for (int i = 0; i < 5000; ++i) {
    // Unlike the integer draw, this one may return its upper end.
    const float f = random.range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameDraws) {
  platform::Random a(123), b(123);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(Random, ASeedDrawsTheSameOnEveryStandardLibrary) {
  // mt19937's 10000th value is fixed by the C++ standard; the draws built on
  // it must not depend on the library's distributions either.
  std::mt19937 reference(5489u);
  // Skips 9999 values, so that the next call gives the 10000th.
  reference.discard(9999);
  EXPECT_EQ(reference(), 4123659995u);
  platform::Random random(5489u);
  std::vector<int> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(random.range(0, 10));
  // 3499211612, 581869302, 3890346734, 3586334585, 545404204, 4161255391 mod 10.
  EXPECT_EQ(draws, (std::vector<int>{2, 2, 4, 5, 4, 1}));
}

TEST(SaturatingAdd, StaysInRange) {
  constexpr auto max = std::numeric_limits<std::int32_t>::max();
  constexpr auto min = std::numeric_limits<std::int32_t>::min();
  // Being a static_assert, this also requires the function to work at compile time.
  static_assert(platform::saturatingAdd(4, 1) == 5);
  EXPECT_EQ(platform::saturatingAdd(max, 1), max);
  EXPECT_EQ(platform::saturatingAdd(max, max), max);
  EXPECT_EQ(platform::saturatingAdd(min, -1), min);
  EXPECT_EQ(platform::saturatingAdd(-5, 3), -2);
}

TEST(CutPicture, TakesARectangleCountedFromTheBottomAndClipsIt) {
  const platform::Picture source = platform::Picture::whole("puzzle1", 1000, 900);
  const platform::Picture piece = platform::cutPicture(source, {333, 600, 333, 300});
  EXPECT_EQ(piece.name, "puzzle1");
  EXPECT_EQ(piece.region, (platform::PixelRect{333, 600, 333, 300}));
  EXPECT_TRUE(piece.isCut());
  EXPECT_FALSE(source.isCut());
  // The second cut is counted from the piece's own corner: 333 + 300 = 633 and 600 + 250 = 850.
  // The piece ends at 666 and 900, so 33 of the 100 columns and 50 of the 100 rows are left.
  const platform::Picture inner = platform::cutPicture(piece, {300, 250, 100, 100});
  EXPECT_EQ(inner.region, (platform::PixelRect{633, 850, 33, 50})) << "clipped to the piece it was cut from";
  EXPECT_FALSE(platform::cutPicture(platform::Picture{}, {0, 0, 1, 1}).valid());
}

}  // namespace
