// How levels end: wins, records, leaderboards, adverts, the time-out and its retry.
#include <gtest/gtest.h>

#include <cmath>

#include "MemoryHarness.h"
#include "RevisingPrefs.h"
#include "platform/local/SqlitePrefs.h"

namespace {

using memory_testing::Memory;
using memory_testing::MemorySetup;
using platform::Element;

// The level is a zero-based index, so ladder(4) opens the screen that reads LEVEL 5. Both values
// are stored before the screen loads, as a ladder already under way would have left them.
MemorySetup ladder(int level, int score = 0) {
  MemorySetup setup;
  setup.ladder = true;
  setup.ints["Memory Puzzle Level"] = level;
  setup.ints["Memory Puzzle Score"] = score;
  return setup;
}

MemorySetup easy() {
  MemorySetup setup;
  setup.ints["nivel"] = 1;
  return setup;
}

// The tap has to come before dealAll: while the start panel is up, time stands still and the deal
// does not go on.
void startLadder(Memory& memory) {
  memory.open();
  memory.host().tap("botonStart");
  memory.dealAll();
}

void playAll(Memory& memory) {
  while (memory.game().pairsLeftNow() > 0) memory.matchPair();
  // One more second after the last pair, so that what follows the win has run before a test looks
  // at it.
  memory.host().advance(1);
}

// Plays a level of three pairs so that it is won with between 12 and 13 seconds left.
void winWithTwelveSecondsLeft(Memory& memory) {
  // The first level has 50 seconds, so after two pairs there is still time to wait down to 14.2.
  // The last matchPair runs 1.8 seconds, and 14.2 − 1.8 = 12.4 stays in the range even if that
  // whole wait counts.
  memory.matchPair();
  memory.matchPair();
  while (memory.game().secondsLeft() > 14.2f) memory.host().frame();
  memory.matchPair();
  // A failed ASSERT leaves only this helper; the calling test goes on and will probably fail on
  // its score too.
  ASSERT_GT(memory.game().secondsLeft(), 12);
  ASSERT_LT(memory.game().secondsLeft(), 13);
}

std::vector<std::pair<std::string, std::int64_t>>& submissions(Memory& memory) { return memory.host().games().scores; }

TEST(LadderWin, FirstLevelScoresPairsAndWholeSecondsAndSetsTheRecord) {
  Memory memory(ladder(0));
  startLadder(memory);
  winWithTwelveSecondsLeft(memory);
  auto& prefs = memory.host().prefs();
  // Three pairs at 5 points make 15, and the 12 whole seconds left add one point each.
  EXPECT_EQ(memory.game().score(), 27);
  EXPECT_EQ(memory.host().text("scoreLabel"), "Score: 27");
  EXPECT_EQ(prefs.getInt("scorearcade"), 27);
  EXPECT_EQ(prefs.getInt("levelarcade"), 1);
  // The stored level is now the index of the next level to play, 0 + 1, so loading the screen
  // again continues the ladder.
  EXPECT_EQ(prefs.getInt("Memory Puzzle Level"), 1);
  EXPECT_EQ(prefs.getInt("Memory Puzzle Score"), 27);
  EXPECT_EQ(submissions(memory), (std::vector<std::pair<std::string, std::int64_t>>{{"Extra", 27}}));
  EXPECT_TRUE(memory.host().visible("tituloRecord"));
  EXPECT_EQ(memory.host().text("txtTime"), "Level Completed!!");
  EXPECT_TRUE(memory.host().find("gameOverAnimator").flag("game over"));
  EXPECT_TRUE(memory.host().visible("newGameButton"));
  EXPECT_FALSE(memory.host().visible("botonRewardedAd"));
  EXPECT_TRUE(memory.host().logged("Nuevo Record Puntos: 27"));
  EXPECT_TRUE(memory.host().logged("Nuevo Record Level: 1"));
}

// Only a score above the stored 27 counts as a record. The stored record level also stays at 3,
// while the submission does not depend on a record.
TEST(LadderWin, EqualScoreIsNoRecordButIsStillSubmitted) {
  MemorySetup setup = ladder(0);
  setup.ints["scorearcade"] = 27;
  setup.ints["levelarcade"] = 3;
  Memory memory(setup);
  startLadder(memory);
  winWithTwelveSecondsLeft(memory);
  EXPECT_EQ(memory.game().score(), 27);
  EXPECT_EQ(memory.host().prefs().getInt("levelarcade"), 3);
  EXPECT_FALSE(memory.host().visible("tituloRecord"));
  EXPECT_EQ(submissions(memory).size(), 1u);
}

TEST(LadderWin, NextLevelButtonPlaysTheNextLevel) {
  Memory memory(ladder(0));
  startLadder(memory);
  winWithTwelveSecondsLeft(memory);
  memory.host().tap("newGameButton");
  memory.host().frame();
  EXPECT_EQ(memory.host().text("levelLabel"), "LEVEL 2");
  EXPECT_EQ(memory.host().text("scoreLabel"), "Score: 27");
}

TEST(LadderWin, LastTwoPairsLessThanASecondApartEndTheLevelOnTheFirstRemoval) {
  Memory memory(ladder(0));
  startLadder(memory);
  memory.matchPair();
  const auto [a1, a2] = memory.matching();
  memory.tap(a1);
  memory.tap(a2);
  // matching() looks only at cards that are face down, so this call cannot return the first pair,
  // although it is still on the board.
  const auto [b1, b2] = memory.matching();
  memory.tap(b1);
  memory.tap(b2);
  memory.host().advance(2);
  EXPECT_TRUE(memory.host().find("gameOverAnimator").flag("game over"));
  // The second pair's points came after the end: pairs 1 and 2 and the seconds left.
  EXPECT_EQ(memory.game().score(), 10 + static_cast<int>(std::floor(memory.game().secondsLeft())));
}

TEST(LadderInterstitial, ShownAfterAnEvenLevelAndTheEndPanelWaitsForIt) {
  // Index 1 is level 2, an even level. The win is complete here, but both the panel and the stored
  // progress hang on the advert being closed, so a lost close would leave the level unrecorded.
  Memory memory(ladder(1));
  memory.host().ads().interstitialAvailable = true;
  startLadder(memory);
  playAll(memory);
  EXPECT_TRUE(memory.host().logged("Remain: 0"));
  EXPECT_TRUE(memory.host().logged("Show Interstitial"));
  EXPECT_FALSE(memory.host().find("gameOverAnimator").flag("game over"));
  EXPECT_FALSE(memory.host().prefs().getInt("Memory Puzzle Level") == 2) << "records wait too";
  memory.host().ads().closeInterstitial();
  memory.host().frame();
  EXPECT_TRUE(memory.host().find("gameOverAnimator").flag("game over"));
  EXPECT_EQ(memory.host().prefs().getInt("Memory Puzzle Level"), 2);
}

TEST(LadderInterstitial, NeverAfterAnOddLevel) {
  // Index 2 is level 3. An advert is ready, so only the level number can keep it from being shown.
  Memory memory(ladder(2));
  memory.host().ads().interstitialAvailable = true;
  startLadder(memory);
  playAll(memory);
  const auto& calls = memory.host().ads().calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "showInterstitial"), 0);
  EXPECT_TRUE(memory.host().find("gameOverAnimator").flag("game over"));
}

TEST(FixedInterstitial, ShownWheneverOneIsReadyElseTheEndPanelComesAtOnce) {
  // Each round builds its own screen and store, so the first win leaves no record or advert behind
  // for the second.
  for (bool ready : {true, false}) {
    Memory memory(easy());
    memory.host().ads().interstitialAvailable = ready;
    memory.open();
    memory.dealAll();
    playAll(memory);
    const auto& calls = memory.host().ads().calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showInterstitial"), ready ? 1 : 0);
    EXPECT_EQ(memory.host().find("gameOverAnimator").flag("game over"), !ready);
  }
}

// With frames of 1/16 s every sum of frame times is exact: the win lands on
// 42.5 s when the last card is let go 664 frames after the first.
void winEasyInFortyTwoAndAHalf(Memory& memory) {
  memory.open();
  memory.dealAll();
  auto& host = memory.host();
  const auto [first, firstMate] = memory.matching();
  memory.tap(first);
  // Read straight after the tap, so this is the frame in which the first card was let go, from
  // which the 664 frames are counted.
  const auto firstRelease = host.engine().time().frameCount();
  memory.tap(firstMate);
  // The first pair is tapped by hand instead of through matchPair, which would hide the frame of
  // the first release. This wait lets the pair leave the board.
  host.advance(1.5);
  while (memory.cards().size() > 2) memory.matchPair();
  const auto [last, lastMate] = memory.matching();
  // The last pair is held open: its first card is turned now, and the loop waits until frame 662
  // because the tap on its partner takes the remaining two. Then 664 / 16 = 41.5 seconds, and the
  // second the last removal takes makes 42.5.
  memory.tap(last);
  while (host.engine().time().frameCount() < firstRelease + 662) host.frame();
  memory.tap(lastMate);
  host.advance(2);
}

// Tests that compare with exactly 42.5 need this step; with easy() alone the frame times would
// follow the default step.
MemorySetup easyInSixteenths() {
  MemorySetup setup = easy();
  setup.step = 1.0 / 16;
  return setup;
}

TEST(FixedWin, FirstEasyGameSetsTheBestTimeAndSubmitsMilliseconds) {
  Memory memory(easyInSixteenths());
  winEasyInFortyTwoAndAHalf(memory);
  auto& prefs = memory.host().prefs();
  // The record is kept twice, as a number and as the text shown, and the digit in both keys is the
  // difficulty. The leaderboard gets whole milliseconds: 42.5 × 1000.
  EXPECT_EQ(prefs.getFloat("time1"), 42.5f);
  EXPECT_EQ(prefs.getString("txttime1"), "00:42.500");
  EXPECT_EQ(memory.host().text("txtTime"), "00:42.500");
  EXPECT_EQ(submissions(memory), (std::vector<std::pair<std::string, std::int64_t>>{{"Easy", 42500}}));
  EXPECT_TRUE(memory.host().visible("tituloRecord"));
  for (const char* line : {"Tiempo Record: 42.5", "Tiempo Record: 00:42.500", "TIME: 42500", "TIME LONG: 42500"}) {
    EXPECT_TRUE(memory.host().logged(line)) << line;
  }
}

using testing_support::RevisingPrefs;

TEST(FixedWin, ARecordThatAnotherCopyBeatMeanwhileIsNoLongerAnnounced) {
  platform::Log storeLog;
  auto store = std::make_shared<RevisingPrefs>(platform::local::SqlitePrefs::inMemory(storeLog));
  MemorySetup setup = easyInSixteenths();
  // The test keeps its own share of the store it hands to the host, so it can revise the store
  // while the game is using it.
  setup.prefs = store;
  Memory memory(setup);
  winEasyInFortyTwoAndAHalf(memory);
  ASSERT_TRUE(memory.host().visible("tituloRecord"));
  store->revise({});
  memory.host().frame();
  EXPECT_FALSE(memory.host().visible("tituloRecord"));
  EXPECT_TRUE(memory.host().logged("Another copy of the game holds a better record; this result is not one"));
}

TEST(FixedWin, EqualTimeIsNoRecord) {
  MemorySetup setup = easyInSixteenths();
  // The stored time equals the coming result to the last bit, which tells a strict comparison from
  // one that accepts equal times.
  setup.floats["time1"] = 42.5f;
  setup.strings["txttime1"] = "00:42.500";
  Memory memory(setup);
  winEasyInFortyTwoAndAHalf(memory);
  EXPECT_FALSE(memory.host().visible("tituloRecord"));
  EXPECT_FALSE(memory.host().logged("Nuevo Record: 42.5"));
  EXPECT_EQ(submissions(memory).size(), 1u) << "every win is submitted";
  EXPECT_TRUE(memory.host().logged("Record: 42.5"));
}

TEST(FixedWin, BetterTimeReplacesTheRecord) {
  MemorySetup setup = easyInSixteenths();
  setup.floats["time1"] = 50;
  Memory memory(setup);
  winEasyInFortyTwoAndAHalf(memory);
  EXPECT_EQ(memory.host().prefs().getFloat("time1"), 42.5f);
  EXPECT_TRUE(memory.host().logged("Nuevo Record: 00:42.500"));
}

TEST(FixedWin, TheLastRemovalSecondIsPartOfTheTime) {
  Memory memory(easy());
  memory.open();
  memory.dealAll();
  while (memory.cards().size() > 2) memory.matchPair();
  const auto [a, b] = memory.matching();
  memory.tap(a);
  memory.tap(b);
  // The count is taken after both taps and still has two sounds to come, one for each card, so the
  // loop ends on the frame in which the second card reports.
  const int heard = memory.reportsHeard();
  while (memory.reportsHeard() < heard + 2) memory.host().frame();
  const float atLastReport = memory.game().elapsed();
  memory.host().advance(2);
  // elapsed() is in seconds while the level runs but in milliseconds once it is won, hence the
  // division. What remains is the removal second, give or take a frame.
  EXPECT_NEAR(memory.game().elapsed() / 1000 - atLastReport, 1.0f, 0.02f) << "the time kept is in milliseconds";
}

// Without a stored difficulty the record keys end in 0, and there is no leaderboard for that
// number.
TEST(FixedWin, NoDifficultyStoredKeepsTheRecordUnderItsOwnNumberAndSubmitsNothing) {
  Memory memory(MemorySetup{});
  memory.open();
  memory.dealAll();
  playAll(memory);
  EXPECT_TRUE(memory.host().prefs().findFloat("time0"));
  EXPECT_TRUE(memory.host().prefs().findString("txttime0"));
  EXPECT_TRUE(submissions(memory).empty());
}

// A win adds one to an existing counter, 7 to 8, but must not create a missing one.
TEST(Counter, WonLevelsAreCountedOnlyWhenTheCounterExists) {
  MemorySetup counted = easy();
  counted.ints["numpartidas"] = 7;
  Memory memory(counted);
  memory.open();
  memory.dealAll();
  playAll(memory);
  EXPECT_EQ(memory.host().prefs().getInt("numpartidas"), 8);
  EXPECT_TRUE(memory.host().logged("NumPartidas: 8"));

  Memory uncounted(easy());
  uncounted.open();
  uncounted.dealAll();
  playAll(uncounted);
  EXPECT_FALSE(uncounted.host().prefs().findInt("numpartidas"));
}

// Level 5 with 100 points: three pairs matched, then the time runs out.
class LadderTimeOut : public ::testing::Test {
 protected:
  // Index 4 allows 90 seconds, so advancing by 95 passes the end whatever the three pairs took.
  // Those pairs add 15 points to the stored 100.
  LadderTimeOut() : memory(setup()) {
    startLadder(memory);
    for (int i = 0; i < 3; ++i) memory.matchPair();
    memory.host().advance(95);
  }
  // Static because it runs while the memory member is still being built from its result.
  static MemorySetup setup() {
    MemorySetup s = ladder(4, 100);
    s.ints["numpartidas"] = 7;
    return s;
  }
  testing_support::TestHost& host() { return memory.host(); }
  Memory memory;
};

// The label shows 115 while the store still holds 100: points won in a lost level are written only
// if the player earns the retry.
TEST_F(LadderTimeOut, EndsTheLevelWithTheRetryOfferedAndStoresNothing) {
  EXPECT_EQ(host().text("scoreLabel"), "Score: 115");
  EXPECT_EQ(host().text("tituloGameOver"), "Game Over");
  EXPECT_EQ(host().text("txtTime"), "Time's Up");
  EXPECT_EQ(host().find("botonPlayAgain").findText().text(), "Play Again");
  EXPECT_TRUE(host().visible("botonRewardedAd"));
  EXPECT_TRUE(host().visible("botonPlayAgain"));
  EXPECT_FALSE(host().visible("newGameButton"));
  EXPECT_TRUE(memory.cards().empty()) << "the cards left are removed";
  EXPECT_EQ(host().prefs().getInt("Memory Puzzle Level"), 4);
  EXPECT_EQ(host().prefs().getInt("Memory Puzzle Score"), 100);
  EXPECT_EQ(host().prefs().getInt("numpartidas"), 7);
  EXPECT_FALSE(host().prefs().findInt("scorearcade"));
  EXPECT_TRUE(host().games().scores.empty());
}

TEST_F(LadderTimeOut, TheCardStacksWhatItShowsWithOneGapAndNoBandForTheHiddenTitle) {
  ASSERT_FALSE(host().visible("tituloRecord"));
  // Top down, as shown: the hidden record title and next-level button take no room.
  const char* shown[] = {"tituloGameOver", "txtTime", "levelTxtLabel", "botonPlayAgain", "botonRewardedAd"};
  std::vector<float> gaps;
  for (std::size_t i = 1; i < std::size(shown); ++i) {
    const platform::Rect above = host().find(shown[i - 1]).worldRect();
    const platform::Rect below = host().find(shown[i]).worldRect();
    // A rectangle's y is its lower edge and grows upward, so the gap runs from the bottom of the
    // upper part to the top of the lower one.
    gaps.push_back(above.y - (below.y + below.height));
  }
  // gaps[i] lies between shown[i] and shown[i + 1], and all of them are measured against the
  // first.
  for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], gaps[0], 1e-3) << shown[i] << " to " << shown[i + 1];
  EXPECT_GT(gaps[0], 0) << "the parts do not touch";
  // The block sits in the middle of its card.
  const platform::Rect card = host().find("tituloGameOver").parent().worldRect();
  const platform::Rect top = host().find("tituloGameOver").worldRect();
  const platform::Rect bottom = host().find("botonRewardedAd").worldRect();
  EXPECT_NEAR(card.y + card.height - (top.y + top.height), bottom.y - card.y, 1e-2);
}

TEST_F(LadderTimeOut, WatchedVideoReplaysTheLevelWithTheScoreKept) {
  host().ads().rewardedAvailable = true;
  host().tap("botonRewardedAd");
  EXPECT_FALSE(host().find("botonRewardedAd").interactable());
  host().ads().finishRewardedVideo(true);
  // This frame handles the reward and stores the score of 115; the level is read back from the
  // store only after the next one.
  host().frame();
  EXPECT_TRUE(host().logged("Reward"));
  EXPECT_EQ(host().prefs().getInt("Memory Puzzle Level"), 4);
  EXPECT_EQ(host().prefs().getInt("Memory Puzzle Score"), 115);
  host().frame();
  EXPECT_EQ(host().text("levelLabel"), "LEVEL 5");
  EXPECT_EQ(host().text("scoreLabel"), "Score: 115");
}

TEST_F(LadderTimeOut, VideoClosedEarlyGivesNoRetryAndTheButtonStaysOff) {
  host().ads().rewardedAvailable = true;
  host().tap("botonRewardedAd");
  host().ads().finishRewardedVideo(false);
  // Two frames, as many as the rewarded retry needs to reload, so a reload started by mistake
  // would show here.
  host().frame(2);
  EXPECT_TRUE(host().logged("No Reward"));
  EXPECT_FALSE(host().find("botonRewardedAd").interactable());
  EXPECT_EQ(host().text("tituloGameOver"), "Game Over") << "no reload";
}

TEST_F(LadderTimeOut, NoVideoReadyLeavesTheButtonUsable) {
  host().tap("botonRewardedAd");
  EXPECT_TRUE(host().find("botonRewardedAd").interactable());
  const auto& calls = host().ads().calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "showRewardedVideo"), 0);
}

TEST_F(LadderTimeOut, PlayingAgainStartsANewLadder) {
  host().tap("botonPlayAgain");
  host().frame();
  EXPECT_EQ(host().prefs().getInt("Memory Puzzle Level"), 0);
  EXPECT_EQ(host().prefs().getInt("Memory Puzzle Score"), 0);
  EXPECT_EQ(host().text("levelLabel"), "LEVEL 1");
}

// After a time-out, leaving gives up the ladder, unlike leaving in the middle of a level, which
// keeps it.
TEST_F(LadderTimeOut, BackKeyResetsTheLadderAndGoesHome) {
  host().pressBack();
  host().frame();
  EXPECT_EQ(host().screen(), "Inicio");
  EXPECT_EQ(host().prefs().getInt("Memory Puzzle Level"), 0);
  EXPECT_EQ(host().prefs().getInt("Memory Puzzle Score"), 0);
}

TEST(LadderLeaving, MidLevelTheLadderIsKept) {
  Memory memory(ladder(3, 80));
  startLadder(memory);
  memory.matchPair();
  memory.host().tap("botonNew");
  memory.host().frame();
  EXPECT_EQ(memory.host().text("levelLabel"), "LEVEL 4") << "the same level again";
  // The 5 points of the matched pair are gone: the level starts again from the stored score, which
  // changes on a win or an earned retry.
  EXPECT_EQ(memory.host().text("scoreLabel"), "Score: 80");
  memory.host().pressBack();
  memory.host().frame();
  EXPECT_EQ(memory.host().screen(), "Inicio");
  EXPECT_EQ(memory.host().prefs().getInt("Memory Puzzle Level"), 3);
  EXPECT_EQ(memory.host().engine().time().timeScale(), 1) << "left from the start panel, time runs again";
}

TEST(LadderTimeOutDuringRemoval, CountdownReachingZeroInTheLastRemovalLosesTheLevel) {
  Memory memory(ladder(0));
  startLadder(memory);
  memory.matchPair();
  memory.matchPair();
  while (memory.game().secondsLeft() > 1.0f) memory.host().frame();
  memory.matchPair();
  EXPECT_EQ(memory.host().text("tituloGameOver"), "Game Over");
  EXPECT_TRUE(memory.host().visible("botonRewardedAd"));
  EXPECT_EQ(memory.host().prefs().getInt("Memory Puzzle Level"), 0);
  EXPECT_EQ(memory.game().score(), 10) << "the last pair's points came after the end";
}

}  // namespace
