/*
 * Runs the word search screen under GoogleTest, from the list of categories to the end of a level
 * and back. Each test builds a WordSearchScreen from stored values, texts or a tweak, opens or
 * loads it, lets the clock advance and then reads elements, preferences and logged errors.
 * Preferences carry state from one load to the next: a level key holds an index from 0, while the
 * category key holds an index plus one, with 0 for none. Waiting matters, because buttons, labels
 * and fades come over time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WordSearchHarness.h"
#include "shell/ScreenNames.h"
#include "wordsearch/Keys.h"
#include "wordsearch/PuzzleGenerator.h"

namespace wordsearch_testing {
namespace {

using wordsearch::WordSearch;
namespace keys = wordsearch::keys;

// Fixed words in place of the word lists: every level of every category.
std::function<void(WordSearch&)> fixedWords(std::vector<std::string> words, int size = 6) {
  // The lambda keeps its own copies of the words and the size, since it runs after fixedWords has
  // returned. Clearing textFileWords makes the game take puzzle.words instead; at the default size
  // of 6 a level has 36 cells.
  return [words, size](WordSearch& game) {
    game.textFileWords = false;
    for (auto& category : game.categories) {
      for (auto& puzzle : category.wordPuzzles) {
        puzzle.size = size;
        puzzle.words = words;
      }
    }
  };
}

WordSearchSetup stored(std::map<std::string, int> ints, std::function<void(WordSearch&)> tweak = {}) {
  WordSearchSetup setup;
  setup.ints = std::move(ints);
  setup.tweak = std::move(tweak);
  return setup;
}

WordSearchSetup tweaked(std::function<void(WordSearch&)> tweak) { return stored({}, std::move(tweak)); }

// The category list ---------------------------------------------------------------

TEST(WordSearchList, EveryCategoryHasAButtonWithItsNextLevelComingOneByOne) {
  // Stored levels count from 0 and labels from 1: the 2 stored for category 1 reads "lvl 3", the 4
  // for category 7 reads "lvl 5", and categories 0 and 3, with nothing stored, read "lvl 1".
  WordSearchScreen screen(stored({{keys::level(1), 2}, {keys::level(7), 4}}));
  screen.host().load(shell::screens::wordSearch);
  // The first button comes at once, the rest over the effect time.
  EXPECT_EQ(screen.host().find("categoryList").childCount(), 1);
  screen.host().advance(1.5);
  const Element list = screen.host().find("categoryList");
  ASSERT_EQ(list.childCount(), 8);
  EXPECT_EQ(list.child(0).name(), "0");
  EXPECT_EQ(screen.host().text("chooseTitle"), "Choose a category");
  const std::vector<std::pair<int, std::string>> cases{
      {0, "Animals (lvl 1)"}, {1, "Fruit (lvl 3)"}, {3, "Countries (lvl 1)"}, {7, "Home (lvl 5)"}};
  for (const auto& [index, label] : cases) EXPECT_EQ(list.child(index).child(0).text(), label);
  EXPECT_TRUE(screen.host().visible("startLevelUI"));
  EXPECT_FALSE(screen.game().playing());
}

TEST(WordSearchList, ButtonsPressedWhileTheListFadesStartNoSecondLevel) {
  WordSearchScreen screen;
  screen.open();
  screen.choose(2);
  // This second choice comes before the list has faded. Were it taken, category 5 would win or the
  // labels of two levels would pile up; four word labels, 36 cells (6 × 6) and category 2 show
  // that the first choice alone counted.
  screen.choose(5);
  screen.host().advance(1);
  EXPECT_EQ(screen.wordLabels().size(), 4u);
  EXPECT_EQ(screen.game().playing(), 2);
  EXPECT_EQ(screen.host().text("levelLabel"), "Colours - Level 1");
  EXPECT_EQ(static_cast<int>(screen.game().labels.size()), 36);
}

// The level start -------------------------------------------------------------------

TEST(WordSearchStart, ACategoryStartsItsStoredLevelWithLabelsGridAndFade) {
  // Index 2 is the third level: its size is 6 + 2 = 8, which gives the 64 cells checked below, and
  // it has seven words.
  WordSearchScreen screen(stored({{keys::level(0), 2}}));
  screen.open();
  screen.choose(0);
  WordSearch& game = screen.game();
  EXPECT_EQ(screen.host().text("levelLabel"), "Animals - Level 3");
  EXPECT_EQ(game.size(), 8);
  ASSERT_EQ(game.words().size(), 7u);
  for (const auto& word : game.words()) EXPECT_NE(kShortWords.find(word), std::string::npos) << word;

  // The labels come one by one over the effect time, check marks hidden.
  screen.host().advance(1);
  EXPECT_EQ(screen.wordLabels(), game.words());
  for (const Element mark : game.checkmarks) EXPECT_FALSE(mark.activeSelf());

  // 8 × 8 cells named by index, each showing its letter upper-cased.
  ASSERT_EQ(game.labels.size(), 64u);
  for (int k = 0; k < 64; ++k) {
    EXPECT_EQ(game.labels[k].parent().name(), std::to_string(k));
    EXPECT_EQ(game.labels[k].text(), game.characters[k].character);
    EXPECT_EQ(game.characters[k].character.size(), 1u);
  }
  // The panel over the board fades out and goes.
  EXPECT_FALSE(screen.host().visible("startLevelUI"));
}

TEST(WordSearchStart, CellsFillTheBoardWidthInRowsOfTheLevelSizeCentredInItsHeight) {
  for (int level = 0; level < 5; ++level) {
    WordSearchScreen screen(stored({{keys::level(4), level}}));
    screen.open();
    screen.choose(4);
    WordSearch& game = screen.game();
    const int size = game.size();
    EXPECT_EQ(size, 6 + level);
    const auto* layout = screen.host().find("board").part<platform::GridLayout>();
    const float board = screen.host().find("board").size().x;
    // A row of n cells has n widths and n - 1 gaps, so at size 6 six widths and five gaps must add
    // up to the width of the board.
    EXPECT_NEAR(game.width * static_cast<float>(size) + layout->spacing.x * static_cast<float>(size - 1), board, 0.01f);
    // Row k div size, column k mod size: the last cell of a row at the right edge.
    const Vec2 first = screen.cellCentre(0);
    // Indexes run row by row: at size 6 cell 5 ends the first row and cell 6 lies straight under
    // cell 0.
    const Vec2 rowEnd = screen.cellCentre(size - 1);
    const Vec2 nextRow = screen.cellCentre(size);
    EXPECT_NEAR(rowEnd.y, first.y, 0.01f);
    EXPECT_NEAR(nextRow.x, first.x, 0.01f);
    EXPECT_LT(nextRow.y, first.y);
    const platform::Rect boardRect = screen.host().find("board").worldRect();
    // The rectangle's y is its bottom edge and y grows upwards, so the height is added to reach
    // the top. Half of game.width leads from a cell's centre to its upper or lower edge because
    // the cells are square.
    const float top = boardRect.y + boardRect.height;
    const float bottom = screen.cellCentre(size * size - 1).y - game.width / 2;
    const float topGap = top - (first.y + game.width / 2);
    const float bottomGap = bottom - boardRect.y;
    EXPECT_NEAR(topGap, bottomGap, game.width / 4 + 1) << "size " << size;
  }
}

TEST(WordSearchStart, AStoredCategoryStartsItsLevelAtOnceWithoutTheList) {
  // The category key holds 4 for index 3, which leaves 0 free to mean no category. Level index 1
  // of that category then shows as Level 2.
  WordSearchScreen screen(stored({{std::string(keys::category), 4}, {keys::level(3), 1}}));
  screen.host().load(shell::screens::wordSearch);
  EXPECT_EQ(screen.game().playing(), 3);
  EXPECT_EQ(screen.host().findOnScreen("categoryList").childCount(), 0);
  EXPECT_EQ(screen.host().text("levelLabel"), "Countries - Level 2");
  EXPECT_TRUE(screen.host().visible("startLevelUI"));
  screen.host().advance(1);
  EXPECT_FALSE(screen.host().visible("startLevelUI"));
}

TEST(WordSearchStart, AStoredCategoryTheGameDoesNotHaveShowsTheList) {
  // A stored 99 would mean index 98, and there are eight categories. The value has to be checked
  // before it serves as an index; a bad one is logged and then treated as if none were stored.
  WordSearchScreen screen(stored({{std::string(keys::category), 99}}));
  screen.open();
  EXPECT_FALSE(screen.game().playing());
  EXPECT_EQ(screen.host().find("categoryList").childCount(), 8);
  EXPECT_TRUE(screen.host().loggedError("Word search: no category 99; showing the list"));
}

// However large or small, a stored level shows a sane label and plays the
// nearest level there is, with an error line; the list never loops back.
TEST(WordSearchStart, AStoredLevelOutsideTheCategoryPlaysTheNearestLevel) {
  // Level indexes go from 0 to 4. A stored 5 therefore plays index 4, labelled level 5, and is
  // still 5 afterwards. A stored -1 plays index 0, labelled level 1, and the end of that level
  // stores index 1.
  struct Case {
    int stored;
    int played;  // counted from 1
    int afterTheLevel;
  };
  // The extremes catch arithmetic on the raw stored number: adding one to the largest int, for the
  // label or for the next level, would overflow.
  constexpr int kLargest = std::numeric_limits<int>::max();
  for (const Case& c : {Case{5, 5, 5}, Case{kLargest, 5, kLargest}, Case{-1, 1, 1},
                        Case{std::numeric_limits<int>::min(), 1, 1}}) {
    const std::string level = std::to_string(c.played);
    WordSearchScreen screen(stored({{keys::level(0), c.stored}}));
    screen.open();
    EXPECT_EQ(screen.host().find("categoryList").child(0).child(0).text(), "Animals (lvl " + level + ")") << c.stored;
    screen.choose(0);
    screen.host().advance(1);
    EXPECT_EQ(screen.game().playing(), 0) << c.stored;
    EXPECT_EQ(screen.host().text("levelLabel"), "Animals - Level " + level) << c.stored;
    EXPECT_FALSE(screen.game().labels.empty()) << c.stored;
    EXPECT_TRUE(screen.host().loggedError("Word search: stored level " + std::to_string(c.stored) +
                                          " of Animals is out of range; playing level " + level))
        << c.stored;

    // The last level keeps its stored value; any other goes on to the next.
    screen.game().endLevel();
    EXPECT_EQ(screen.host().prefs().getInt(keys::level(0)), c.afterTheLevel) << c.stored;
  }
}

TEST(WordSearchEnd, ProgressThatAnotherCopyMadeMeanwhileIsNotSetBack) {
  WordSearchScreen screen(stored({{keys::level(0), 1}}));
  screen.open();
  screen.choose(0);
  screen.host().advance(1);
  screen.host().prefs().setInt(keys::level(0), 3);  // the same store, played on further elsewhere
  // Index 1 was being played, so this end would store 2. The store holds 3 by now and must keep
  // it: ending a level may raise the stored index but not lower it.
  screen.game().endLevel();
  EXPECT_EQ(screen.host().prefs().getInt(keys::level(0)), 3);
  EXPECT_TRUE(screen.game().levelDone());
}

TEST(WordSearchStart, AStoredCategoryWhoseLevelIsPastTheLastStartsItAtOnce) {
  WordSearchScreen screen(stored({{std::string(keys::category), 1}, {keys::level(0), 5}}));
  screen.host().load(shell::screens::wordSearch);
  screen.host().advance(1);
  EXPECT_EQ(screen.game().playing(), 0);
  EXPECT_EQ(screen.host().text("levelLabel"), "Animals - Level 5");
}

TEST(WordSearchStart, TooFewWordsInTheListStopsTheStartWithTheMessage) {
  WordSearchSetup setup;
  // Three of these words keep to the five-letter limit, KIWI, FIG and LIME; BANANA has six. The
  // double space must not count as a word, or the total would reach the four that are needed.
  setup.texts["wordsearch_fruit_en.txt"] = "KIWI FIG  LIME BANANA";
  WordSearchScreen screen(setup);
  screen.open();
  screen.choose(1);
  screen.host().advance(1);
  EXPECT_TRUE(screen.host().loggedError(
      "Not enough words in text file of category 'Fruit'. Please make sure to add at least 4 words with a maximum of 5 "
      "characters."));
  EXPECT_TRUE(screen.wordLabels().empty());
  EXPECT_EQ(screen.host().text("levelLabel"), "");
  EXPECT_TRUE(screen.game().labels.empty());
  EXPECT_TRUE(screen.host().visible("startLevelUI"));
}

TEST(WordSearchStart, AMissingWordListIsAnErrorLineAndEveryOtherCategoryStillStarts) {
  WordSearchScreen screen;
  screen.host().resources().texts.erase("wordsearch_jobs_en.txt");
  screen.open();
  screen.choose(5);
  EXPECT_TRUE(screen.host().loggedError("Missing text \"wordsearch_jobs_en.txt\""));
  EXPECT_TRUE(screen.game().labels.empty());
  // A failed start leaves no category in play, so the list stays usable; choosing category 2 below
  // depends on that.
  EXPECT_FALSE(screen.game().playing());
  screen.choose(5);
  EXPECT_FALSE(screen.game().playing()) << "tried again, it fails again";
  screen.choose(2);
  screen.host().advance(1);
  EXPECT_EQ(screen.game().playing(), 2);
  EXPECT_EQ(screen.host().text("levelLabel"), "Colours - Level 1");
  EXPECT_EQ(screen.game().labels.size(), 36u);
}

TEST(WordSearchStart, AStoredCategoryWhoseListIsMissingShowsTheList) {
  // The stored 6 is category index 5, the one whose list is erased next. When the start at load
  // fails, the list appears instead of an empty board, and another category can be chosen from it.
  WordSearchScreen screen(stored({{std::string(keys::category), 6}}));
  screen.host().resources().texts.erase("wordsearch_jobs_en.txt");
  screen.host().load(shell::screens::wordSearch);
  screen.host().advance(1.5);
  EXPECT_TRUE(screen.host().loggedError("Missing text \"wordsearch_jobs_en.txt\""));
  EXPECT_EQ(screen.host().find("categoryList").childCount(), 8);
  EXPECT_TRUE(screen.host().visible("chooseTitle"));
  screen.choose(0);
  screen.host().advance(1);
  EXPECT_EQ(screen.game().playing(), 0);
}

TEST(WordSearchStart, NoArrangementKeepsTheLabelsAndThePanelWithNoGrid) {
  // ELEPHANT has eight letters and the grid is 6 × 6, where even the longest diagonal has just six
  // cells, so no arrangement can exist.
  const auto words = fixedWords({"CAT", "ELEPHANT"});
  // One try a reset is enough to fail; the attempts stay few.
  WordSearchScreen screen(tweaked([words](WordSearch& game) {
    words(game);
    game.triesBeforeResetting = 1;
  }));
  screen.open();
  screen.choose(0);
  screen.host().advance(1);
  EXPECT_TRUE(screen.host().loggedError(std::string(wordsearch::PuzzleGenerator::kNoArrangementMessage)));
  EXPECT_EQ(screen.wordLabels(), (std::vector<std::string>{"CAT", "ELEPHANT"}));
  EXPECT_EQ(screen.host().text("levelLabel"), "Animals - Level 1");
  EXPECT_TRUE(screen.game().labels.empty());
  EXPECT_EQ(screen.game().characters.size(), 36u);
  EXPECT_EQ(screen.host().findOnScreen("board").childCount(), 0);
  EXPECT_TRUE(screen.host().visible("startLevelUI"));
}

TEST(WordSearchStart, ALevelWithNoWordsIsAGridOfFillersAndDoneAtTheFirstLine) {
  WordSearchScreen screen(tweaked(fixedWords({})));
  screen.open();
  screen.choose(0);
  ASSERT_EQ(screen.game().labels.size(), 36u);
  for (const auto& cell : screen.game().characters) {
    ASSERT_EQ(cell.character.size(), 1u);
    EXPECT_TRUE(cell.character[0] >= 'A' && cell.character[0] <= 'Z');
  }
  screen.drawLine(0, 5);
  EXPECT_TRUE(screen.game().levelDone());
}

// Finding words -----------------------------------------------------------------------

class Playing : public ::testing::Test {
 protected:
  // The default argument lets TEST_F build the fixture without arguments. When the constructor
  // returns, the level is laid out and the labels are in, so a test can draw at once. The words
  // keep the order given: 0 is CAT, 1 DOG, 2 OWL and 3 BEE.
  explicit Playing(WordSearchSetup setup = tweaked(fixedWords({"CAT", "DOG", "OWL", "BEE"}))) : screen(std::move(setup)) {
    screen.open();
    screen.choose(0);
    screen.host().advance(1);
  }
  WordSearch& game() { return screen.game(); }
  // This reads the level's data, while marked() reads the check mark on screen, so tests using
  // both notice when the two drift apart. at() throws on a bad index instead of reading past the
  // end.
  bool found(int word) { return game().allWordData().at(static_cast<std::size_t>(word)).found; }
  bool marked(int word) { return game().checkmarks.at(static_cast<std::size_t>(word)).activeSelf(); }

  WordSearchScreen screen;
};

TEST_F(Playing, ALineFromEndToEndInEitherDirectionMarksTheWordWithItsFloatingWord) {
  const auto& cat = game().allWordData()[0];
  // Drawn backwards, so the line is let go on the word's first cell; that is why the floating word
  // is expected at startPosition below.
  screen.drawLine(cat.endPosition, cat.startPosition);
  EXPECT_TRUE(found(0));
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
  EXPECT_EQ(screen.host().audio().played.back(), "sonido_pareja");

  const Element floating = screen.host().find("wordEffectLabel");
  ASSERT_TRUE(floating);
  EXPECT_EQ(floating.text(), "CAT");
  // In the line's colour, and rising from the end cell it was let go on.
  const platform::Color line = game().lastColor;
  // The label takes the line's colour but not its alpha, so the comparison is made at full
  // opacity.
  EXPECT_EQ(floating.textColor(), line.withAlpha(1));
  screen.host().frame();
  const Vec2 at = floating.anchoredPosition();
  const Vec2 endCell = game().labels[cat.startPosition].parent().anchoredPosition();
  EXPECT_NEAR(at.x, endCell.x, 0.01f);
  EXPECT_GT(at.y, endCell.y);
  screen.host().advance(1.2);
  EXPECT_FALSE(screen.host().visible("wordEffectLabel"));
}

TEST_F(Playing, AFoundWordFoundAgainStaysFoundAndRestartsTheFloatingWord) {
  screen.find(1);
  screen.host().advance(0.8);
  screen.find(1);
  EXPECT_TRUE(found(1));
  // This makes 0.8 + 0.8 = 1.6 since the first find, more than the 1.2 after which the label is
  // gone in the test above, but only 0.8 since the second find.
  screen.host().advance(0.8);
  // The first showing would be over by now; the second still stands.
  EXPECT_TRUE(screen.host().visible("wordEffectLabel"));
  EXPECT_EQ(screen.host().text("wordEffectLabel"), "DOG");
}

TEST_F(Playing, UndoTakesTheMarkBackEvenWithAnotherLineOnTheWord) {
  screen.find(2);
  screen.find(2);
  // Undo removes the newest line and unmarks its word without asking whether an older line still
  // joins the same ends. One line therefore remains while OWL counts as unfound.
  screen.lines().undo();
  EXPECT_FALSE(found(2));
  EXPECT_FALSE(marked(2));
  EXPECT_EQ(screen.lines().lines.size(), 1u);
}

TEST_F(Playing, ALineOfOneCellMatchesNothing) {
  const int start = game().allWordData()[0].startPosition;
  game().drewNewLine(start, start, false, {0, 0});
  EXPECT_FALSE(found(0));
  EXPECT_FALSE(screen.host().visible("wordEffectLabel"));
}

TEST(WordSearchWords, TwoWordsWithTheSameEndsAreBothMarkedByOneLine) {
  WordSearchSetup setup;
  // The saved board already has four words, so TAC becomes index 4. It runs from cell 2 back to
  // cell 0, over the word at index 0. Opening the screen resumes this board, so no category is
  // chosen.
  setup.strings[std::string(keys::board)] = SavedBoard().with({"TAC", false, 2, 0}).text();
  WordSearchScreen screen(setup);
  screen.open();
  screen.drawLine(0, 2);
  const auto& words = screen.game().allWordData();
  EXPECT_TRUE(words[0].found);
  EXPECT_TRUE(words[4].found);
  EXPECT_FALSE(words[1].found);
  // Both matches share one label, and it ends up showing the later of them in word order.
  EXPECT_EQ(screen.host().text("wordEffectLabel"), "TAC");
}

TEST_F(Playing, FindingEveryWordEndsTheLevelAndLaterLinesAreIgnored) {
  for (int word = 0; word < 3; ++word) screen.find(word);
  EXPECT_FALSE(game().levelDone());
  screen.find(3);
  EXPECT_TRUE(game().levelDone());
  EXPECT_TRUE(screen.host().find("endPanel").flag("done"));
  screen.host().advance(0.5);
  EXPECT_TRUE(screen.host().visible("endShade"));
  EXPECT_EQ(screen.host().text("endTitle"), "Well done!");
  EXPECT_TRUE(screen.host().visible("endNext"));
  EXPECT_EQ(screen.host().prefs().getInt(keys::level(0)), 1);

  // Lines after the end change nothing, undone or not.
  game().drewNewLine(game().allWordData()[0].startPosition, game().allWordData()[0].endPosition, true, {0, 0});
  EXPECT_TRUE(found(0));
  EXPECT_TRUE(marked(0));
}

TEST(WordSearchWords, AOneLetterWordIsFoundByAnyLineWithAnEndOnIt) {
  WordSearchScreen screen(tweaked(fixedWords({"Q", "CAT"})));
  screen.open();
  screen.choose(0);
  screen.host().advance(1);
  const int q = screen.game().allWordData()[0].startPosition;
  EXPECT_EQ(screen.game().allWordData()[0].endPosition, q);
  // The neighbour is taken from the same row: q = 12 starts a row of six, so it is 13; q = 17 ends
  // one, so it is 16. Two adjacent cells cannot be both ends of the three-letter CAT, which must
  // stay unfound.
  const int neighbour = q % 6 == 0 ? q + 1 : q - 1;
  screen.drawLine(neighbour, q);
  EXPECT_TRUE(screen.game().allWordData()[0].found);
  EXPECT_FALSE(screen.game().allWordData()[1].found);
}

TEST(WordSearchWords, WordLabelsKeepTheirCaseWhileTheGridShowsUpperCase) {
  // É and é take two bytes each in UTF-8, so splitting a word into cells and upper-casing a cell
  // must work on whole characters, not on bytes.
  WordSearchScreen screen(tweaked(fixedWords({"owl", "Été"})));
  screen.open();
  screen.choose(0);
  screen.host().advance(1);
  EXPECT_EQ(screen.wordLabels(), (std::vector<std::string>{"owl", "Été"}));
  const auto& owl = screen.game().allWordData()[0];
  EXPECT_EQ(screen.game().characters[owl.startPosition].character, "o");
  EXPECT_EQ(screen.game().labels[owl.startPosition].text(), "O");
  const auto& ete = screen.game().allWordData()[1];
  EXPECT_EQ(screen.game().labels[ete.endPosition].text(), "É");
}

TEST(WordSearchWords, WithoutWordEffectsNoFloatingWordAndWithoutAColourItKeepsItsOwn) {
  struct Case {
    bool wordEffects;
    bool randomColors;
    bool floats;
  };
  // The first case turns the floating word off although lines are coloured; the second keeps it
  // but leaves it no line colour to take. The word counts as found in both, since finding does not
  // depend on the effect.
  for (const Case c : {Case{false, true, false}, Case{true, false, true}}) {
    auto tweak = fixedWords({"CAT", "DOG"});
    WordSearchScreen screen(tweaked([tweak, c](WordSearch& game) {
      tweak(game);
      game.wordEffects = c.wordEffects;
    }));
    screen.open();
    screen.lines().randomColors = c.randomColors;
    const platform::Color own = screen.host().findOnScreen("wordEffectLabel").textColor();
    screen.choose(0);
    screen.host().advance(1);
    screen.find(0);
    EXPECT_TRUE(screen.game().allWordData()[0].found);
    EXPECT_EQ(screen.host().visible("wordEffectLabel"), c.floats);
    if (c.floats) {
      EXPECT_EQ(screen.host().find("wordEffectLabel").textColor(), own);
    }
  }
}

// Level end and leaving ---------------------------------------------------------------

TEST(WordSearchEnd, NextLevelStartsTheCategoryAtOnceOnAFreshScreen) {
  WordSearchScreen screen(tweaked(fixedWords({"CAT"})));
  screen.open();
  screen.choose(6);
  screen.host().advance(1);
  screen.find(0);
  screen.host().advance(0.5);
  screen.host().tap("endNext");
  // The fresh screen is in place after one frame. It starts category 6 by itself because the key
  // holds 7, and it starts level 2 because the end of the first level had already stored index 1.
  screen.host().frame();
  EXPECT_EQ(screen.host().prefs().getInt(keys::category), 7);
  EXPECT_EQ(screen.game().playing(), 6);
  EXPECT_EQ(screen.host().text("levelLabel"), "Nature - Level 2");
}

TEST(WordSearchEnd, TheLastLevelKeepsItsIndexAndEveryButtonGoesToTheList) {
  for (const char* button : {"endCategories", "endNext"}) {
    // Index 4 is the fifth and last level, so finishing it leaves 4 in the store instead of the
    // index of a level that does not exist.
    WordSearchScreen screen(stored({{keys::level(2), 4}}, fixedWords({"CAT"})));
    screen.open();
    screen.choose(2);
    screen.host().advance(1);
    screen.find(0);
    screen.host().advance(0.5);
    EXPECT_EQ(screen.host().prefs().getInt(keys::level(2)), 4);
    EXPECT_EQ(screen.host().text("endTitle"), "Category complete!");
    EXPECT_FALSE(screen.host().visible("endNext"));
    // The next button is hidden after the last level and cannot be tapped, so its case calls
    // newGame(false) directly; that too must clear the category and lead to the list.
    if (std::string(button) == "endNext") {
      screen.game().newGame(false);
    } else {
      screen.host().tap(button);
    }
    screen.host().frame();
    EXPECT_EQ(screen.host().prefs().getInt(keys::category), 0) << button;
    screen.host().advance(1.5);
    EXPECT_EQ(screen.host().find("categoryList").child(2).child(0).text(), "Colours (lvl 5)");
  }
}

TEST(WordSearchEnd, TheCategoriesButtonReturnsToTheListWithTheNextLevelShown) {
  WordSearchScreen screen(tweaked(fixedWords({"CAT"})));
  screen.open();
  screen.choose(3);
  screen.host().advance(1);
  screen.find(0);
  screen.host().advance(0.5);
  screen.host().tap("endCategories");
  screen.host().advance(1.5);
  EXPECT_EQ(screen.host().prefs().getInt(keys::category), 0);
  EXPECT_EQ(screen.host().find("categoryList").child(3).child(0).text(), "Countries (lvl 2)");
}

TEST(WordSearchLeaving, TheBackKeyAndTheBackButtonGoToTheMainMenuAndComeBackToTheList) {
  for (const bool key : {true, false}) {
    // The stored 2 puts category index 1 in play. Both ways out must set the key back to 0, or the
    // next visit would go straight into that level instead of showing the list.
    WordSearchScreen screen(stored({{std::string(keys::category), 2}}));
    screen.host().boot();
    screen.host().load(shell::screens::wordSearch);
    screen.host().advance(1);
    if (key) {
      screen.host().pressBack();
    } else {
      screen.host().tap("botonBack");
    }
    screen.host().frame();
    EXPECT_EQ(screen.host().screen(), shell::screens::inicio);
    EXPECT_EQ(screen.host().prefs().getInt(keys::category), 0);
  }
}

TEST(WordSearchTexts, TheScreenSpeaksTheStoredLanguageAndFallsBackToEnglishLists) {
  WordSearchSetup setup;
  setup.strings["idioma"] = "de";
  setup.texts["wordsearch_animals_de.txt"] = "HUND KATZE MAUS KUH ESEL";
  WordSearchScreen screen(setup);
  screen.open();
  EXPECT_EQ(screen.host().text("titulo"), "Wortsuche");
  EXPECT_EQ(screen.host().text("chooseTitle"), "Wähle eine Kategorie");
  EXPECT_EQ(screen.host().find("botonBack").findText().text(), "« Zurück");
  EXPECT_EQ(screen.host().find("categoryList").child(0).child(0).text(), "Tiere (lvl 1)");
  // German lists where they exist, the English one with an error line where not.
  EXPECT_TRUE(screen.host().loggedError("Missing text \"wordsearch_fruit_de.txt\""));
  // The fallback is decided for each category by itself, so one screen can mix languages: Animals
  // keeps its German list while Fruit gets the English file.
  EXPECT_EQ(screen.game().categories[0].words, "wordsearch_animals_de.txt");
  EXPECT_EQ(screen.game().categories[1].words, "wordsearch_fruit_en.txt");
  screen.choose(0);
  for (const auto& word : screen.game().words()) EXPECT_NE(std::string("HUND KATZE MAUS KUH ESEL").find(word), std::string::npos);
}

}  // namespace
}  // namespace wordsearch_testing
