// The player's games against the computer: each counted once as it ends, on
// from what the store holds as it is written, and shown on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StoredValues.h"
#include "CaseNames.h"
#include "TicTacToeHarness.h"
#include "platform/local/SqlitePrefs.h"
#include "tictactoe/ComputerRecord.h"
#include "tictactoe/DevicePlayer.h"
#include "tictactoe/Keys.h"

namespace {

using platform::PrefWrite;
using tictactoe::Ending;
using tictactoe_testing::TicTacToeScreen;
using tictactoe_testing::TicTacToeSetup;
using Writes = std::vector<PrefWrite>;

const std::string kWins(tictactoe::keys::wins);
const std::string kLosses(tictactoe::keys::losses);
const std::string kDraws(tictactoe::keys::draws);

// The decision ------------------------------------------------------------------------

TEST(ComputerRecord, AGameAddsOneToItsOwnCountAsTheStoreHoldsIt) {
  // One more win on top of this would overflow the 32-bit count, so the case that uses it expects
  // the same number to be written again.
  constexpr int kMost = std::numeric_limits<std::int32_t>::max();
  const struct {
    const char* why;
    Ending ending;
    testing_support::Stored stored;
    Writes writes;
  } cases[] = {
      {"a first win", Ending::PlayerWins, {}, {{kWins, 1}}},
      {"a win on top of others", Ending::PlayerWins, {{kWins, 3}, {kLosses, 1}, {kDraws, 5}}, {{kWins, 4}}},
      {"a first loss", Ending::ComputerWins, {{kWins, 3}}, {{kLosses, 1}}},
      {"a loss", Ending::ComputerWins, {{kLosses, 2}}, {{kLosses, 3}}},
      {"a draw", Ending::Draw, {{kDraws, 9}, {kWins, 40}}, {{kDraws, 10}}},
      {"a count below zero was never played", Ending::Draw, {{kDraws, -4}}, {{kDraws, 1}}},
      {"the largest count stays", Ending::PlayerWins, {{kWins, kMost}}, {{kWins, kMost}}},
  };
  for (const auto& c : cases) {
    testing_support::StoredValues stored(c.stored);
    // recordDecision() only makes the decision, and calling that with the stored values gives the
    // writes. These are whole counts, not steps: 3 stored wins and PlayerWins give kWins 4, with
    // no write for losses or draws.
    EXPECT_EQ(tictactoe::recordDecision(c.ending)(stored), c.writes) << c.why;
  }
}

// The expected records are in the order wins, losses, draws. A negative count reads as 0 without
// disturbing its neighbours: wins of -1 and draws of 2 give {0, 0, 2}.
TEST(ComputerRecord, ReadsEachCountOnItsOwnAndNoneBelowZero) {
  const struct {
    const char* why;
    testing_support::Stored stored;
    tictactoe::ComputerRecord record;
  } cases[] = {
      {"nothing stored", {}, {0, 0, 0}},
      {"all three", {{kWins, 3}, {kLosses, 1}, {kDraws, 5}}, {3, 1, 5}},
      {"only losses", {{kLosses, 7}}, {0, 7, 0}},
      {"one below zero", {{kWins, -1}, {kDraws, 2}}, {0, 0, 2}},
  };
  for (const auto& c : cases) {
    testing_support::StoredValues stored(c.stored);
    EXPECT_EQ(tictactoe::storedRecord(stored), c.record) << c.why;
  }
}

// On the screen -----------------------------------------------------------------------

// The game's store, which notes the writes each result decides and can say
// later, as a second copy of the game on the same file can make it, that the
// change came out otherwise.
class WatchedPrefs final : public platform::Prefs {
 public:
  WatchedPrefs() : inner_(platform::local::SqlitePrefs::inMemory(log_)) {}
  std::optional<std::int32_t> findInt(std::string_view key) override { return inner_->findInt(key); }
  std::optional<float> findFloat(std::string_view key) override { return inner_->findFloat(key); }
  std::optional<std::string> findString(std::string_view key) override { return inner_->findString(key); }
  // Notes the writes to the three counts in the order they come, then passes the whole batch on,
  // other keys included.
  bool setAll(const Writes& writes) override {
    for (const PrefWrite& write : writes) {
      if (write.key == kWins || write.key == kLosses || write.key == kDraws) counted.push_back(write);
    }
    return inner_->setAll(writes);
  }
  // Leaves the deciding to the base class and keeps the writes it returns, one entry in results
  // for each call. The revised callback is only stored here, so that a test can choose the moment
  // it runs.
  Writes update(const platform::PrefDecision& decide, platform::PrefRevision revised) override {
    revised_ = std::move(revised);
    const Writes writes = Prefs::update(decide);
    results.push_back(writes);
    return writes;
  }
  // Needs an earlier update(), which supplies the callback. The new values go straight to inner_,
  // so they do not show up in counted, and they are written before the callback runs, so that it
  // finds them if it reads the store.
  void revise(const Writes& written) {
    inner_->setAll(written);
    revised_(written);
  }

  // Every write to the three counts, one by one; every decided result.
  Writes counted;
  std::vector<Writes> results;

 private:
  // Declared before inner_, which is built with it: members are constructed in this order and
  // destroyed in reverse, so the log outlives the store.
  platform::Log log_;
  std::unique_ptr<platform::Prefs> inner_;
  platform::PrefRevision revised_;
};

// The counts a screen starts from. This is not testing_support::Stored, which the decision tests
// fill with keys and values.
struct Stored {
  int wins = 0;
  int losses = 0;
  int draws = 0;
};

TicTacToeSetup againstTheComputer(const std::shared_ptr<WatchedPrefs>& store, Stored stored, bool onePlayer = true) {
  TicTacToeSetup setup;
  setup.prefs = store;
  setup.ints[std::string(tictactoe::keys::mode)] = onePlayer ? 1 : 0;
  setup.ints[kWins] = stored.wins;
  setup.ints[kLosses] = stored.losses;
  setup.ints[kDraws] = stored.draws;
  setup.tweak = [](tictactoe::TacTacToe& game) { game.computerThinkingTime = 0.2f; };
  return setup;
}

std::string recordLine(TicTacToeScreen& screen) { return screen.host().text("recordLabel"); }

// How the person plays: a cell for them on this board.
using Strategy = int (*)(const tictactoe::CellStates& cells, int person);

// The computer's own best answers: nobody wins.
int bestCell(const tictactoe::CellStates& cells, int person) {
  // The lambda returns its lower bound, so it brings no chance into the person's moves.
  return tictactoe::chooseMove(cells, person, [](int min, int) { return min; });
}

// The first empty cell that leaves the computer's open two alone: it wins.
int carelessCell(const tictactoe::CellStates& cells, int person) {
  const int computer = person == 1 ? 2 : 1;
  for (int i = 0; i < 9; ++i) {
    if (cells[static_cast<std::size_t>(i)] != 0) continue;
    tictactoe::CellStates next = cells;
    next[static_cast<std::size_t>(i)] = computer;
    // Puts the computer's mark in the cell to see whether it would complete a line there. For
    // person 2 on {1, 1, 0, 2, 0, 0, 0, 0, 0}, cell 2 would give the computer row 0 and is passed
    // over, cell 3 is taken, and cell 4 is returned.
    const bool blocks = tictactoe::checkCells(next).winner == computer;
    if (!blocks) return i;
  }
  // Reached when each empty cell would block, and takes the first of them. On a full board this
  // gives 9, which is no cell, so call it only while there is room.
  return static_cast<int>(std::find(cells.begin(), cells.end(), 0) - cells.begin());
}

// Plays the person's side to the end, the computer answering after its thought.
void playToTheEnd(TicTacToeScreen& screen, Strategy strategy) {
  auto& game = screen.game();
  const int person = game.computerPlayer() == 1 ? 2 : 1;
  // Nine passes are enough for nine cells, and the limit ends the loop if the game gets stuck.
  // When the computer is to move, a pass only lets time go by.
  for (int turn = 0; turn < 9 && !game.ended(); ++turn) {
    if (!tictactoe::computerToMove(game.state())) screen.play({strategy(game.cellStates(), person)});
    // A little longer than the thought itself: 0.3 seconds with the 0.2 that againstTheComputer()
    // sets.
    screen.host().advance(game.computerThinkingTime + 0.1);
  }
  // A failed ASSERT leaves only this function, and the test that called it carries on.
  ASSERT_TRUE(game.ended());
}

TEST(TicTacToeRecordLine, ShowsTheStoredCountsAgainstTheComputerOnly) {
  const struct {
    const char* why;
    bool onePlayer;
    Stored stored;
    const char* line;  // none: hidden
  } cases[] = {
      {"against the computer", true, {3, 1, 5}, "Won 3 · Lost 1 · Drawn 5"},
      {"before any game", true, {}, "Won 0 · Lost 0 · Drawn 0"},
      {"two players", false, {3, 1, 5}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TicTacToeScreen screen(againstTheComputer(std::make_shared<WatchedPrefs>(), c.stored, c.onePlayer));
    screen.open();
    EXPECT_EQ(screen.host().visible("recordLabel"), c.line != nullptr);
    if (c.line != nullptr) {
      EXPECT_EQ(recordLine(screen), c.line);
    }
  }
}

TEST(TicTacToeRecordLine, FollowsTheModeAsItIsChosen) {
  TicTacToeScreen screen(againstTheComputer(std::make_shared<WatchedPrefs>(), {2, 0, 1}, false));
  screen.open();
  screen.host().tap("onePlayer");
  // A screen that a tap asks for loads on the frame after the tap, so this frame comes before the
  // second of game time.
  screen.host().frame();
  screen.host().advance(1);
  EXPECT_EQ(recordLine(screen), "Won 2 · Lost 0 · Drawn 1");
  screen.host().tap("twoPlayers");
  screen.host().frame();
  screen.host().advance(1);
  EXPECT_FALSE(screen.host().visible("recordLabel"));
}

TEST(TicTacToeRecordLine, SitsBetweenTheButtonsAndTheBannerAtEveryShape) {
  for (const platform::Vec2 canvas : {platform::Vec2{1080, 1920}, platform::Vec2{1080, 1440},
                                      platform::Vec2{1080, 2340}, platform::Vec2{1080, 1350}}) {
    SCOPED_TRACE(canvas.y);
    // Three digits in each count make a longer line than a new player's, which the width check at
    // the end then measures.
    TicTacToeSetup setup = againstTheComputer(std::make_shared<WatchedPrefs>(), {123, 456, 789});
    setup.canvas = canvas;
    TicTacToeScreen screen(setup);
    screen.open();
    const platform::Rect line = screen.host().find("recordLabel").worldRect();
    for (const char* button : {"computerStarts", "restart"}) {
      // Here y grows upward and a rectangle's y is its lower edge, so the top of the line is y
      // plus height and may not pass the button's bottom.
      EXPECT_LE(line.y + line.height, screen.host().find(button).worldRect().y) << "below " << button;
    }
    EXPECT_GE(line.y, platform::kBannerHeight) << "above the banner";
    EXPECT_GE(line.x, 0);
    EXPECT_LE(line.x + line.width, canvas.x);
  }
}

struct GameCase {
  const char* name;
  bool computerOpens;
  Strategy strategy;
  // The one count this game may write.
  std::string key;
  int count;  // after the game, from 3 wins, 1 loss and 5 draws
  const char* line;
};

class CountedGames : public testing::TestWithParam<GameCase> {};

// Each case plays a whole game through the screen, then keeps poking at it to show that the result
// is not counted a second time.
TEST_P(CountedGames, CountOnceAsTheGameEnds) {
  const GameCase& c = GetParam();
  auto store = std::make_shared<WatchedPrefs>();
  TicTacToeScreen screen(againstTheComputer(store, {3, 1, 5}));
  screen.open();
  // Drops what was noted while the starting counts were stored, so that only the game's own writes
  // are compared below.
  store->counted.clear();
  if (c.computerOpens) {
    screen.host().tap("computerStarts");
    // Longer than the 0.2 seconds of thought, which gives the computer time for its opening move.
    screen.host().advance(0.5);
  }
  playToTheEnd(screen, c.strategy);
  const Writes once{{c.key, c.count}};
  // Exactly one update() with exactly one write: a draw from 5 gives a single entry holding kDraws
  // 6.
  EXPECT_EQ(store->results, std::vector<Writes>{once}) << "one result";
  EXPECT_EQ(recordLine(screen), c.line) << "shown at once";
  // Nothing after the end counts again: taps on the board, the game-over
  // sequence, a new game.
  for (int cell = 0; cell < 9; ++cell) screen.game().cellAction(screen.cell(cell), cell);
  // Time for the game-over sequence, since the tap that follows needs playAgain to be shown.
  screen.host().advance(3);
  screen.host().tap("playAgain");
  screen.host().frame();
  screen.host().advance(1);
  // Still the single write from the end of the game, after the extra taps and the new game.
  EXPECT_EQ(store->counted, once);
  EXPECT_EQ(recordLine(screen), c.line);
  EXPECT_EQ(store->getInt(c.key), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, CountedGames,
    testing::Values(GameCase{"Loss", false, carelessCell, kLosses, 2, "Won 3 · Lost 2 · Drawn 5"},
                    GameCase{"LossWhenTheComputerOpens", true, carelessCell, kLosses, 2, "Won 3 · Lost 2 · Drawn 5"},
                    GameCase{"Draw", false, bestCell, kDraws, 6, "Won 3 · Lost 1 · Drawn 6"},
                    GameCase{"DrawWhenTheComputerOpens", true, bestCell, kDraws, 6, "Won 3 · Lost 1 · Drawn 6"}),
    testing_support::ByName{});

TEST(TicTacToeRecordCount, GoesOnFromWhatTheStoreHoldsWhenTheGameEnds) {
  auto store = std::make_shared<WatchedPrefs>();
  TicTacToeScreen screen(againstTheComputer(store, {0, 1, 0}));
  screen.open();
  screen.play({carelessCell(screen.game().cellStates(), 1)});
  // A second copy of the game on the same store finishes games meanwhile.
  store->setAll({{kLosses, 7}, {kWins, 2}});
  playToTheEnd(screen, carelessCell);
  // Counted from the 7 now in the store and not from the 1 the screen opened with, which would
  // have given 2.
  EXPECT_EQ(store->getInt(kLosses), 8);
  EXPECT_EQ(store->getInt(kWins), 2) << "another count is not written";
  // The line takes up the other copy's 2 wins as well, though this game did not change that count.
  EXPECT_EQ(recordLine(screen), "Won 2 · Lost 8 · Drawn 0");
}

TEST(TicTacToeRecordCount, TheLineFollowsACountTheStoreRevised) {
  auto store = std::make_shared<WatchedPrefs>();
  TicTacToeScreen screen(againstTheComputer(store, {0, 4, 0}));
  screen.open();
  playToTheEnd(screen, carelessCell);
  // The game's own result comes first, 4 losses and one more. Its update() also hands the store
  // the callback that revise() calls.
  ASSERT_EQ(recordLine(screen), "Won 0 · Lost 5 · Drawn 0");
  // The store wrote the result after a second copy's loss.
  store->revise({{kLosses, 6}});
  // Gives the screen a frame to take up the revised count before the label is read.
  screen.host().frame();
  EXPECT_EQ(recordLine(screen), "Won 0 · Lost 6 · Drawn 0");
}

TEST(TicTacToeRecordCount, TwoPlayersCountNothing) {
  const struct {
    const char* why;
    std::vector<int> moves;
  } games[] = {{"player one wins", {0, 1, 3, 2, 6}},
               {"player two wins", {0, 4, 1, 2, 8, 6}},
               {"a draw", {0, 1, 2, 4, 3, 5, 7, 6, 8}}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.why);
    auto store = std::make_shared<WatchedPrefs>();
    TicTacToeScreen screen(againstTheComputer(store, {3, 1, 5}, false));
    screen.open();
    store->counted.clear();
    // Player one has the first, third and fifth moves and so on, so {0, 1, 3, 2, 6} gives them 0,
    // 3 and 6, which is column 0.
    screen.play(g.moves);
    screen.host().advance(3);
    ASSERT_TRUE(screen.game().ended());
    EXPECT_TRUE(store->counted.empty());
    // Stricter than the line above: no result was even put to the store for a decision.
    EXPECT_TRUE(store->results.empty());
    EXPECT_FALSE(screen.host().visible("recordLabel"));
  }
}

}  // namespace
