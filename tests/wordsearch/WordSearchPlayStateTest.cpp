// The word search beyond finding words: the board in play that outlives the
// app, the play clock and the best time of each category.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordingPrefs.h"
#include "WordSearchHarness.h"
#include "platform/local/SqlitePrefs.h"
#include "puzzle/PlayTime.h"
#include "shell/ScreenNames.h"
#include "wordsearch/BestTime.h"
#include "wordsearch/Keys.h"
#include "wordsearch/WordSearchStateText.h"

namespace wordsearch_testing {
namespace {

using wordsearch::WordSearch;
namespace keys = wordsearch::keys;

const std::string kBoardKey(keys::board);
const std::string kCannotRead = "Word Search: the saved board cannot be read; a new one starts";

// Keeps the default strings of WordSearchSetup, so the language stays English unless a test
// changes it, and adds the board as if an earlier run had stored it.
WordSearchSetup saved(const std::string& text, std::map<std::string, int> ints = {}) {
  WordSearchSetup setup;
  setup.strings[kBoardKey] = text;
  setup.ints = std::move(ints);
  return setup;
}

std::string savedText(WordSearchScreen& screen) { return screen.host().prefs().getString(keys::board); }

// Holds no value when the stored text does not read as a board, which is why tests assert on it
// before they dereference it.
std::optional<wordsearch::WordSearchState> savedState(WordSearchScreen& screen) {
  return wordsearch::wordSearchStateFromText(savedText(screen));
}

std::vector<bool> checked(WordSearchScreen& screen) {
  std::vector<bool> marks;
  for (const Element mark : screen.game().checkmarks) marks.push_back(mark.activeSelf());
  return marks;
}

// A bar is named by its first and last cell, such as "2-0", and the list keeps the order in which
// the lines were drawn.
std::vector<std::string> barNames(WordSearchScreen& screen) {
  std::vector<std::string> names;
  for (const Element bar : screen.lines().lines) names.push_back(bar.name());
  return names;
}

// Finds every word not found yet, from first letter to last.
void findTheRest(WordSearchScreen& screen) {
  // A copy, because finding a word changes the game's own list while the loop runs.
  const std::vector<wordsearch::wordData> words = screen.game().allWordData();
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!words[i].found) screen.find(static_cast<int>(i));
  }
}

// A board of Fruit's third level with CAT found, a line that found nothing
// and 83.5 s played.
SavedBoard halfPlayed() { return SavedBoard().at(1, 2).line(2, 0, 0xFF8000).line(5, 10).seconds(83.5); }

// Continuing a saved board ---------------------------------------------------------

TEST(WordSearchSavedBoard, ContinuesWithItsLettersWordsLinesAndClockWhateverTheListWouldStart) {
  const SavedBoard board = halfPlayed();
  // The stored progress disagrees with the board on purpose: the board is category 1 at level 2,
  // while the store names category value 6 and level 4 for category 1. What shows on the screen
  // can then only have come from the board.
  WordSearchScreen screen(saved(board.text(), {{std::string(keys::category), 6}, {keys::level(1), 4}}));
  // Loads without advancing, so the clock still stands at the saved 83.5 s when the whole state is
  // compared below.
  screen.host().load(shell::screens::wordSearch);
  WordSearch& game = screen.game();
  EXPECT_EQ(game.playing(), 1);
  EXPECT_EQ(screen.host().text("levelLabel"), "Fruit - Level 3");
  EXPECT_EQ(screen.host().findOnScreen("categoryList").childCount(), 0);
  EXPECT_EQ(game.state(), board.played());
  ASSERT_EQ(game.labels.size(), 36u);
  for (std::size_t k = 0; k < 36; ++k) EXPECT_EQ(game.labels[k].text(), board.played().letters[k]) << k;

  screen.host().advance(1);
  EXPECT_EQ(screen.wordLabels(), (std::vector<std::string>{"CAT", "DOG", "OWL", "BEE"}));
  EXPECT_EQ(checked(screen), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(barNames(screen), (std::vector<std::string>{"2-0", "5-10"}));
  // Each bar lies on its two cells, in the colour it was drawn in.
  const Element bar = screen.lines().lines[0];
  // The line runs from cell 2 to cell 0, so its middle is halfway between those two cells. Their
  // centres are two cells apart, and the bar must be longer than that to cover both letters.
  const Vec2 middle = (game.labels[2].parent().anchoredPosition() + game.labels[0].parent().anchoredPosition()) * 0.5f;
  EXPECT_NEAR(bar.anchoredPosition().x, middle.x, 0.01f);
  EXPECT_NEAR(bar.anchoredPosition().y, middle.y, 0.01f);
  EXPECT_GT(bar.size().x, 2 * game.width);
  // 0xFF8000 is red 255, green 128, blue 0. The saved colour carries no opacity; that comes from
  // the line drawing's own setting.
  EXPECT_EQ(bar.imageColor(), platform::Color::rgb255(255, 128, 0).withAlpha(screen.lines().lineTransparency));
  // The second line was saved with the default colour, which stands for the colour of the template
  // line.
  EXPECT_EQ(screen.lines().lines[1].imageColor(), screen.lines().line.imageColor());
  // 83.5 s reads 1:23, and up to one more second has been played by now, which may make it 1:24.
  // The first three characters fit both.
  EXPECT_EQ(screen.host().text("clockLabel").substr(0, 3), "1:2");
  // Restoring wrote no progress: the list the player left is as it was.
  EXPECT_EQ(screen.host().prefs().getInt(keys::category), 6);
  EXPECT_EQ(screen.host().prefs().getInt(keys::level(1)), 4);
}

TEST(WordSearchSavedBoard, ALaterStartOfTheAppFindsTheBoardAsTheLastLineLeftIt) {
  platform::Log storeLog;
  std::shared_ptr<platform::Prefs> store(platform::local::SqlitePrefs::inMemory(storeLog));
  WordSearchSetup setup;
  // Both screens share this one store. An in-memory SQLite database goes away with its connection,
  // so the test holds on to it between the two runs.
  setup.prefs = store;
  wordsearch::WordSearchState left;
  {
    WordSearchScreen first(setup);
    first.open();
    first.choose(3);
    first.host().advance(2);
    first.find(1);
    first.drawLine(0, 7);
    // Taken right after the last line, with no further frames in between, so it should equal what
    // that line caused to be saved.
    left = first.game().state();
    // The app is killed here: nothing of the screen ends, nothing is cleared.
  }
  ASSERT_EQ(left.lines.size(), 2u);
  WordSearchScreen second(setup);
  // Again no frames are advanced, so the clock label must show exactly the time that was saved.
  second.host().load(shell::screens::wordSearch);
  EXPECT_EQ(second.game().state(), left);
  EXPECT_EQ(second.host().text("clockLabel"), puzzle::playTimeText(left.seconds));
  second.host().advance(1);
  EXPECT_EQ(checked(second)[1], true);
  EXPECT_EQ(second.lines().lines.size(), 2u);
}

TEST(WordSearchSavedBoard, TheRestoredLinesAreTakenBackNewestFirstAndTheLevelPlaysToItsEnd) {
  // The stored level equals the board's level, 2, so finishing the board may move progress on to
  // 3.
  WordSearchScreen screen(saved(halfPlayed().text(), {{keys::level(1), 2}}));
  screen.open();
  // The first undo goes through the front end and the second straight to the line drawing; both
  // have to remove the newest line. 5-10 goes first, then 2-0, and with that CAT counts as not
  // found again.
  screen.host().frontEnd().undo();
  screen.host().frame();
  EXPECT_EQ(barNames(screen), (std::vector<std::string>{"2-0"}));
  screen.lines().undo();
  EXPECT_TRUE(barNames(screen).empty());
  EXPECT_FALSE(screen.game().allWordData()[0].found);
  EXPECT_EQ(checked(screen)[0], false);
  ASSERT_TRUE(savedState(screen));
  EXPECT_TRUE(savedState(screen)->lines.empty());

  // CAT was taken back above, so all four words have to be found here before the level is done.
  findTheRest(screen);
  EXPECT_TRUE(screen.game().levelDone());
  EXPECT_EQ(savedText(screen), "");
  EXPECT_EQ(screen.host().prefs().getInt(keys::level(1)), 3);
}

// Progress moves on from the level the board was saved at, and only while
// the store still holds that level: another copy may have played on.
TEST(WordSearchSavedBoard, FinishingItMovesProgressOnOnlyFromItsOwnLevel) {
  struct Case {
    int savedLevel;
    int stored;
    int after;
  };
  // Saved and stored both 2 gives 3. A store already at 4 is not set back, and a store at 0 is not
  // pulled forward by a board of level 1. Level 4 is the last of the category, so progress stays
  // at 4 and the title speaks of the category.
  for (const Case c : {Case{2, 2, 3}, Case{2, 4, 4}, Case{1, 0, 0}, Case{4, 4, 4}}) {
    WordSearchScreen screen(saved(SavedBoard().at(0, c.savedLevel).text(), {{keys::level(0), c.stored}}));
    screen.open();
    findTheRest(screen);
    ASSERT_TRUE(screen.game().levelDone());
    EXPECT_EQ(screen.host().prefs().getInt(keys::level(0)), c.after) << c.savedLevel << " " << c.stored;
    EXPECT_EQ(screen.host().text("endTitle"), c.savedLevel == 4 ? "Category complete!" : "Well done!");
  }
}

TEST(WordSearchSavedBoard, OneThatCannotBePlayedIsDroppedWithOneErrorLineAndTheScreenStartsAsBefore) {
  struct Case {
    const char* what;
    std::string text;
    int storedCategory;  // the list, or the next level of a category
  };
  // The category list has eight buttons, numbered from 0, so category 8 is one past the end, as
  // level 5 is for category 0. Those two texts are well formed and fail on their content, while
  // the damaged ones already fail in reading.
  const std::vector<Case> cases{
      {"damaged", "wordsearch 1 category=0 level=0 size=6", 0},
      {"of another game", "sliding 1 level=0 tiles=1,2,3,0 moves=0 seconds=0 done= undone=", 0},
      {"of a category the game no longer has", SavedBoard().at(8, 0).text(), 0},
      {"of a level past the category's last", SavedBoard().at(0, 5).text(), 0},
      {"damaged, with a category to start", "wordsearch 1 ???", 3},
  };
  for (const Case& c : cases) {
    WordSearchScreen screen(saved(c.text, {{std::string(keys::category), c.storedCategory}}));
    screen.open();
    const auto errors = screen.host().errorLines();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), kCannotRead), 1) << c.what;
    // A stored category of 0 means the list is shown. Other values count from 1, so 3 starts
    // category 2, which is Colours.
    if (c.storedCategory == 0) {
      EXPECT_FALSE(screen.game().playing()) << c.what;
      EXPECT_EQ(screen.host().find("categoryList").childCount(), 8) << c.what;
    } else {
      EXPECT_EQ(screen.game().playing(), c.storedCategory - 1) << c.what;
      EXPECT_EQ(screen.host().text("levelLabel"), "Colours - Level 1") << c.what;
    }
    // What was dropped is gone; a level started since is saved in its place.
    const std::string now = savedText(screen);
    // With the list showing, nothing may be left in the store. With a category started, the new
    // level's board has taken the place of the damaged text, and it must be readable.
    EXPECT_EQ(now.empty(), c.storedCategory == 0) << c.what;
    if (!now.empty()) {
      EXPECT_TRUE(wordsearch::wordSearchStateFromText(now)) << c.what;
    }
  }
}

// Saving and clearing ------------------------------------------------------------------

TEST(WordSearchSavedBoard, EveryLineDrawnOrTakenBackIsSavedAtOnce) {
  WordSearchScreen screen;
  screen.open();
  screen.choose(2);
  screen.host().advance(1);
  WordSearch& game = screen.game();
  // The board is saved as soon as it is made, before any line.
  ASSERT_TRUE(savedState(screen));
  EXPECT_EQ(savedState(screen)->letters.size(), 36u);
  EXPECT_EQ(savedState(screen)->allWordData, game.allWordData());

  // The moves build on one another: a word, a diagonal that finds nothing, two undos and another
  // word. The number of lines goes 1, 2, 1, 0, 1, so the saved board is also compared with no
  // lines at all.
  const std::vector<std::function<void()>> moves{[&] { screen.find(0); }, [&] { screen.drawLine(0, 35); },
                                                 [&] { screen.lines().undo(); }, [&] { screen.lines().undo(); },
                                                 [&] { screen.find(2); }};
  for (std::size_t i = 0; i < moves.size(); ++i) {
    moves[i]();
    // Read straight after the move, without advancing the host, so saving that waited for a later
    // moment would be noticed.
    const auto stored = savedState(screen);
    ASSERT_TRUE(stored) << "after move " << i;
    EXPECT_EQ(*stored, game.state()) << "after move " << i;
    EXPECT_EQ(stored->lines.size(), screen.lines().lines.size()) << "after move " << i;
  }
}

// The ways out run from a half-played board, so there is always something to clear. Finishing
// clears it even though the player stays on the same screen.
TEST(WordSearchSavedBoard, LeavingOrFinishingTheLevelClearsIt) {
  struct Case {
    const char* how;
    std::function<void(WordSearchScreen&)> leave;
    std::string screenAfter;
  };
  const std::vector<Case> cases{
      {"the back button", [](WordSearchScreen& s) { s.host().tap("botonBack"); }, std::string(shell::screens::inicio)},
      {"the back key", [](WordSearchScreen& s) { s.host().pressBack(); }, std::string(shell::screens::inicio)},
      {"finishing it", findTheRest, std::string(shell::screens::wordSearch)},
      {"the next level after it",
       [](WordSearchScreen& s) {
         findTheRest(s);
         s.host().advance(0.5);
         s.host().tap("endNext");
       },
       std::string(shell::screens::wordSearch)},
      {"the categories after it",
       [](WordSearchScreen& s) {
         findTheRest(s);
         s.host().advance(0.5);
         s.host().tap("endCategories");
       },
       std::string(shell::screens::wordSearch)},
  };
  for (const Case& c : cases) {
    WordSearchScreen screen(saved(halfPlayed().text()));
    screen.host().boot();
    screen.open();
    ASSERT_TRUE(screen.game().playing()) << c.how;
    c.leave(screen);
    screen.host().frame(2);
    EXPECT_EQ(screen.host().screen(), c.screenAfter) << c.how;
    // A next level starts on the fresh screen and is saved anew; nothing else is.
    const auto now = savedState(screen);
    // A readable board is accepted for the next level alone, and it must have no lines, which
    // shows that it is not the old board with its two lines. In the other cases the stored text
    // has to be empty, not merely unreadable.
    if (now) {
      EXPECT_TRUE(std::string(c.how) == "the next level after it") << c.how;
      EXPECT_TRUE(now->lines.empty()) << c.how;
    } else {
      EXPECT_EQ(savedText(screen), "") << c.how;
    }
  }
}

TEST(WordSearchSavedBoard, GoingOutOfSightSavesTheClockToo) {
  WordSearchScreen screen;
  screen.open();
  screen.choose(5);
  screen.host().advance(1);
  screen.find(0);
  // Four seconds pass without a line, so the board saved by the last find holds an older time.
  // Hiding the app has to write it again for the comparison below to hold.
  screen.host().advance(4);
  const double now = screen.game().playTime();
  ASSERT_GT(now, 4);
  screen.host().engine().setHidden(true);
  ASSERT_TRUE(savedState(screen));
  EXPECT_EQ(*savedState(screen), screen.game().state()) << "a phone may end a hidden app unseen";
  // Compared without a tolerance: the seconds must come back from the stored text as the very same
  // double.
  EXPECT_EQ(savedState(screen)->seconds, now);
}

TEST(WordSearchSavedBoard, ALevelThatCouldNotBeMadeIsNotSaved) {
  WordSearchScreen screen(saved("", {}));
  // Replaces the default list after the constructor has filled it and before the screen loads. One
  // word is too few for a level, so choosing this category makes no board.
  screen.host().resources().texts["wordsearch_fruit_en.txt"] = "KIWI";
  screen.open();
  screen.choose(1);
  // Hiding is a moment at which a board in play is saved, so this checks that with no board
  // nothing is written.
  screen.host().engine().setHidden(true);
  EXPECT_EQ(savedText(screen), "");
}

// The clock ------------------------------------------------------------------------------

TEST(WordSearchClock, RunsOnceTheBoardIsInViewUntilTheLastWordAndShowsMinutesAndSeconds) {
  WordSearchScreen screen;
  screen.open();
  screen.choose(0);
  EXPECT_EQ(screen.host().text("clockLabel"), "0:00");
  // The panel over the board fades for a moment: the search has not begun.
  screen.host().frame(5);
  ASSERT_TRUE(screen.host().visible("startLevelUI"));
  EXPECT_EQ(screen.game().playTime(), 0);
  // Waits for the panel frame by frame, to catch the first one without it. The limit of 120 frames
  // turns a panel that never goes into a failed assertion instead of an endless loop.
  for (int frame = 0; frame < 120 && screen.host().visible("startLevelUI"); ++frame) screen.host().frame();
  ASSERT_FALSE(screen.host().visible("startLevelUI"));
  const double atStart = screen.game().playTime();
  EXPECT_GT(atStart, 0) << "the frame that takes the panel away starts the clock";
  // At most one frame's step may have been counted; the tiny addition allows for floating-point
  // rounding.
  EXPECT_LE(atStart, screen.host().frontEnd().step() + 1e-9);

  // More than a minute, so that the label has to carry over from seconds into minutes.
  screen.host().advance(61);
  EXPECT_NEAR(screen.game().playTime(), atStart + 61, 0.02);
  EXPECT_EQ(screen.host().text("clockLabel"), puzzle::playTimeText(screen.game().playTime()));
  EXPECT_EQ(screen.host().text("clockLabel").substr(0, 2), "1:");
  // A still board still wakes for the clock's next second.
  EXPECT_LE(screen.host().engine().secondsUntilNextFrame(), 1.0);

  findTheRest(screen);
  const double atEnd = screen.game().playTime();
  screen.host().advance(5);
  EXPECT_EQ(screen.game().playTime(), atEnd);
  EXPECT_EQ(screen.host().text("endTime"), "Time: " + puzzle::playTimeText(atEnd));
}

TEST(WordSearchClock, AContinuedBoardStartsFromItsSavedTimeOnceItIsInView) {
  // 125.25 has an exact binary form, so it can be compared for equality after the trip through
  // text. The label drops the fraction: 2:05.
  WordSearchScreen screen(saved(SavedBoard().seconds(125.25).text()));
  screen.host().load(shell::screens::wordSearch);
  screen.host().frame(3);
  EXPECT_EQ(screen.game().playTime(), 125.25);
  EXPECT_EQ(screen.host().text("clockLabel"), "2:05");
  screen.host().advance(3);
  // The clock starts when the panel has gone, so less than the full three seconds may be added.
  // The upper bound is 125.25 + 3 = 128.25 with a little slack; the lower one lets the panel take
  // up to about three quarters of a second.
  EXPECT_GT(screen.game().playTime(), 127.5);
  EXPECT_LT(screen.game().playTime(), 128.3);
}

// The best time --------------------------------------------------------------------------

// A board with one word left, after 42.5 s: finding it ends the level in about 43 s.
std::string oneWordLeft() { return SavedBoard().line(0, 2).line(6, 8).line(12, 14).seconds(42.5).text(); }

TEST(WordSearchBest, AFinishedLevelsTimeIsStoredOnlyWhenShorterThanTheCategorysBest) {
  struct Case {
    const char* what;
    // No value means that the key is not stored at all, which is a different case from a stored 0.
    std::optional<int> before;  // milliseconds stored
    bool better;
  };
  // The level ends at about 43000 ms. That beats 60000 but not 30000, and stored values of 0 or
  // below count as no best time, although they are smaller numbers.
  const std::vector<Case> cases{
      {"no best yet", std::nullopt, true},
      {"a slower best", 60000, true},
      {"a best of 0, which no level takes", 0, true},
      {"a best below 0", -5, true},
      {"a faster best", 30000, false},
  };
  for (const Case& c : cases) {
    WordSearchSetup setup = saved(oneWordLeft());
    if (c.before) setup.ints[keys::bestTime(0)] = *c.before;
    setup.ints[keys::bestTime(1)] = 1000;  // another category's best stays its own
    WordSearchScreen screen(setup);
    screen.open();
    // A stored value above 0 is shown as a time, so 60000 reads 1:00; a missing, zero or negative
    // one shows the dashes.
    const std::string before = c.before && *c.before > 0 ? puzzle::playTimeText(*c.before / 1000.0) : "-:--";
    EXPECT_EQ(screen.host().text("bestLabel"), "Best: " + before) << c.what;
    // Word 3 is BEE, the one that the three saved lines leave open, so this ends the level.
    screen.find(3);
    ASSERT_TRUE(screen.game().levelDone()) << c.what;
    // Converted with the game's own function, so that the rounding to milliseconds is the same on
    // both sides of the comparison.
    const int played = wordsearch::millisecondsOf(screen.game().playTime());
    EXPECT_GT(played, 42500) << c.what;
    const int stored = screen.host().prefs().getInt(keys::bestTime(0));
    // c.before is dereferenced only where the old best stays, and that row has a value. The row
    // without one takes the other branch.
    EXPECT_EQ(stored, c.better ? played : *c.before) << c.what;
    EXPECT_EQ(screen.host().text("endBest"), c.better ? "New best time!" : "Best: 0:30") << c.what;
    EXPECT_EQ(screen.host().text("bestLabel"), "Best: " + puzzle::playTimeText(stored / 1000.0)) << c.what;
    EXPECT_EQ(screen.host().prefs().getInt(keys::bestTime(1)), 1000) << c.what;
  }
}

TEST(WordSearchBest, ABetterTimeThatAnotherCopyStoredMeanwhileStays) {
  WordSearchScreen screen(saved(oneWordLeft()));
  screen.open();
  // Written after the screen has opened, when there was no best time to read. The 20 s survive
  // only if the store is read again at the end of the level, as a value remembered from opening
  // would let 43 s replace them.
  screen.host().prefs().setInt(keys::bestTime(0), 20000);
  screen.find(3);
  EXPECT_EQ(screen.host().prefs().getInt(keys::bestTime(0)), 20000);
  EXPECT_EQ(screen.host().text("endBest"), "Best: 0:20");
}

TEST(WordSearchBest, ALevelEndedWithWordsLeftSetsNoTime) {
  WordSearchScreen screen(saved(oneWordLeft()));
  screen.open();
  // Ends the level directly while BEE is still open. The time of about 42.5 s would otherwise
  // count as a first best, so the missing key shows that unfinished levels are left out.
  screen.game().endLevel();
  // findInt tells a missing entry from a stored 0, which getInt's plain number could not show
  // here.
  EXPECT_FALSE(screen.host().prefs().findInt(keys::bestTime(0)));
  EXPECT_EQ(screen.host().text("endBest"), "");
}

TEST(WordSearchBest, TheTimesSpeakTheStoredLanguage) {
  struct Case {
    const char* language;
    std::string best;
    std::string time;
    std::string newBest;
  };
  for (const Case& c :
       {Case{"de", "Bestzeit: ", "Zeit: ", "Neue Bestzeit!"}, Case{"fr", "Record : ", "Temps : ", "Nouveau record !"},
        Case{"es", "Récord: ", "Tiempo: ", "¡Nuevo récord!"}}) {
    WordSearchSetup setup = saved(oneWordLeft());
    // Replaces the default "en". The words come from the saved board, so they stay the same in
    // each language and word 3 is still BEE.
    setup.strings["idioma"] = c.language;
    WordSearchScreen screen(setup);
    screen.open();
    EXPECT_EQ(screen.host().text("bestLabel"), c.best + "-:--") << c.language;
    screen.find(3);
    EXPECT_EQ(screen.host().text("endTime"), c.time + puzzle::playTimeText(screen.game().playTime())) << c.language;
    EXPECT_EQ(screen.host().text("endBest"), c.newBest) << c.language;
  }
}

}  // namespace
}  // namespace wordsearch_testing
