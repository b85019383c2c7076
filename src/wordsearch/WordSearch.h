#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "wordsearch/Directions.h"
#include "wordsearch/WordSearchState.h"
#include "wordsearch/characterCell.h"
#include "wordsearch/wordData.h"
#include "wordsearch/wordPuzzle.h"

namespace wordsearch {

class DrawLines;

// A category of the screen's design.
struct category {
  std::string name;                     // on its button and in the level label
  std::string words;                    // the name of its word-list text
  std::vector<wordPuzzle> wordPuzzles;  // entry n is level n
  platform::Picture icon;               // shown on its button
  platform::Color tint;                 // of its button
};

// The word-search screen. Its element carries the grid layout that holds
// the letter cells. It offers the categories, starts a level (labels,
// grid, the generator), marks the words that lines drawn from end to end
// find, and stores each category's progress and best time. The level in
// play is a WordSearchState, saved after every line so that it outlives the
// app and continued when the screen opens again.
class WordSearch : public platform::BehaviourOf<WordSearch> {
 public:
  // Settings of the screen's design.
  std::vector<category> categories;
  bool textFileWords = true;
  bool includeWordsWithSameLength = false;
  DirectionFlags enabledDirections{};
  int triesBeforeResetting = 100;
  platform::Element characterCell;  // a cell: its first child carries the letter
  platform::Element categoryButton;
  platform::Element categoryList;
  platform::Element wordLabel;  // first child the word; the first child of its second child the check mark
  platform::Element wordLabelList;
  platform::Element startLevelUI;  // a fade group
  float effectTime = 1;
  bool center = true;
  float fadespeed = 2;
  platform::Element levelLabel;
  platform::Element clockLabel;  // the play time, m:ss
  platform::Element bestLabel;   // the category's best time
  bool wordEffects = true;
  platform::Element wordEffectLabel;
  float newWordEffectTime = 1;
  float wordEffectSpeed = 100;
  platform::Element endPanelAnimator;  // carries the flag "done"
  platform::Element endNextButton;     // hidden after a category's last level
  float letterSize = 0.6f;             // of a cell's width
  // Labelled by the stored language.
  platform::Element titulo;
  platform::Element chooseTitle;
  platform::Element botonBack;
  platform::Element endTitle;
  platform::Element endCategoriesButton;
  platform::Element endTime;  // the level's time
  platform::Element endBest;  // a new best, or the best to beat
  platform::Sound foundSound;
  platform::Sound doneSound;

  // Cell size in layout units, for the line components.
  float width = 0;
  platform::Color lastColor{0, 0, 0, 0};

  // The grid, by cell index, with the cells' labels (none before the grid is built).
  std::vector<wordsearch::characterCell> characters;
  std::vector<platform::Element> labels;
  // The check marks of the level's words, in the order of allWordData().
  std::vector<platform::Element> checkmarks;

  void start() override;
  void update() override;
  // The board has a new size: the cells, their letters and the floating word
  // follow it, and the cells stand in their new places at once.
  void resized() override;
  // The clock's time since the last line is saved too: a phone may end a
  // hidden app unseen.
  void hiddenFromView() override;

  void startLevel(int categoryIndex);
  // A finished line (removeLine false, at the end cell's anchored position,
  // in its colour) or an undone one (removeLine true).
  void drewNewLine(int startPosition, int endPosition, bool removeLine, platform::Vec2 position,
                   int colour = kOwnColour);
  // Whether the board takes a line between these cells now.
  bool takesLine(int startPosition, int endPosition) const;
  // Refreshes the check marks; true when every word is found.
  bool done();
  void endLevel();
  // Leaves the level: back to the list, or on to the category's next level.
  void newGame(bool useCategories);
  void back();
  void quit();

  // For tests and dumps.
  int size() const { return state_.size; }
  const std::vector<std::string>& words() const { return words_; }
  // The level's words, where they lie and whether they are found.
  const std::vector<wordData>& allWordData() const { return state_.allWordData; }
  const WordSearchState& state() const { return state_; }
  double playTime() const { return state_.seconds; }
  bool levelDone() const { return levelDone_; }
  std::optional<int> playing() const { return category_; }

 private:
  void setTexts();
  platform::Sequence screenStart();
  // The board saved when the app last ended, continued; false when there is
  // none, or one that cannot be played, which goes with an error line.
  bool continueSavedBoard();
  // What a new and a continued level share, up to the grid.
  void beginLevel(int categoryIndex, int level);
  // Once the grid's letters are known.
  void showGrid();
  void tickClock();
  void showClock();
  void showBest();
  void recordBest();
  void saveBoard();
  // The board in play ends: it is no longer saved.
  void endBoard();
  platform::Sequence addWordLabels();
  platform::Sequence newWordEffect(wordData data, platform::Vec2 position);
  // Rises on from its cell's new place, as far above it as before.
  void followWordEffectCell();
  // The floating word's place: at the line's end, moved in so that it is read whole.
  platform::Vec2 insideBoard(platform::Vec2 position, const std::string& word) const;
  bool chooseWords(const wordsearch::category& chosen, const wordPuzzle& puzzle);
  void sizeCells();
  void sizeLetters();
  void loadGrid();
  int storedLevel(int categoryIndex);
  DrawLines* drawLines() const;

  platform::Element grid() const { return element(); }
  WordSearchState state_;
  std::vector<std::string> words_;
  std::optional<int> category_;
  // The level in play, and its category's stored level as read at its start.
  int level_ = 0;
  int storedLevelAtStart_ = 0;
  // The clock runs once the board is in view, until every word is found.
  bool clockRunning_ = false;
  bool fade = false;
  platform::SequenceHandle wordEffect;
  // The floating word's cell and where it began to rise, so that it rises
  // from that cell on a board of another size.
  int wordEffectCell = -1;
  platform::Vec2 wordEffectStart;
  bool levelDone_ = false;
  bool backToMenu = false;
};

}  // namespace wordsearch
