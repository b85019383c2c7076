/*
 * Runs the word-search screen on a test host and turns a player's moves into taps and drags at the
 * places where buttons and cells lie. Constructing a WordSearchScreen fills preferences and word
 * lists; open() then loads the screen, and choose() starts a level unless a saved board already
 * did. The cell helpers read positions from the running game, so they need a level with its
 * letters laid out. SavedBoard builds a state through chained calls and turns it into the text
 * that a test can place in the preferences beforehand.
 */
#include "WordSearchHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/ScreenNames.h"
#include "wordsearch/Categories.h"
#include "wordsearch/WordSearchScreen.h"
#include "wordsearch/WordSearchStateText.h"

namespace wordsearch_testing {

namespace {

// The lambdas copy the setup because the registry may call them after this function has returned.
// The tweak comes after wordSearchScreen, since the behaviour it changes is on the board by then.
testing_support::HostOptions options(const WordSearchSetup& setup) {
  testing_support::HostOptions options;
  options.canvas = setup.canvas;
  options.prefs = setup.prefs;
  options.screens = [setup](platform::ScreenRegistry& registry) {
    registry.add(std::string(shell::screens::wordSearch), [setup](Element root, platform::Engine& engine) {
      wordsearch::wordSearchScreen(root, engine);
      if (setup.tweak) setup.tweak(*root.findChild("board").behaviour<wordsearch::WordSearch>());
    });
  };
  return options;
}

}  // namespace

SavedBoard& SavedBoard::with(wordsearch::wordData word) {
  state.allWordData.push_back(std::move(word));
  return *this;
}

// Marks only words already in the state, so a word added by with() after this call stays unfound.
// Direction does not matter: line(2, 0) marks CAT, stored as 0 to 2. Both ends must match, so
// line(0, 8) marks neither CAT nor DOG.
SavedBoard& SavedBoard::line(int start, int end, int colour) {
  state.lines.push_back({start, end, colour});
  for (auto& word : state.allWordData) {
    const bool joins = start != end && (word.startPosition == start || word.startPosition == end) &&
                       (word.endPosition == start || word.endPosition == end);
    if (joins) word.found = true;
  }
  return *this;
}

SavedBoard& SavedBoard::at(int category, int level) {
  state.category = category;
  state.level = level;
  return *this;
}

SavedBoard& SavedBoard::seconds(double played) {
  state.seconds = played;
  return *this;
}

// Builds the letters anew from the rows, replacing any set in the state; six rows of six give 36.
// Each char becomes one letter, so the rows must be ASCII.
wordsearch::WordSearchState SavedBoard::played() const {
  wordsearch::WordSearchState board = state;
  board.letters.clear();
  for (const std::string& row : rows) {
    for (const char letter : row) board.letters.emplace_back(1, letter);
  }
  return board;
}

std::string SavedBoard::text() const { return wordsearch::toText(played()); }

// setup_ is declared before host_ and so is initialised first; host_ has to read setup_, because
// the parameter has been moved from. The preferences are written here, ahead of open(), and go
// over equal keys in a store passed in.
WordSearchScreen::WordSearchScreen(WordSearchSetup setup) : setup_(std::move(setup)), host_(options(setup_)) {
  for (const auto& [key, value] : setup_.strings) host_.prefs().setString(key, value);
  for (const auto& [key, value] : setup_.ints) host_.prefs().setInt(key, value);
  for (const auto& shipped : wordsearch::content::kCategories) {
    host_.resources().texts[wordsearch::content::wordListName(shipped.key, "en")] = kShortWords;
  }
  // Runs after the loop that gives each shipped category the short words, so a list named by the
  // test replaces the default.
  for (const auto& [name, text] : setup_.texts) host_.resources().texts[name] = text;
  host_.device().touch = setup_.touch;
}

void WordSearchScreen::open() {
  host_.load(shell::screens::wordSearch);
  host_.advance(1.5);
}

// Looked up on each call instead of being kept, so that it follows the screen now loaded. A
// reference from before a reload should not be used after it.
wordsearch::WordSearch& WordSearchScreen::game() {
  auto* game = host_.behaviour<wordsearch::WordSearch>();
  if (game == nullptr) throw std::runtime_error("no word search on the screen");
  return *game;
}

wordsearch::DrawLines& WordSearchScreen::lines() {
  auto* lines = host_.behaviour<wordsearch::DrawLines>();
  if (lines == nullptr) throw std::runtime_error("no line drawing on the screen");
  return *lines;
}

Element WordSearchScreen::categoryButton(int category) const {
  return host_.find("categoryList").findChild(std::to_string(category));
}

void WordSearchScreen::choose(int category) {
  const Element button = categoryButton(category);
  // A failed ASSERT leaves just this function; the calling test carries on without a level.
  ASSERT_TRUE(button) << "no button for category " << category;
  host_.tapAt(button.worldRect().center());
  // The cells take their places at the end of a frame.
  host_.frame();
}

Vec2 WordSearchScreen::cellCentre(int index) {
  const Element label = game().labels.at(static_cast<std::size_t>(index));
  if (!label) throw std::runtime_error("no cell " + std::to_string(index));
  return label.worldPosition();
}

void WordSearchScreen::drawLine(int from, int to) { host_.drag(cellCentre(from), cellCentre(to), 0.2); }

void WordSearchScreen::touchLine(int from, int to, bool cancelled) {
  host_.touchDrag(cellCentre(from), cellCentre(to), 0.2, cancelled);
}

void WordSearchScreen::find(int word) {
  const auto& data = game().allWordData().at(static_cast<std::size_t>(word));
  drawLine(data.startPosition, data.endPosition);
}

std::vector<std::string> WordSearchScreen::wordLabels() const {
  std::vector<std::string> words;
  for (const Element chip : host_.findOnScreen("wordLabelList").children()) words.push_back(chip.child(0).text());
  return words;
}

}  // namespace wordsearch_testing
