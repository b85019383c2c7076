#include "wordsearch/WordSearch.h"

#include <algorithm>
#include <charconv>

#include "platform/Engine.h"
#include "shell/Keys.h"
#include "shell/SoundEffects.h"
#include "shell/ScreenNames.h"
#include "wordsearch/Keys.h"
#include "wordsearch/PuzzleGenerator.h"
#include "wordsearch/Utf8.h"
#include "wordsearch/WordList.h"
#include "wordsearch/WordSearchTexts.h"

namespace wordsearch {

namespace {

using platform::Element;

// Category buttons are named by their index.
std::optional<int> indexIn(const std::string& name) {
  int index = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return index;
}

}  // namespace

// Screen start -----------------------------------------------------------------------

void WordSearch::start() {
  setTexts();
  endNextButton.setActive(true);
  startSequence(screenStart());
}

void WordSearch::setTexts() {
  const std::string language = prefs().getString(shell::keys::idioma);
  const auto show = [&](Element element, const shell::Localized& text) {
    element.findText().setText(std::string(text.in(language)));
  };
  show(titulo, texts::kTitle);
  show(chooseTitle, texts::kChoose);
  show(botonBack, texts::kBack);
  show(endTitle, texts::kLevelDone);
  show(endNextButton, texts::kNextLevel);
  show(endCategoriesButton, texts::kCategories);
}

platform::Sequence WordSearch::screenStart() {
  wordEffectLabel.setActive(false);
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
  category_ = categoryIndex;
  level_ = level;
  storedLevelAtStart_ = stored;
  size_ = puzzle.size;
  allWordData.clear();
  for (const std::string& word : words_) allWordData.push_back({word, false, 0, 0});
  checkmarks.assign(words_.size(), Element());
  startSequence(addWordLabels());
  levelLabel.setText(chosen.name + " - Level " + std::to_string(level + 1));
  sizeCells();

  PuzzleGenerator generator(size_, words_, enabledDirections, triesBeforeResetting,
                            [this](int min, int max) { return engine().random().range(min, max); });
  const bool placed = generator.generate();
  characters = generator.characters();
  if (!placed) {
    log().error(std::string(PuzzleGenerator::kNoArrangementMessage));
    return;
  }
  for (std::size_t i = 0; i < allWordData.size(); ++i) {
    allWordData[i].startPosition = generator.allWordData()[i].startPosition;
    allWordData[i].endPosition = generator.allWordData()[i].endPosition;
  }
  generator.fillEmptyCells();
  characters = generator.characters();
  loadGrid();
  fade = true;
}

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
  if (layout == nullptr || size_ <= 0) return;
  const float n = static_cast<float>(size_);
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
    checkmarks[i].setActive(allWordData[i].found);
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
    }
  }
  if (wordEffectLabel.activeSelf()) {
    wordEffectLabel.setAnchoredPosition(wordEffectLabel.anchoredPosition() + platform::Vec2{0, wordEffectSpeed * frameTime});
  }
}

void WordSearch::drewNewLine(int startPosition, int endPosition, bool removeLine, platform::Vec2 position) {
  if (levelDone_) return;
  bool foundOne = false;
  for (wordData& data : allWordData) {
    const bool ends = startPosition != endPosition &&
                      (data.startPosition == startPosition || data.startPosition == endPosition) &&
                      (data.endPosition == startPosition || data.endPosition == endPosition);
    if (!ends) continue;
    data.found = !removeLine;
    if (removeLine || !wordEffects) continue;
    foundOne = true;
    if (wordEffect.valid()) {
      wordEffectLabel.setActive(false);
      stopSequence(wordEffect);
    }
    wordEffectCell = endPosition;
    wordEffect = startSequence(newWordEffect(data, position));
  }
  if (!removeLine && foundOne) shell::playEffect(engine(), foundSound);
  if (done()) endLevel();
}

bool WordSearch::done() {
  bool all = true;
  for (std::size_t i = 0; i < allWordData.size(); ++i) {
    if (i < checkmarks.size()) checkmarks[i].setActive(allWordData[i].found);
    all = all && allWordData[i].found;
  }
  return all;
}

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
  const float half = std::min(boardWidth / 2, static_cast<float>(letterCount(word)) * fontSize * 0.36f + 20);
  return {std::clamp(position.x, half, boardWidth - half), position.y};
}

// Level end --------------------------------------------------------------------------

void WordSearch::endLevel() {
  if (!category_) return;
  const int level = level_;
  const int levels = static_cast<int>(categories[static_cast<std::size_t>(*category_)].wordPuzzles.size());
  if (level == levels - 1) {
    backToMenu = true;
  } else {
    prefs().update(platform::movedOnFrom(keys::level(*category_), storedLevelAtStart_, level + 1));
  }
  if (backToMenu) {
    endTitle.findText().setText(
        std::string(texts::kCategoryDone.in(prefs().getString(shell::keys::idioma))));
    endNextButton.setActive(false);
  }
  endPanelAnimator.setFlag("done", true);
  levelDone_ = true;
  shell::playEffect(engine(), doneSound);
  log().info("Word search level done: " + std::to_string(*category_) + " " + std::to_string(level + 1));
}

void WordSearch::newGame(bool useCategories) {
  const bool toList = useCategories || backToMenu || !category_;
  prefs().setInt(keys::category, toList ? 0 : *category_ + 1);
  screens().reload();
}

void WordSearch::back() {
  // Coming back from the menu shows the list, not the level that was left.
  if (prefs().getInt(keys::category) != 0) prefs().setInt(keys::category, 0);
  screens().load(shell::screens::inicio);
}

void WordSearch::quit() { screens().quit(); }

}  // namespace wordsearch
