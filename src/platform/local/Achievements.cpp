#include "platform/local/Achievements.h"

#include <algorithm>
#include <array>

namespace platform::local {

namespace {

struct Rule {
  std::string_view id;
  std::string_view title;
  std::string_view description;
  bool (*earned)(const ProfileRecords&);
};

constexpr std::array<Rule, 8> kRules{{
    {"ach_firstpairs", "First Pairs", "Win an easy game", [](const ProfileRecords& r) { return r.bestEasy.has_value(); }},
    {"ach_sharpmemory", "Sharp Memory", "Win a medium game",
     [](const ProfileRecords& r) { return r.bestMedium.has_value(); }},
    {"ach_hardnut", "Tough Nut", "Win a hard game", [](const ProfileRecords& r) { return r.bestHard.has_value(); }},
    {"ach_grandmaster", "Grand Master", "Win a very hard game",
     [](const ProfileRecords& r) { return r.bestVeryHard.has_value(); }},
    {"ach_speedrunner", "Speed Runner", "Win an easy game in under 30 seconds",
     [](const ProfileRecords& r) { return r.bestEasy && *r.bestEasy < 30000; }},
    {"ach_ladderclimber", "Ladder Climber", "Win 5 levels of the extra ladder",
     [](const ProfileRecords& r) { return r.ladderLevelsWon >= 5; }},
    {"ach_highscorer", "High Scorer", "Score 500 points on the extra ladder",
     [](const ProfileRecords& r) { return std::max<std::int64_t>(r.bestExtra.value_or(0), r.ladderRecord) >= 500; }},
    {"ach_dedicated", "Dedicated", "Win 25 games", [](const ProfileRecords& r) { return r.gamesWon >= 25; }},
}};

}  // namespace

std::vector<Achievement> achievementsFor(const ProfileRecords& records) {
  std::vector<Achievement> result;
  for (const Rule& rule : kRules) result.push_back({rule.id, rule.title, rule.description, rule.earned(records)});
  return result;
}

}  // namespace platform::local
