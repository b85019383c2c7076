// A puzzle registered as the build registers every game: its shortcut shows
// on the main menu, and its leaderboard and achievement join the profile.
#include <gtest/gtest.h>

#include "StandInScreens.h"
#include "TestHost.h"
#include "standin/Registration.h"
#include "standin/StandInPuzzle.h"

namespace {

using testing_support::HostOptions;
using testing_support::TestHost;

HostOptions withStandInGame() {
  HostOptions options;
  // In a build of the memory game and this puzzle alone.
  options.games = {[](platform::GameCatalogue& catalogue) {
    testing_support::removePuzzleScreens(catalogue.screens);
    standin::registerGame(catalogue);
  }};
  options.localServices = true;
  return options;
}

TEST(DeclaredGame, ItsShortcutOpensItFromTheMainMenuAndTheBackKeyReturns) {
  TestHost host(withStandInGame());
  host.boot();
  ASSERT_EQ(host.screen(), "Inicio");
  EXPECT_TRUE(host.visible("botonSudoku"));
  EXPECT_FALSE(host.visible("botonSliding")) << "only the declared game's shortcut";
  host.tap("botonSudoku");
  host.frame();
  EXPECT_EQ(host.screen(), "Sudoku");
  EXPECT_EQ(host.text("standInTitle"), "Stand-in puzzle");
  host.pressBack();
  host.frame();
  EXPECT_EQ(host.screen(), "Inicio");
}

TEST(DeclaredGame, ItsResultsReachItsOwnLeaderboardAndAchievement) {
  TestHost host(withStandInGame());
  host.boot();
  host.tap("botonSudoku");
  host.frame();
  host.tap("botonWin");
  EXPECT_EQ(host.localGames().leaderboards().best(standin::kLeaderboard, 1).front().value, standin::kWinningScore);

  host.localGames().showLeaderboards();
  host.frame();
  EXPECT_EQ(host.find("Tab5").findText().text(), "Stand-in") << "after the memory game's five";
  host.tap("Tab5");
  EXPECT_EQ(host.text("value"), "42") << "points, not a time";
  host.tap("ProfileClose");
  host.frame();

  host.localGames().showAchievements();
  host.frame();
  EXPECT_EQ(host.find("ach_standin").findChild("state").text(), "✓ Earned");
  EXPECT_EQ(host.text("progress"), "1 of 9 earned");
  // One more row than the card was drawn for: the rows shrink to stay on it.
  const platform::Rect card = host.find("card").worldRect();
  const platform::Rect last = host.find("ach_standin").worldRect();
  const platform::Rect progress = host.find("progress").worldRect();
  EXPECT_GE(last.y, card.y);
  EXPECT_LE(host.find("ach_firstpairs").worldRect().y + host.find("ach_firstpairs").worldRect().height, progress.y);
}

TEST(DeclaredGame, WithoutItTheProgramKeepsItsOwnGamesOnly) {
  HostOptions options;
  options.localServices = true;
  TestHost host(options);
  host.boot();
  EXPECT_FALSE(host.localGames().leaderboards().submit(standin::kLeaderboard, 1, 0)) << "an unknown leaderboard";
  host.localGames().showAchievements();
  host.frame();
  EXPECT_FALSE(host.find("ach_standin"));
}

}  // namespace
