#include "sudoku/Sudoku.h"

#include <chrono>

#include "platform/Engine.h"
#include "shell/Keys.h"
#include "shell/SoundEffects.h"
#include "shell/ScreenNames.h"
#include "sudoku/ClueLimit.h"
#include "sudoku/Conflicts.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/SudokuTexts.h"
#include "sudoku/TimeText.h"

namespace sudoku {

namespace {

using platform::Element;
using Clock = std::chrono::steady_clock;

// On a slow device selection goes on in the next frame sooner than its count says.
constexpr auto kFrameBudget = std::chrono::milliseconds(25);

std::string digitText(int digit) { return digit == 0 ? std::string() : std::to_string(digit); }

int digitOf(const std::string& text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '9') return 0;
  return text[0] - '0';
}

// A square cell size that fits three cells and two spacings in the width.
void sizeSquareCells(Element holder, float width) {
  auto* layout = holder.part<platform::GridLayout>();
  if (layout == nullptr) return;
  const float side =
      (width - 2 * layout->spacing.x - static_cast<float>(layout->padding.left + layout->padding.right)) / 3;
  layout->cellSize = {side, side};
}

void sizeSquareCells(Element holder) { sizeSquareCells(holder, holder.size().x); }

// A box's side as the board's grid gives it, known before the layout pass
// that sizes a box made this frame.
float boxSideOf(Element board) {
  const auto* layout = board.view<platform::GridLayout>();
  return layout != nullptr ? layout->cellSize.x : 0;
}

// A built cell's digit at the size the template now has.
void takeDigitSize(Element label, const platform::Text& look) {
  auto* text = label.part<platform::Text>();
  if (text == nullptr) return;
  text->fontSize = look.fontSize;
  text->minFontSize = look.minFontSize;
}

Element coverOf(Element cellElement) { return cellElement.child(1); }

}  // namespace

// Start ----------------------------------------------------------------------------

void Sudoku::start() {
  numbers.setActive(false);
  newButton.setImageColor(newButton.imageColor().withAlpha(0.3f));
  solvedPanel.setFlag("solved", false);
  sizeSquareCells(grid());
  setTexts();
  limitSetUp();
  generate();
}

void Sudoku::resized() {
  sizeSquareCells(grid());
  for (const Element built : grid().children()) sizeSquareCells(built, boxSideOf(grid()));
  const platform::Text& look = *cell.child(0).view<platform::Text>();
  for (const Element label : labels) takeDigitSize(label, look);
}

void Sudoku::setTexts() {
  const std::string language = prefs().getString(shell::keys::idioma);
  const auto show = [&](Element element, const shell::Localized& text) {
    element.findText().setText(std::string(text.in(language)));
  };
  show(titulo, texts::kTitle);
  show(loadingText, texts::kLoading);
  show(cluesCaption, texts::kClues);
  show(botonBack, texts::kBack);
  show(botonSolution, texts::kSolution);
  show(newButton, texts::kNewPuzzle);
  show(solvedTitle, texts::kSolved);
  show(solvedNew, texts::kAnotherPuzzle);
}

void Sudoku::limitSetUp() {
  const int stored = prefs().getInt(keys::maxClues);
  maxClues = limitFromStored(stored);
  // The stored value stays until the player moves the slider.
  if (stored < 0) {
    log().error("Sudoku: the stored clue limit " + std::to_string(stored) + " is below zero; using " +
                std::to_string(maxClues));
  }
  // Written through the part: the change action would store the limit, and
  // the set-up stores nothing.
  if (auto* slider = maxCluesSlider.part<platform::Slider>()) slider->value = static_cast<float>(maxClues);
  maxCluesText.setText(std::to_string(maxClues));
  tintHandle();
  clueGeneratorType = resolveAutomatic(clueGeneratorType, maxClues, simpleClueGeneratorMinClues);
}

void Sudoku::tintHandle() {
  const Rgba c = handleColour(maxClues);
  maxCluesHandle.setImageColor({c.red, c.green, c.blue, c.alpha});
}

void Sudoku::updateMaxClues() {
  prefs().setInt(keys::maxClues, storedFromSlider(maxCluesSlider.sliderValue()));
  maxClues = prefs().getInt(keys::maxClues);
  maxCluesText.setText(std::to_string(maxClues));
  tintHandle();
}

void Sudoku::generate() {
  sudoku::generate(cells, [this](int min, int max) { return engine().random().range(min, max); });
  startSequence(loadGrid());
}

// Board build and clue selection ---------------------------------------------------

platform::Sequence Sudoku::loadGrid() {
  labels.assign(kCells, Element());
  for (int b = 0; b < 9; ++b) {
    const Element boxElement = cellGrid.copyUnder(grid()).setName("box" + std::to_string(b)).setActive(true);
    for (int i = 9 * b; i < 9 * b + 9; ++i) {
      co_await platform::wait(effectTime / 81);
      const Element copy = cell.copyUnder(boxElement).setName(std::to_string(i)).setActive(true);
      labels[i] = copy.child(0);
      // A slow frame may build a whole box before any layout pass sizes it.
      sizeSquareCells(boxElement, boxSideOf(grid()));
    }
  }
  co_await platform::wait(0.2);
  startSequence(getClues());
}

platform::Sequence Sudoku::getClues() {
  const IntDraw draw = [this](int min, int max) { return engine().random().range(min, max); };
  ClueSelection selection(clueGeneratorType, maxClues, maxAttempts);
  selecting_ = true;
  auto sliceStart = Clock::now();
  int inThisFrame = 0;
  while (!selection.done(cells)) {
    selection.attempt(cells, draw);
    if (++inThisFrame < attemptsPerFrame && Clock::now() - sliceStart < kFrameBudget) continue;
    co_await platform::nextFrame();
    sliceStart = Clock::now();
    inThisFrame = 0;
  }
  if (!selection.finish(cells)) {
    log().error("Sudoku: no puzzle with at most " + std::to_string(selection.limit()) + " clues in " +
                std::to_string(selection.attempts()) + " attempts; showing one with " + std::to_string(clues(cells)));
  }
  selecting_ = false;
  showPuzzle();
  fade = true;
  playStartedAt = time().gameTime();
}

void Sudoku::showPuzzle() {
  sudoku::showPuzzle(cells);
  for (int i = 0; i < kCells; ++i) {
    const bool given = cells[i].clue;
    const Element background = labels[i].parent();
    labels[i].setText(digitText(cells[i].label)).setTextColor(given ? clueLabelColor : labelColor);
    background.setImageColor(given ? clueColor : emptyColor).setPicture(given ? platform::Picture() : cellBackground);
  }
}

// Reveal ---------------------------------------------------------------------------

void Sudoku::update() {
  if (input().backPressed()) {
    quit();
    return;
  }
  if (!fade) return;
  newButton.setImageColor(newButton.imageColor().withAlpha(1));
  revealed_ = true;
  loadingText.setTextColor({1, 1, 1, 0});
  if (!numbers.activeSelf()) startSequence(showNumbers());
  const Element firstCover = coverOf(labels[0].parent());
  if (firstCover.imageColor().a <= 0) {
    fade = false;
    return;
  }
  engine().requestFrameIn(0);  // the covers fade on their own
  const float step = time().frameTime() * fadeSpeed;
  for (const Element label : labels) {
    const Element cover = coverOf(label.parent());
    const platform::Color c = cover.imageColor();
    cover.setImageColor(c.withAlpha(c.a - step));
  }
}

platform::Sequence Sudoku::showNumbers() {
  for (const Element child : numbers.children()) child.setActive(false);
  numbers.setActive(true);
  for (int i = 1; i <= 10; ++i) {
    numbers.child(i).setActive(true);
    co_await platform::wait(effectTime / 15);
  }
  co_await platform::wait(0.5);
  numbers.child(0).setActive(true);
}

// Play -----------------------------------------------------------------------------

bool Sudoku::isClue(int index) const {
  return index >= 0 && index < static_cast<int>(cells.size()) && cells[index].clue;
}

void Sudoku::fill(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(cells.size()) || cells[index].clue) return;
  cells[index].label = digitOf(text);
  labels[index].setText(digitText(cells[index].label));
  shell::playEffect(engine(), dropSound);
  showConflicts();
  if (!solutionShown && !solved && sudoku::solved(cells)) showSolved();
}

void Sudoku::showConflicts() {
  const std::vector<bool> clash = conflicts(cells);
  for (int i = 0; i < kCells; ++i) {
    if (cells[i].clue) continue;
    labels[i].setTextColor(clash[i] ? conflictColor : labelColor);
  }
}

void Sudoku::showSolved() {
  solved = true;
  const std::string language = prefs().getString(shell::keys::idioma);
  solvedTime.setText(std::string(texts::kTime.in(language)) + timeText(time().gameTime() - playStartedAt));
  solvedPanel.setFlag("solved", true);
  shell::playEffect(engine(), solvedSound);
  log().info("Sudoku resuelto: " + timeText(time().gameTime() - playStartedAt));
}

void Sudoku::showSolution() {
  solutionShown = true;
  startSequence(solution());
}

platform::Sequence Sudoku::solution() {
  for (int i = 0; i < kCells; ++i) {
    if (cells[i].clue) continue;
    const bool right = cells[i].label == cells[i].solution;
    labels[i].parent().setImageColor(right ? correctColor : wrongColor);
    cells[i].label = cells[i].solution;
    labels[i].setText(digitText(cells[i].solution));
    showConflicts();
    co_await platform::wait(effectTime / 81);
  }
}

void Sudoku::restart() {
  if (newButton.imageColor().a != 1) return;
  screens().reload();
}

void Sudoku::quit() { screens().load(shell::screens::inicio); }

}  // namespace sudoku
