/*
 * Lists the memory game's achievements, each with a test over the player's records and stored
 * prefs. The tests keep no state of their own: each call works its answer out from what it is
 * passed.
 */
#include "memory/Achievements.h"

#include <algorithm>

#include "memory/Results.h"
#include "shell/Keys.h"

namespace memory {

namespace {

using platform::PlayerRecords;
using platform::Prefs;

// Any best result counts as a win, whatever its value.
bool won(const PlayerRecords& records, std::string_view leaderboard) { return records.bestOf(leaderboard).has_value(); }

}  // namespace

std::vector<platform::AchievementInfo> achievements() {
  // The tests below copy these views, not the text behind them, so that text must outlive the
  // returned list.
  const std::string_view easy = fixedLeaderboard(1);
  const std::string_view medium = fixedLeaderboard(2);
  const std::string_view hard = fixedLeaderboard(3);
  const std::string_view veryHard = fixedLeaderboard(4);
  // Speed Runner compares milliseconds strictly: 29999 earns it and 30000 does not. A player with
  // no result gets the default of 30000 and so fails too.
  return {
      {"ach_firstpairs", "First Pairs", "Win an easy game",
       [easy](const PlayerRecords& r, Prefs&) { return won(r, easy); }},
      {"ach_sharpmemory", "Sharp Memory", "Win a medium game",
       [medium](const PlayerRecords& r, Prefs&) { return won(r, medium); }},
      {"ach_hardnut", "Tough Nut", "Win a hard game", [hard](const PlayerRecords& r, Prefs&) { return won(r, hard); }},
      {"ach_grandmaster", "Grand Master", "Win a very hard game",
       [veryHard](const PlayerRecords& r, Prefs&) { return won(r, veryHard); }},
      {"ach_speedrunner", "Speed Runner", "Win an easy game in under 30 seconds",
       [easy](const PlayerRecords& r, Prefs&) { return r.bestOf(easy).value_or(30000) < 30000; }},
      {"ach_ladderclimber", "Ladder Climber", "Win 5 levels of the extra ladder",
       [](const PlayerRecords& r, Prefs&) { return r.resultsOf(kLadderLeaderboard) >= 5; }},
      // The stored record counts too: it may predate the profile's scores.
      {"ach_highscorer", "High Scorer", "Score 500 points on the extra ladder",
       [](const PlayerRecords& r, Prefs& prefs) {
         // The larger of the two scores decides, so a stored 500 is enough even with no ladder
         // result in the records.
         const std::int64_t stored = prefs.getInt(shell::keys::scorearcade);
         return std::max(r.bestOf(kLadderLeaderboard).value_or(0), stored) >= 500;
       }},
      {"ach_dedicated", "Dedicated", "Win 25 games", [](const PlayerRecords& r, Prefs&) { return r.allResults >= 25; }},
  };
}

}  // namespace memory
