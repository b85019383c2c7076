#include "sudoku/Sudoku.h"

#include <chrono>

#include "platform/Engine.h"
#include "puzzle/PlayTime.h"
#include "shell/Keys.h"
#include "shell/PuzzleHeader.h"
#include "shell/ScreenNames.h"
#include "shell/SoundEffects.h"
#include "sudoku/BestTime.h"
#include "sudoku/ClueLimit.h"
#include "sudoku/Keys.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/SudokuStateText.h"
#include "sudoku/SudokuTexts.h"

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

std::string replaced(std::string_view pattern, std::string_view name, std::string_view value) {
  std::string text(pattern);
  const std::size_t at = text.find(name);
  if (at != std::string::npos) text.replace(at, name.size(), value);
  return text;
}

std::string bestLine(const std::string& language, const ClueBand& band, std::optional<int> milliseconds) {
  const std::string withBand =
      replaced((milliseconds ? texts::kBestTime : texts::kNoBestTime).in(language), "{clues}", band.shown);
  return milliseconds ? replaced(withBand, "{time}", puzzle::playTimeText(*milliseconds / 1000.0)) : withBand;
}

}  // namespace

// Start ----------------------------------------------------------------------------

void Sudoku::start() {
  numbers.setActive(false);
  newButton.setImageColor(newButton.imageColor().withAlpha(0.3f));
  solvedPanel.setFlag("solved", false);
  solvedBest.setActive(false);
  sizeSquareCells(grid());
  setTexts();
  limitSetUp();
  showUndo();
  if (std::optional<SudokuState> saved = savedBoard()) {
    continueBoard(std::move(*saved));
    return;
  }
  generate();
}

void Sudoku::resized() {
  sizeSquareCells(grid());
  for (const Element built : grid().children()) sizeSquareCells(built, boxSideOf(grid()));
  const platform::Text& look = *cell.child(0).view<platform::Text>();
  for (const Element label : labels) takeDigitSize(label, look);
}

void Sudoku::setTexts() {
  shell::showTexts(prefs().getString(shell::keys::idioma), {{titulo, texts::kTitle},
                                                            {loadingText, texts::kLoading},
                                                            {cluesCaption, texts::kClues},
                                                            {botonBack, texts::kBack},
                                                            {botonSolution, texts::kSolution},
                                                            {newButton, texts::kNewPuzzle},
                                                            {solvedTitle, texts::kSolved},
                                                            {solvedNew, texts::kAnotherPuzzle}});
  bestTimeText.setText("");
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

std::optional<SudokuState> Sudoku::savedBoard() {
  const std::string text = prefs().getString(keys::board);
  if (text.empty()) return std::nullopt;
  std::optional<SudokuState> saved = sudokuStateFromText(text);
  // A board that has ended was never meant to be saved.
  if (saved && outcome(*saved) == Outcome::playing) return saved;
  log().error("Sudoku: the saved board cannot be read; a new one starts");
  endBoard();
  return std::nullopt;
}

// The board is built as a new one is, and shown without a selection.
void Sudoku::continueBoard(SudokuState saved) {
  state_ = std::move(saved);
  cells = cellsOf(*state_);
  resumed_ = true;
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
  if (resumed_) {
    revealPuzzle();
    co_return;
  }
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
  state_ = newState(cells);
  revealPuzzle();
}

void Sudoku::revealPuzzle() {
  showPuzzle();
  fade = true;
  boardShown_ = true;
  save();
  showBest();
  showUndo();
}

void Sudoku::showPuzzle() {
  for (int i = 0; i < kCells; ++i) {
    const bool given = state_->clues[i];
    labels[i]
        .parent()
        .setImageColor(given ? clueColor : emptyColor)
        .setPicture(given ? platform::Picture() : cellBackground);
  }
  drawBoard();
}

// Every cell's digit as the state has it; a digit against its row, column or
// box in the conflict colour.
void Sudoku::drawBoard() {
  const std::vector<bool> clash = conflicts(*state_);
  for (int i = 0; i < kCells; ++i) {
    cells[i].label = shownDigit(*state_, i);
    const platform::Color ink = state_->clues[i] ? clueLabelColor : clash[i] ? conflictColor : labelColor;
    labels[i].setText(digitText(cells[i].label)).setTextColor(ink);
  }
}

// Reveal ---------------------------------------------------------------------------

void Sudoku::update() {
  if (input().backPressed()) {
    quit();
    return;
  }
  if (input().undoPressed()) undoMove();
  if (input().redoPressed()) redoMove();
  tickClock();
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
  if (!state_ || !boardShown_ || index < 0 || index >= kCells || state_->clues[index]) return;
  // A drop that solves the puzzle is timed with the frame it comes in.
  tickClock();
  shell::playEffect(engine(), dropSound);
  if (!apply(*state_, writing(*state_, index, digitOf(text)))) return;
  afterMove();
}

// Only on a board the player can see. The clock takes this frame first, so
// the board saved after the move holds it.
void Sudoku::undoMove() {
  if (!state_ || !boardShown_) return;
  tickClock();
  if (undo(*state_)) afterMove();
}

void Sudoku::redoMove() {
  if (!state_ || !boardShown_) return;
  tickClock();
  if (redo(*state_)) afterMove();
}

void Sudoku::afterMove() {
  drawBoard();
  showUndo();
  if (outcome(*state_) == Outcome::solved) {
    showSolved();
    return;
  }
  save();
}

void Sudoku::tickClock() {
  if (!state_ || !boardShown_ || tickedFrame_ == time().frameCount()) return;
  tickedFrame_ = time().frameCount();
  tick(*state_, time().frameTimeExact());
}

// Only a puzzle in play is saved: once it has ended, nothing brings it back.
void Sudoku::save() {
  if (!state_ || outcome(*state_) != Outcome::playing) return;
  prefs().setString(keys::board, toText(*state_));
}

// A store that never held a board is left without the key.
void Sudoku::endBoard() {
  if (!prefs().getString(keys::board).empty()) prefs().setString(keys::board, "");
}

void Sudoku::showUndo() {
  const bool live = state_.has_value() && boardShown_;
  shell::showUndoState(undoButtons, live && canUndo(*state_), live && canRedo(*state_));
}

void Sudoku::showBest() {
  if (!state_) return;
  const ClueBand& band = bandOf(clueCount(*state_));
  const std::string language = prefs().getString(shell::keys::idioma);
  const std::string line = bestLine(language, band, storedBestTime(prefs(), band));
  bestTimeText.setText(line);
  // A solve that betters nothing is shown beside the best it did not reach.
  if (outcome(*state_) == Outcome::solved) {
    solvedBest.setText(newBest_ ? std::string(texts::kNewBest.in(language)) : line).setActive(true);
  }
}

void Sudoku::showSolved() {
  endBoard();
  const std::string shown = puzzle::playTimeText(state_->seconds);
  const std::string language = prefs().getString(shell::keys::idioma);
  solvedTime.setText(std::string(texts::kTime.in(language)) + shown);
  recordBest();
  solvedPanel.setFlag("solved", true);
  shell::playEffect(engine(), solvedSound);
  log().info("Sudoku resuelto: " + shown);
}

void Sudoku::recordBest() {
  const ClueBand& band = bandOf(clueCount(*state_));
  const std::vector<platform::PrefWrite> writes = prefs().update(
      bestTimeDecision(band, millisecondsOf(state_->seconds)),
      guard([this, band](const std::vector<platform::PrefWrite>& written) { bestRevised(written, band); }));
  newBest_ = platform::writesKey(writes, keys::bestTime(band));
  showBest();
}

// The store kept otherwise than this screen decided: another copy of the game
// wrote a better time meanwhile, and this one is not the best.
void Sudoku::bestRevised(const std::vector<platform::PrefWrite>& written, const ClueBand& band) {
  newBest_ = platform::writesKey(written, keys::bestTime(band));
  if (!newBest_) log().info("Another copy of the game holds a better time; this one is not a best");
  showBest();
}

void Sudoku::showSolution() {
  if (!state_ || !boardShown_) return;
  revealSolution(*state_);
  endBoard();
  showUndo();
  startSequence(solution());
}

platform::Sequence Sudoku::solution() {
  for (int i = 0; i < kCells; ++i) {
    if (state_->clues[i]) continue;
    const bool right = revealCell(*state_, i);
    labels[i].parent().setImageColor(right ? correctColor : wrongColor);
    drawBoard();
    showUndo();
    co_await platform::wait(effectTime / 81);
  }
}

void Sudoku::restart() {
  if (newButton.imageColor().a != 1) return;
  endBoard();
  screens().reload();
}

void Sudoku::quit() {
  endBoard();
  screens().load(shell::screens::inicio);
}

}  // namespace sudoku
