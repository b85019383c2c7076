#pragma once

#include <string>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/ServiceTexts.h"
#include "platform/local/Achievements.h"
#include "platform/local/LocalLeaderboards.h"

namespace platform::local {

inline constexpr int kListedResults = 10;

// A time in milliseconds as the clock shows it: mm:ss.mmm.
std::string formatMilliseconds(std::int64_t milliseconds);
// A result's date in local time as YYYY-MM-DD; "-" for a moment that has no
// such date (a stored value out of any calendar's reach).
std::string shownDate(std::int64_t secondsSinceEpoch);

// Lists the best ten of one leaderboard at a time; a tab per leaderboard, in
// the order the games declared them.
class LeaderboardsView : public BehaviourOf<LeaderboardsView> {
 public:
  // The value column's heading for times and for points.
  LeaderboardsView(LocalLeaderboards* boards, std::string timeHeading, std::string scoreHeading)
      : boards_(boards), timeHeading_(std::move(timeHeading)), scoreHeading_(std::move(scoreHeading)) {}
  void start() override { showTab(0); }
  void update() override;
  void showTab(int tab);
  void close() { element().destroy(); }

 private:
  LocalLeaderboards* boards_;
  std::string timeHeading_;
  std::string scoreHeading_;
};

// The achievements, earned or locked. Closes like the leaderboards.
class AchievementsView : public BehaviourOf<AchievementsView> {
 public:
  void update() override;
  void close() { element().destroy(); }
};

// The views, speaking the language given.
Element buildLeaderboards(Element overlay, Engine& engine, LocalLeaderboards* boards, const ProfileTexts& texts,
                          std::string_view language);
Element buildAchievements(Element overlay, Engine& engine, const std::vector<Achievement>& achievements,
                          const ProfileTexts& texts, std::string_view language);

}  // namespace platform::local
