#include "wordsearch/WordSearch.h"

#include <algorithm>
#include <charconv>

#include "platform/Engine.h"
#include "puzzle/PlayTime.h"
#include "shell/Keys.h"
#include "shell/PuzzleHeader.h"
#include "shell/ScreenNames.h"
#include "shell/SoundEffects.h"
#include "wordsearch/BestTime.h"
#include "wordsearch/DrawLines.h"
#include "wordsearch/Keys.h"
#include "wordsearch/PuzzleGenerator.h"
#include "wordsearch/Utf8.h"
#include "wordsearch/WordList.h"
#include "wordsearch/WordSearchStateText.h"
#include "wordsearch/WordSearchTexts.h"

namespace wordsearch {

namespace {

using platform::Element;

// Category buttons are named by their index.
std::optional<int> indexIn(const std::string& name) {
  int index = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name has to be a number: "3" gives 3, while "3x" stops early and an empty name is an
  // error, so both give nothing.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return index;
}

// The grid as the generator leaves it: cell k is column k mod size, row k div size.
std::vector<characterCell> cellsOf(const WordSearchState& state) {
  std::vector<characterCell> cells;
  for (std::size_t k = 0; k < state.letters.size(); ++k) {
    const int index = static_cast<int>(k);
    cells.push_back({state.letters[k], index % state.size, index / state.size});
  }
  return cells;
}

}  // namespace

// Screen start -----------------------------------------------------------------------

void WordSearch::start() {
  setTexts();
  endNextButton.setActive(true);
  startSequence(screenStart());
}

void WordSearch::setTexts() {
  shell::showTexts(prefs().getString(shell::keys::idioma), {{titulo, texts::kTitle},
                                                            {chooseTitle, texts::kChoose},
                                                            {botonBack, texts::kBack},
                                                            {endTitle, texts::kLevelDone},
                                                            {endNextButton, texts::kNextLevel},
                                                            {endCategoriesButton, texts::kCategories}});
}

platform::Sequence WordSearch::screenStart() {
  wordEffectLabel.setActive(false);
  // A board left in play goes on, whatever level the list would start.
  if (continueSavedBoard()) co_return;
  const int stored = prefs().getInt(keys::category);
  if (stored > 0 && stored <= static_cast<int>(categories.size())) {
    // No list to choose from: the panel only covers the board while it is made.
    chooseTitle.setActive(false);
    startLevel(stored - 1);
    if (category_) co_return;
    // The level could not start: the list lets the player choose another.
    chooseTitle.setActive(true);
  }
  if (stored < 0 || stored > static_cast<int>(categories.size())) {
    log().error("Word search: no category " + std::to_string(stored) + "; showing the list");
  }
  const int count = static_cast<int>(categories.size());
  for (int i = 0; i < count; ++i) {
    const category& entry = categories[static_cast<std::size_t>(i)];
    const Element button = categoryButton.copyUnder(categoryList).setName(std::to_string(i)).setActive(true);
    button.child(0).findText().setText(entry.name + " (lvl " + std::to_string(storedLevel(i) + 1) + ")");
    button.setImageColor(entry.tint);
    if (const Element icon = button.child(1)) icon.setPicture(entry.icon);
    button.onClick([](Element self) {
      auto* wordSearch = self.tree()->findBehaviour<WordSearch>();
      const auto index = indexIn(self.name());
      if (wordSearch != nullptr && index) wordSearch->startLevel(*index);
    });
    co_await platform::wait(effectTime / static_cast<float>(count));
  }
}

// Progress stays within the category's levels: a stored value outside them,
// however large, plays and shows the nearest level.
int WordSearch::storedLevel(int categoryIndex) {
  const int stored = prefs().getInt(keys::level(categoryIndex));
  const int levels = static_cast<int>(categories[static_cast<std::size_t>(categoryIndex)].wordPuzzles.size());
  return std::clamp(stored, 0, std::max(0, levels - 1));
}

// Level start ------------------------------------------------------------------------

void WordSearch::startLevel(int categoryIndex) {
  // The list stays on screen while it fades: one level per screen.
  if (category_) return;
  if (categoryIndex < 0 || categoryIndex >= static_cast<int>(categories.size())) {
    log().error("Word search: no category " + std::to_string(categoryIndex));
    return;
  }
  const category& chosen = categories[static_cast<std::size_t>(categoryIndex)];
  if (chosen.wordPuzzles.empty()) {
    log().error("Word search: category " + chosen.name + " has no levels");
    return;
  }
  const int level = storedLevel(categoryIndex);
  const int stored = prefs().getInt(keys::level(categoryIndex));
  if (stored != level) {
    log().error("Word search: stored level " + std::to_string(stored) + " of " + chosen.name + " is out of range; playing level " +
                std::to_string(level + 1));
  }
  const wordPuzzle& puzzle = chosen.wordPuzzles[static_cast<std::size_t>(level)];
  // A list that cannot be read starts nothing: every other category stays playable.
  if (!chooseWords(chosen, puzzle)) return;
  state_ = WordSearchState{categoryIndex, level, puzzle.size, {}, {}, {}, 0};
  for (const std::string& word : words_) state_.allWordData.push_back({word, false, 0, 0});
  beginLevel(categoryIndex, level);

  PuzzleGenerator generator(state_.size, words_, enabledDirections, triesBeforeResetting,
                            [this](int min, int max) { return engine().random().range(min, max); });
  const bool placed = generator.generate();
  characters = generator.characters();
  if (!placed) {
    log().error(std::string(PuzzleGenerator::kNoArrangementMessage));
    return;
  }
  for (std::size_t i = 0; i < state_.allWordData.size(); ++i) {
    state_.allWordData[i].startPosition = generator.allWordData()[i].startPosition;
    state_.allWordData[i].endPosition = generator.allWordData()[i].endPosition;
  }
  generator.fillEmptyCells();
  characters = generator.characters();
  for (const auto& cell : characters) state_.letters.push_back(cell.character);
  showGrid();
  saveBoard();
}

bool WordSearch::continueSavedBoard() {
  const std::string text = prefs().getString(keys::board);
  if (text.empty()) return false;
  std::optional<WordSearchState> saved = wordSearchStateFromText(text);
  const auto exists = [this](const WordSearchState& state) {
    return state.category < static_cast<int>(categories.size()) &&
           state.level < static_cast<int>(categories[static_cast<std::size_t>(state.category)].wordPuzzles.size());
  };
  if (!saved || !exists(*saved)) {
    log().error("Word Search: the saved board cannot be read; a new one starts");
    prefs().setString(keys::board, "");
    return false;
  }
  chooseTitle.setActive(false);
  state_ = std::move(*saved);
  words_.clear();
  for (const wordData& data : state_.allWordData) words_.push_back(data.word);
  beginLevel(state_.category, state_.level);
  characters = cellsOf(state_);
  showGrid();
  // The bars lie on the cells, which the grid places only at the end of a frame.
  engine().tree().layout();
  if (DrawLines* lines = drawLines()) lines->drawAgain(state_.lines);
  log().info("Word Search: " + categories[static_cast<std::size_t>(state_.category)].name + " level " +
             std::to_string(state_.level + 1) + " continues with " + std::to_string(state_.lines.size()) + " lines");
  return true;
}

void WordSearch::beginLevel(int categoryIndex, int level) {
  category_ = categoryIndex;
  level_ = level;
  storedLevelAtStart_ = prefs().getInt(keys::level(categoryIndex));
  checkmarks.assign(words_.size(), Element());
  startSequence(addWordLabels());
  levelLabel.setText(categories[static_cast<std::size_t>(categoryIndex)].name + " - Level " +
                     std::to_string(level + 1));
  sizeCells();
  showClock();
  showBest();
}

void WordSearch::showGrid() {
  loadGrid();
  fade = true;
}

// Fills words_ from the puzzle itself or, with textFileWords on, from a random draw on the
// category's list. On failure words_ keeps its old value and the reason is logged.
bool WordSearch::chooseWords(const category& chosen, const wordPuzzle& puzzle) {
  if (!textFileWords) {
    words_ = puzzle.words;
    return true;
  }
  // A missing list has already written its error line; it has no words.
  const std::string text = engine().resources().text(chosen.words).value_or(std::string());
  WordSelection selection =
      selectWords(wordListEntries(text), puzzle.numberOfWords, puzzle.size, includeWordsWithSameLength, chosen.name,
                  [this](int min, int max) { return engine().random().range(min, max); });
  if (selection.error) {
    log().error(*selection.error);
    return false;
  }
  words_ = std::move(selection.words);
  return true;
}

void WordSearch::sizeCells() {
  auto* layout = grid().part<platform::GridLayout>();
  if (layout == nullptr || state_.size <= 0) return;
  const float n = static_cast<float>(state_.size);
  const platform::Vec2 rect = grid().size();
  width = rect.x / n - layout->spacing.x * (n - 1) / n -
          static_cast<float>(layout->padding.left + layout->padding.right) / n;
  layout->cellSize = {width, width};
  if (center) layout->padding.top = static_cast<int>(rect.y * 0.5f - (width + layout->spacing.y) * n * 0.5f);
}

void WordSearch::sizeLetters() {
  for (const Element label : labels) {
    if (auto* text = label.part<platform::Text>()) text->fontSize = width * letterSize;
  }
}

void WordSearch::loadGrid() {
  labels.assign(characters.size(), Element());
  for (std::size_t k = 0; k < characters.size(); ++k) {
    const Element copy = characterCell.copyUnder(grid()).setName(std::to_string(k)).setActive(true);
    labels[k] = copy.child(0);
    labels[k].setText(upperCased(characters[k].character));
  }
  sizeLetters();
}

void WordSearch::resized() {
  if (labels.empty()) return;
  sizeCells();
  sizeLetters();
  // The grid places its cells only at the end of the frame; what is laid on
  // them during this one (the lines, the floating word) needs them placed.
  engine().tree().layout();
  if (wordEffectLabel.activeSelf()) followWordEffectCell();
}

void WordSearch::followWordEffectCell() {
  if (wordEffectCell < 0 || wordEffectCell >= static_cast<int>(labels.size())) return;
  const platform::Vec2 risen = wordEffectLabel.anchoredPosition() - wordEffectStart;
  const platform::Vec2 cell = labels[static_cast<std::size_t>(wordEffectCell)].parent().anchoredPosition();
  wordEffectStart = insideBoard(cell, wordEffectLabel.text());
  wordEffectLabel.setAnchoredPosition(wordEffectStart + risen);
}

platform::Sequence WordSearch::addWordLabels() {
  const float count = static_cast<float>(words_.size());
  for (std::size_t i = 0; i < words_.size(); ++i) {
    const Element label = wordLabel.copyUnder(wordLabelList).setActive(true);
    label.child(0).findText().setText(words_[i]);
    checkmarks[i] = label.child(1).child(0);
    checkmarks[i].setActive(state_.allWordData[i].found);
    co_await platform::wait(effectTime / count);
  }
}

// Play -------------------------------------------------------------------------------

void WordSearch::update() {
  if (input().backPressed()) {
    back();
    return;
  }
  const float frameTime = static_cast<float>(time().frameTime());
  // The fade and the rising word move on their own, frame by frame.
  if (fade || wordEffectLabel.activeSelf()) engine().requestFrameIn(0);
  if (fade) {
    if (startLevelUI.alpha() > 0) {
      startLevelUI.setAlpha(startLevelUI.alpha() - frameTime * fadespeed);
    } else {
      fade = false;
      startLevelUI.setActive(false);
      // The search begins as soon as the letters are in view, before any line.
      clockRunning_ = !levelDone_;
    }
  }
  if (clockRunning_) tickClock();
  if (wordEffectLabel.activeSelf()) {
    wordEffectLabel.setAnchoredPosition(wordEffectLabel.anchoredPosition() + platform::Vec2{0, wordEffectSpeed * frameTime});
  }
}

void WordSearch::drewNewLine(int startPosition, int endPosition, bool removeLine, platform::Vec2 position, int colour) {
  if (levelDone_) return;
  const bool moved = removeLine ? apply(state_, UndoLine{startPosition, endPosition})
                                : apply(state_, DrawLine{startPosition, endPosition, colour});
  const std::vector<int> joined =
      moved && !removeLine ? wordsJoinedBy(state_, startPosition, endPosition) : std::vector<int>();
  for (const int word : joined) {
    if (!wordEffects) break;
    if (wordEffect.valid()) {
      wordEffectLabel.setActive(false);
      stopSequence(wordEffect);
    }
    wordEffectCell = endPosition;
    wordEffect = startSequence(newWordEffect(state_.allWordData[static_cast<std::size_t>(word)], position));
  }
  if (!joined.empty() && wordEffects) shell::playEffect(engine(), foundSound);
  if (done()) {
    endLevel();
    return;
  }
  if (moved) saveBoard();
}

bool WordSearch::takesLine(int startPosition, int endPosition) const {
  return !levelDone_ && legal(state_, DrawLine{startPosition, endPosition, kOwnColour});
}

bool WordSearch::done() {
  bool all = true;
  for (std::size_t i = 0; i < state_.allWordData.size(); ++i) {
    const bool found = state_.allWordData[i].found;
    if (i < checkmarks.size()) checkmarks[i].setActive(found);
    all = all && found;
  }
  return all;
}

// The clock ------------------------------------------------------------------------

void WordSearch::tickClock() {
  const double before = state_.seconds;
  tick(state_, time().frameTimeExact());
  if (puzzle::showsAnotherSecond(before, state_.seconds)) showClock();
  // A still board sleeps between frames: the next second must still show.
  engine().requestFrameIn(puzzle::untilNextSecond(state_.seconds));
}

void WordSearch::showClock() { clockLabel.setText(puzzle::playTimeText(state_.seconds)); }

void WordSearch::showBest() {
  const std::optional<int> best = storedBestTime(prefs(), state_.category);
  const std::string language = prefs().getString(shell::keys::idioma);
  bestLabel.setText(std::string(texts::kBest.in(language)) + (best ? puzzle::playTimeText(*best / 1000.0) : "-:--"));
}

// The saved board ------------------------------------------------------------------

void WordSearch::saveBoard() { prefs().setString(keys::board, toText(state_)); }

void WordSearch::hiddenFromView() {
  // Only a board that was made and goes on is saved.
  if (category_ && !levelDone_ && !labels.empty()) saveBoard();
}

void WordSearch::endBoard() {
  if (!prefs().getString(keys::board).empty()) prefs().setString(keys::board, "");
}

DrawLines* WordSearch::drawLines() const { return engine().tree().findBehaviour<DrawLines>(); }

platform::Sequence WordSearch::newWordEffect(wordData data, platform::Vec2 position) {
  const platform::Color c = lastColor;
  // The line's colour at full strength: its bar is translucent, the word must read.
  if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= 9.99999944e-11f) wordEffectLabel.setTextColor(c.withAlpha(1));
  wordEffectStart = insideBoard(position, data.word);
  wordEffectLabel.setAnchoredPosition(wordEffectStart);
  wordEffectLabel.setText(data.word);
  wordEffectLabel.setActive(true);
  co_await platform::wait(newWordEffectTime);
  wordEffectLabel.setActive(false);
}

platform::Vec2 WordSearch::insideBoard(platform::Vec2 position, const std::string& word) const {
  // A bold capital is about 0.72 of the font size wide.
  const auto* text = wordEffectLabel.view<platform::Text>();
  const float fontSize = text != nullptr ? text->fontSize : 0;
  const float boardWidth = grid().size().x;
  // Half the word's width plus 20 to spare. Six letters at size 80 give 172.8 + 20 = 192.8, so on
  // a 1000-wide board x stays between 192.8 and 807.2. The cap at half the board keeps the clamp's
  // lower bound from passing its upper one; a word that long sits in the middle.
  const float half = std::min(boardWidth / 2, static_cast<float>(letterCount(word)) * fontSize * 0.36f + 20);
  return {std::clamp(position.x, half, boardWidth - half), position.y};
}

// Level end --------------------------------------------------------------------------

void WordSearch::endLevel() {
  if (!category_) return;
  clockRunning_ = false;
  endBoard();
  const int level = level_;
  const int levels = static_cast<int>(categories[static_cast<std::size_t>(*category_)].wordPuzzles.size());
  // A continued level moves the progress on only from the level it was saved at.
  const bool fromThisLevel = std::clamp(storedLevelAtStart_, 0, levels - 1) == level;
  if (level == levels - 1) {
    backToMenu = true;
  } else if (fromThisLevel) {
    prefs().update(platform::movedOnFrom(keys::level(*category_), storedLevelAtStart_, level + 1));
  }
  const std::string language = prefs().getString(shell::keys::idioma);
  if (backToMenu) {
    endTitle.findText().setText(std::string(texts::kCategoryDone.in(language)));
    endNextButton.setActive(false);
  }
  recordBest();
  endPanelAnimator.setFlag("done", true);
  levelDone_ = true;
  shell::playEffect(engine(), doneSound);
  log().info("Word search level done: " + std::to_string(*category_) + " " + std::to_string(level + 1));
}

// Only a level played to its end sets a time: one ended any other way has none.
void WordSearch::recordBest() {
  const std::string language = prefs().getString(shell::keys::idioma);
  endTime.setText(std::string(texts::kTime.in(language)) + puzzle::playTimeText(state_.seconds));
  if (!complete(state_)) {
    endBest.setText("");
    return;
  }
  const int milliseconds = millisecondsOf(state_.seconds);
  // Decided against the store as it is written: a better time another copy
  // of the game stored meanwhile stays, and this one is no new best.
  const bool better =
      platform::writesKey(prefs().update(bestTimeDecision(*category_, milliseconds)), keys::bestTime(*category_));
  const std::optional<int> best = storedBestTime(prefs(), *category_);
  endBest.setText(better ? std::string(texts::kNewBest.in(language))
                         : std::string(texts::kBest.in(language)) + puzzle::playTimeText(best.value_or(0) / 1000.0));
  showBest();
}

void WordSearch::newGame(bool useCategories) {
  endBoard();
  const bool toList = useCategories || backToMenu || !category_;
  prefs().setInt(keys::category, toList ? 0 : *category_ + 1);
  screens().reload();
}

void WordSearch::back() {
  endBoard();
  // Coming back from the menu shows the list, not the level that was left.
  if (prefs().getInt(keys::category) != 0) prefs().setInt(keys::category, 0);
  screens().load(shell::screens::inicio);
}

void WordSearch::quit() { screens().quit(); }

}  // namespace wordsearch
