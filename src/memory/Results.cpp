/*
 * Works out results for the memory games: whether a time or score is a record, how the ladder's
 * score grows, and which board and number a fixed difficulty submits. The functions keep no state
 * between calls, so stored bests come in as arguments. Floats are brought into range before each
 * cast to an integer, because C++ leaves an out-of-range cast undefined.
 */
#include "memory/Results.h"

#include <cmath>
#include <limits>

namespace memory {

namespace {

using Int32Limits = std::numeric_limits<std::int32_t>;
using Int64Limits = std::numeric_limits<std::int64_t>;

constexpr std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  // Two 32-bit values cannot overflow a 64-bit sum, so the limits can be tested afterwards:
  // 2147483645 + 5 comes back as 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > Int32Limits::max()) return Int32Limits::max();
  if (sum < Int32Limits::min()) return Int32Limits::min();
  return static_cast<std::int32_t>(sum);
}

// Seconds left may be far out of range (or not a number) after a tampered
// store or a very long pause; they saturate, NaN to the lowest.
std::int32_t wholeSeconds(float seconds) {
  const double floored = std::floor(static_cast<double>(seconds));
  // The negated test also catches NaN, which fails any ordering comparison and so never reaches
  // the cast. Ordinary values just lose their fraction downwards: 12.9 gives 12, -0.5 gives -1.
  if (!(floored > Int32Limits::min())) return Int32Limits::min();
  if (floored >= Int32Limits::max()) return Int32Limits::max();
  return static_cast<std::int32_t>(floored);
}

struct Prefix {
  TimeRecord record;
  std::string_view text;
};
constexpr std::array<Prefix, 2> kRecordPrefixes{{
    {TimeRecord::first, "Tiempo Record: "},
    {TimeRecord::better, "Nuevo Record: "},
}};

}  // namespace

TimeRecord timeRecord(float bestSeconds, float seconds) {
  // Must come first: with a stored best of 0, a time of 40 would fail the shorter-time test and
  // count as no record.
  if (bestSeconds <= 0) return TimeRecord::first;
  if (seconds < bestSeconds) return TimeRecord::better;
  return TimeRecord::none;
}

std::string_view recordLogPrefix(TimeRecord record) {
  for (const Prefix& prefix : kRecordPrefixes) {
    if (prefix.record == record) return prefix.text;
  }
  // TimeRecord::none has no entry in the table and ends up here.
  return {};
}

std::int32_t scoreAfterPair(std::int32_t score) { return saturatingAdd(score, kPointsPerPair); }

std::int32_t scoreAtLevelEnd(std::int32_t score, float secondsLeft) {
  return saturatingAdd(score, wholeSeconds(secondsLeft));
}

bool isLadderRecord(std::int32_t bestScore, std::int32_t score) { return bestScore < 1 || score > bestScore; }

// Index 0 is shown as level 1 and gives 1, index 1 gives 0, and a stored index of -4 gives -1.
int shownLevelParity(int levelIndex) { return saturatingAdd(levelIndex, 1) % 2; }

bool interstitialMayFollow(bool ladder, int parity) { return !ladder || parity == 0; }

std::string_view fixedLeaderboard(int nivel) {
  if (nivel < 1 || nivel > static_cast<int>(kFixedLeaderboards.size())) return {};
  return kFixedLeaderboards[static_cast<std::size_t>(nivel - 1)];
}

float millisecondsOf(float seconds) { return seconds * 1000; }

// Beyond the 64-bit range the count saturates rather than being undefined.
std::int64_t submittedMilliseconds(float milliseconds) {
  const double truncated = std::trunc(static_cast<double>(milliseconds));
  if (std::isnan(truncated)) return 0;
  // 2^63 is exact as a double but one more than the largest 64-bit integer, hence >= here; -2^63
  // itself still fits, hence the strict < below.
  if (truncated >= 0x1p63) return Int64Limits::max();
  if (truncated < -0x1p63) return Int64Limits::min();
  return static_cast<std::int64_t>(truncated);
}

}  // namespace memory
