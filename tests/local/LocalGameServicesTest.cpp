/*
 * Checks the local game services from two sides: time and date formatting and the achievement
 * rules are called directly, while sign-in and the two profile views run inside a TestHost that
 * has loaded "Test". profile() sets up the options of those hosts, with scores kept in a file or
 * only in memory. The tests follow one order: submit scores or store a language, ask for a view,
 * run host.frame(), then look at the elements on the screen. The language has to be stored before
 * a view is asked for, because an open view keeps the words it started with.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "BlankScreen.h"
#include "CaseNames.h"
#include "TempDir.h"
#include "app/AllGames.h"
#include "platform/local/SqlitePrefs.h"
#include "platform/local/ProfileViews.h"

namespace {

using platform::local::Achievement;
using platform::local::achievementsFor;
using platform::PlayerRecords;
using testing_support::HostOptions;
using testing_support::TempDir;
using testing_support::TestHost;

// Without a path, scoresFile stays empty and the host keeps its scores in memory only; views still
// work then, but signing in reports failure.
HostOptions profile(std::filesystem::path scores = {}) {
  HostOptions options = testing_support::withBlankScreen();
  options.localServices = true;
  options.scoresFile = std::move(scores);
  return options;
}

TEST(FormatMilliseconds, AsTheClockShowsIt) {
  // Minutes are not carried into hours: 3725000 ms is 3725 s, which is 62 minutes and 5 seconds.
  // Milliseconds are kept and not rounded, so 999 stays below one second.
  const std::pair<std::int64_t, const char*> cases[] = {
      {42500, "00:42.500"}, {67250, "01:07.250"}, {3725000, "62:05.000"}, {0, "00:00.000"}, {999, "00:00.999"}};
  for (const auto& [ms, text] : cases) EXPECT_EQ(platform::local::formatMilliseconds(ms), text);
}

TEST(ShownDate, InLocalTimeOrADashWhenNoCalendarReachesIt) {
  // shownDate works in local time, so the zone is pinned to make the expected days the same on
  // every machine; second 0 would already be 1969-12-31 west of Greenwich. tzset() makes the C
  // library take up the new value.
  setenv("TZ", "UTC", 1);
  tzset();
  // The pairs sit on the edges: -86400 is exactly one day before the epoch, and 253402300799 is
  // the last second of year 9999, the last one that still gives a date.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "1970-01-01"},
      {1798000000, "2026-12-23"},
      {-86400, "1969-12-31"},
      {253402300799, "9999-12-31"},
      {253402300800, "-"},                                  // year 10000 does not fit the column
      {31556926LL * 1000000000LL, "-"},                     // a thousand million years on
      {std::numeric_limits<std::int64_t>::max(), "-"},      // past what the calendar can count
      {std::numeric_limits<std::int64_t>::min(), "-"},
  };
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(platform::local::shownDate(seconds), shown) << seconds;
}

TEST(Achievements, FollowTheScoresAndRecords) {
  // These are the game's own rules, so a change to a threshold or to their order there has to be
  // matched by the lists expected here.
  const std::vector<platform::AchievementInfo> rules = app::allGames().achievements;
  platform::Log log;
  const auto prefs = platform::local::SqlitePrefs::inMemory(log);
  // Collects the earned ids in the order achievementsFor returns them, so the comparisons below
  // check order as well as content. prefs is read anew at each call, which lets a value stored
  // between two calls count.
  const auto earned = [&](const PlayerRecords& records) {
    std::vector<std::string> ids;
    for (const Achievement& a : achievementsFor(rules, records, *prefs)) {
      if (a.earned) ids.emplace_back(a.id);
    }
    return ids;
  };
  EXPECT_TRUE(earned({}).empty());
  PlayerRecords quickEasy;
  // One millisecond under the 30 s limit. A best time on Easy earns ach_firstpairs whatever its
  // length, so that id stays when the time rises to 30000 and only ach_speedrunner goes.
  quickEasy.best["Easy"] = 29999;
  EXPECT_EQ(earned(quickEasy), (std::vector<std::string>{"ach_firstpairs", "ach_speedrunner"}));
  quickEasy.best["Easy"] = 30000;
  EXPECT_EQ(earned(quickEasy), (std::vector<std::string>{"ach_firstpairs"})) << "under 30 s, not at it";
  PlayerRecords ladder;
  // The three ids expected below draw on different inputs: results of one board, the total of all
  // results, and a stored preference. No best time is set, so the two Easy achievements stay out.
  ladder.results["Extra"] = 5;
  prefs->setInt("scorearcade", 500);
  ladder.allResults = 25;
  EXPECT_EQ(earned(ladder), (std::vector<std::string>{"ach_ladderclimber", "ach_highscorer", "ach_dedicated"}));
  // The list holds every rule, earned or not; callers must look at the earned flag.
  EXPECT_EQ(achievementsFor(rules, {}, *prefs).size(), 8u);
}

TEST(LocalProfile, SignsInWhenItsScoresAreKeptOnDisk) {
  TempDir dir;
  // dir is declared before the host and so destroyed after it: the host lets go of the scores file
  // before the folder object ends.
  TestHost host(profile(dir / "scores.db"));
  host.load("Test");
  std::optional<bool> result;
  host.localGames().signIn([&](bool success) { result = success; });
  // This asks whether the optional is still empty, not whether it holds false; a callback that ran
  // early with either value would fail here.
  EXPECT_FALSE(result) << "never inside the call";
  host.frame();
  EXPECT_EQ(result, true);
  EXPECT_TRUE(host.localGames().signedIn());
}

TEST(LocalProfile, SignInFailsWhenTheScoresCanOnlyBeKeptInMemory) {
  TestHost host(profile());
  host.load("Test");
  std::optional<bool> result;
  host.localGames().signIn([&](bool success) { result = success; });
  host.frame();
  // An empty optional does not equal false, so this passes only if the callback ran and reported
  // failure.
  EXPECT_EQ(result, false);
  EXPECT_FALSE(host.localGames().signedIn());
}

// Opens the views on a host whose scores live in memory. Sign-in would fail on such a host, yet
// the views must list what was submitted during the run.
class ProfileViews : public ::testing::Test {
 protected:
  ProfileViews() : host(profile()) { host.load("Test"); }
  platform::GameServices& games() { return host.localGames(); }
  // Reads one named cell from each listed row, top to bottom. Rows that are not on the screen are
  // skipped, so the size of the result is the number of rows shown.
  std::vector<std::string> column(const std::string& name) {
    std::vector<std::string> texts;
    for (int row = 0; row < platform::local::kListedResults; ++row) {
      const platform::Element line = host.find("Row" + std::to_string(row));
      if (line) texts.push_back(line.findChild(name).text());
    }
    return texts;
  }
  TestHost host;
};

TEST_F(ProfileViews, LeaderboardsListTheBestTenTimesLowestFirst) {
  // Submits 60000 down to 49000. With 42500 added, thirteen Easy times compete for ten rows: 42500
  // comes first, then 49000 to 57000, and the three slowest drop out. The Medium time of 1 ms
  // would head the list if boards were mixed.
  for (int i = 0; i < 12; ++i) games().submitScore("Easy", 60000 - i * 1000);
  games().submitScore("Easy", 42500);
  games().submitScore("Medium", 1);
  games().showLeaderboards();
  host.frame();
  ASSERT_TRUE(host.engine().tree().modalOpen());
  const auto times = column("value");
  // An assertion that ends the test, because front() and back() on an empty vector are undefined.
  ASSERT_EQ(times.size(), 10u);
  EXPECT_EQ(times.front(), "00:42.500");
  EXPECT_EQ(times[1], "00:49.000");
  EXPECT_EQ(times.back(), "00:57.000");
  EXPECT_EQ(column("rank").front(), "1.");
  EXPECT_EQ(host.text("valueHeading"), "Time");
}

TEST_F(ProfileViews, ExtraTabListsScoresHighestFirst) {
  // Submitted in an order that is neither rising nor falling, so that plain insertion order, or
  // its reverse, cannot pass for sorting.
  for (int score : {27, 310, 115}) games().submitScore("Extra", score);
  games().showLeaderboards();
  host.frame();
  host.tap("Tab4");
  EXPECT_EQ(column("value"), (std::vector<std::string>{"310", "115", "27"}));
  EXPECT_EQ(host.text("valueHeading"), "Score");
  EXPECT_FALSE(host.visible("emptyNote"));
  // Nothing was submitted for this tab's board, so the rows of the previous tab must go and the
  // note must take their place.
  host.tap("Tab2");
  EXPECT_TRUE(column("value").empty());
  EXPECT_TRUE(host.visible("emptyNote"));
}

TEST_F(ProfileViews, ViewsCloseWithTheirButtonAndTheBackKey) {
  games().showLeaderboards();
  host.frame();
  games().showAchievements();  // one view at a time
  host.frame();
  // The second request is dropped, not queued: after the leaderboards close, the next frame leaves
  // no modal open.
  EXPECT_FALSE(host.visible("AchievementsView"));
  host.tap("ProfileClose");
  host.frame();
  EXPECT_FALSE(host.engine().tree().modalOpen());

  games().showAchievements();
  host.frame();
  EXPECT_TRUE(host.visible("AchievementsView"));
  EXPECT_FALSE(host.engine().input().backPressed());
  host.pressBack();
  host.frame();
  EXPECT_FALSE(host.engine().tree().modalOpen());
}

TEST_F(ProfileViews, AchievementsShowWhatIsEarned) {
  // 25000 ms is a win on Easy and also under 30 s, hence two earned out of eight.
  games().submitScore("Easy", 25000);
  games().showAchievements();
  host.frame();
  EXPECT_EQ(host.text("progress"), "2 of 8 earned");
  EXPECT_EQ(host.find("ach_speedrunner").findChild("state").text(), "✓ Earned");
  EXPECT_EQ(host.find("ach_grandmaster").findChild("state").text(), "Locked");
  EXPECT_LT(host.find("ach_grandmaster").findChild("badge").imageColor().a, 1.0f) << "locked badges are greyed";
}

// The views speak the language stored when they open ------------------------------

// What one language's profile says, with one easy game won.
struct ProfileWords {
  const char* name;  // the stored code
  const char* leaderboards;
  const char* easyTab;
  const char* time;
  const char* score;
  const char* noResults;
  const char* achievements;
  const char* progress;
  const char* firstPairs;
  const char* firstPairsDescription;
  const char* earned;
  const char* locked;
};

// Values are matched to the members of ProfileWords by position, so a member added in the middle
// shifts every set of words. Progress is 1 of 8 because the fixture's 40000 ms win is too slow for
// ach_speedrunner.
constexpr ProfileWords kEnglishProfile{"en", "Leaderboards", "Easy", "Time", "Score",
                                       "No results yet.\nWin a game to appear here.", "Achievements", "1 of 8 earned",
                                       "First Pairs", "Win an easy game", "✓ Earned", "Locked"};

// Changes only the code that gets stored; the expected words stay English.
ProfileWords englishProfileFor(const char* code) {
  ProfileWords words = kEnglishProfile;
  words.name = code;
  return words;
}

// Runs each view test once per set of words. The language is stored and one Easy win submitted
// before any view opens.
class ProfileInTheStoredLanguage : public ::testing::TestWithParam<ProfileWords> {
 protected:
  ProfileInTheStoredLanguage() : host(profile()) {
    host.load("Test");
    host.prefs().setString("idioma", GetParam().name);
    host.localGames().submitScore("Easy", 40000);
  }
  TestHost host;
};

TEST_P(ProfileInTheStoredLanguage, Leaderboards) {
  host.localGames().showLeaderboards();
  host.frame();
  EXPECT_EQ(host.find("LeaderboardsView").findChild("title").text(), GetParam().leaderboards);
  EXPECT_EQ(host.find("Tab0").findText().text(), GetParam().easyTab);
  EXPECT_EQ(host.text("valueHeading"), GetParam().time);
  // Only Easy has a result in this fixture, so one tap shows both the score heading and the note
  // for an empty board.
  host.tap("Tab4");
  EXPECT_EQ(host.text("valueHeading"), GetParam().score);
  EXPECT_EQ(host.text("emptyNote"), GetParam().noResults);
}

TEST_P(ProfileInTheStoredLanguage, Achievements) {
  host.localGames().showAchievements();
  host.frame();
  EXPECT_EQ(host.find("AchievementsView").findChild("title").text(), GetParam().achievements);
  EXPECT_EQ(host.text("progress"), GetParam().progress);
  const platform::Element first = host.find("ach_firstpairs");
  EXPECT_EQ(first.findChild("title").text(), GetParam().firstPairs);
  EXPECT_EQ(first.findChild("description").text(), GetParam().firstPairsDescription);
  EXPECT_EQ(first.findChild("state").text(), GetParam().earned);
  EXPECT_EQ(host.find("ach_dedicated").findChild("state").text(), GetParam().locked);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ProfileInTheStoredLanguage,
    ::testing::Values(
        ProfileWords{"es", "Clasificaciones", "Fácil", "Tiempo", "Puntos",
                     "Aún no hay resultados.\nGana una partida para aparecer aquí.", "Logros", "1 de 8 logrados",
                     "Primeras parejas", "Gana una partida fácil", "✓ Logrado", "Bloqueado"},
        ProfileWords{"de", "Bestenlisten", "Leicht", "Zeit", "Punkte",
                     "Noch keine Ergebnisse.\nGewinne ein Spiel, um hier zu erscheinen.", "Erfolge",
                     "1 von 8 erreicht", "Erste Paare", "Gewinne ein leichtes Spiel", "✓ Erreicht", "Gesperrt"},
        ProfileWords{"pt", "Classificações", "Fácil", "Tempo", "Pontos",
                     "Ainda sem resultados.\nVença uma partida para aparecer aqui.", "Conquistas", "1 de 8 obtidas",
                     "Primeiros pares", "Vença uma partida fácil", "✓ Obtida", "Bloqueada"},
        kEnglishProfile,
        // The screens' rule: any other code, the empty one too, reads English.
        englishProfileFor("ja"), englishProfileFor("")),
    testing_support::ByName{});

// Each view reads the language as it opens: a change in between shows in the next one.
TEST(ProfileLanguage, IsReadAfreshForEachView) {
  TestHost host(profile());
  host.load("Test");
  host.prefs().setString("idioma", "fr");
  host.localGames().showAchievements();
  host.frame();
  EXPECT_EQ(host.find("AchievementsView").findChild("title").text(), "Succès");
  // The first view must be closed before the next is asked for, since a request made while one is
  // open is ignored.
  host.pressBack();
  host.frame();
  host.prefs().setString("idioma", "it");
  host.localGames().showAchievements();
  host.frame();
  EXPECT_EQ(host.find("AchievementsView").findChild("title").text(), "Obiettivi");
}

}  // namespace
