#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Prefs.h"
#include "platform/Screens.h"
#include "platform/ServiceTexts.h"
#include "platform/Wording.h"

namespace platform {

// How a leaderboard ranks its results and shows them: times in
// milliseconds are best when lowest, points when highest.
enum class ScoreKind { Milliseconds, Points };

struct LeaderboardInfo {
  std::string name;  // as the game submits to it
  Wording title;     // as a leaderboards view labels it
  ScoreKind kind = ScoreKind::Points;
};

// What the player's profile holds, for deciding achievements.
struct PlayerRecords {
  std::map<std::string, std::int64_t, std::less<>> best;     // per leaderboard with results
  std::map<std::string, std::int64_t, std::less<>> results;  // how many, per leaderboard
  std::int64_t allResults = 0;

  std::optional<std::int64_t> bestOf(std::string_view leaderboard) const {
    const auto it = best.find(leaderboard);
    return it == best.end() ? std::nullopt : std::optional(it->second);
  }
  std::int64_t resultsOf(std::string_view leaderboard) const {
    const auto it = results.find(leaderboard);
    return it == results.end() ? 0 : it->second;
  }
};

struct AchievementInfo {
  std::string id;  // also the badge picture
  Wording title;
  Wording description;
  std::function<bool(const PlayerRecords& records, Prefs& prefs)> earned;
};

// A command a game offers on the program's command line, for tests and
// comparisons: `zelquor <option> <arguments>...`. Returns the exit status.
struct CommandLineTool {
  std::string option;  // such as "--sudoku-generate"
  std::string usage;   // its arguments, for the program's usage text
  std::function<int(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)> run;
};

// What the games bring to the whole program: every screen by name, and the
// facts that the outside services need, in the order the games declared them.
struct GameCatalogue {
  ScreenRegistry screens;
  std::vector<LeaderboardInfo> leaderboards;
  std::vector<AchievementInfo> achievements;
  // The games that the house adverts show, in turn.
  std::vector<HouseAdvert> houseAdverts;
  // What the services' own views say, and the language the screens show.
  AdvertTexts advertTexts;
  ProfileTexts profileTexts;
  ShownLanguage shownLanguage;
  std::vector<CommandLineTool> tools;
};

}  // namespace platform
