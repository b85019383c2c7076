#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace memory {

// Best times of the fixed difficulties. A stored best of 0 or below means
// none yet, so any time is the first; after that only a strictly shorter
// time counts.
enum class TimeRecord { none, first, better };
TimeRecord timeRecord(float bestSeconds, float seconds);
// How the log introduces a record; empty for none.
std::string_view recordLogPrefix(TimeRecord record);

// The extra ladder's running score. Stored scores may be anything, so every
// sum saturates at the 32-bit limits instead of wrapping.
inline constexpr std::int32_t kPointsPerPair = 5;
std::int32_t scoreAfterPair(std::int32_t score);
// A won level adds the whole seconds left, rounded down.
std::int32_t scoreAtLevelEnd(std::int32_t score, float secondsLeft);
// No stored best above 0 means any score is a record; an equal one is not.
bool isLadderRecord(std::int32_t bestScore, std::int32_t score);

// The ladder's shown level number (index + 1) modulo 2, with the sign of the
// dividend. An interstitial may follow every fixed-difficulty win, but only
// even shown levels of the ladder.
int shownLevelParity(int levelIndex);
bool interstitialMayFollow(bool ladder, int parity);

// Leaderboards: one per fixed difficulty 1 to 4, in that order, and the ladder's.
inline constexpr std::array<std::string_view, 4> kFixedLeaderboards{"Easy", "Medium", "Hard", "VeryHard"};
inline constexpr std::string_view kLadderLeaderboard = "Extra";
// Empty for a difficulty outside 1 to 4: such a result is not submitted.
std::string_view fixedLeaderboard(int nivel);

// A fixed difficulty submits its time in milliseconds: seconds × 1000 in
// single precision, then truncated toward zero.
float millisecondsOf(float seconds);
std::int64_t submittedMilliseconds(float milliseconds);

}  // namespace memory
