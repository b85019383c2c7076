#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "TestHost.h"
#include "wordsearch/DrawLines.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchState.h"

namespace wordsearch_testing {

using platform::Element;
using platform::Vec2;

// Short words for every shipped category, so any level can be made.
inline const std::string kShortWords = "CAT DOG COW PIG HEN OWL BEE ANT ELK EMU YAK RAT FOX BAT";

// How a test wants its word-search screen: the stored preferences, the word
// lists by resource name (every shipped English list is kShortWords unless
// named here), any setting of the screen's design changed, and whether the
// device has a touch screen.
struct WordSearchSetup {
  std::map<std::string, std::string> strings{{"idioma", "en"}, {"sonido", "on"}};
  std::map<std::string, int> ints;
  std::map<std::string, std::string> texts;
  std::function<void(wordsearch::WordSearch&)> tweak;
  bool touch = false;
  Vec2 canvas{1080, 1920};
  // A store that an earlier run of the app left, when given.
  std::shared_ptr<platform::Prefs> prefs;
};

// A board in play as a saved one holds it, written row by row: category 0's
// first level on a 6 × 6 grid with four words along its first rows, and
// "TAC" on the same two cells as "CAT".
struct SavedBoard {
  wordsearch::WordSearchState state{
      0, 0, 6, {}, {{"CAT", false, 0, 2}, {"DOG", false, 6, 8}, {"OWL", false, 12, 14}, {"BEE", false, 18, 20}}, {}, 0};
  std::vector<std::string> rows{"CATXYZ", "DOGQRS", "OWLMNP", "BEEJKU", "VWXYZA", "BCDEFG"};

  SavedBoard& with(wordsearch::wordData word);
  // Draws the line and marks the words it joins, as play does.
  SavedBoard& line(int start, int end, int colour = wordsearch::kOwnColour);
  SavedBoard& at(int category, int level);
  SavedBoard& seconds(double played);
  wordsearch::WordSearchState played() const;
  std::string text() const;
};

// The word-search screen on the test host, with the moves a player makes.
class WordSearchScreen {
 public:
  explicit WordSearchScreen(WordSearchSetup setup = {});

  // Loads the screen and runs until its category buttons are all out.
  void open();
  testing_support::TestHost& host() { return host_; }
  wordsearch::WordSearch& game();
  wordsearch::DrawLines& lines();

  // Taps the category's button and lets the first frames of the level run.
  void choose(int category);
  Element categoryButton(int category) const;
  // Where a letter sits on the canvas.
  Vec2 cellCentre(int index);
  // A mouse line from the centre of one cell to another.
  void drawLine(int from, int to);
  void touchLine(int from, int to, bool cancelled = false);
  // Draws the line from the word's first letter to its last.
  void find(int word);
  std::vector<std::string> wordLabels() const;

 private:
  WordSearchSetup setup_;
  testing_support::TestHost host_;
};

}  // namespace wordsearch_testing
