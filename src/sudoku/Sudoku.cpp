#include "sudoku/Sudoku.h"

#include <chrono>

#include "platform/Engine.h"
#include "puzzle/PlayTime.h"
#include "shell/Keys.h"
#include "shell/PuzzleHeader.h"
#include "shell/ScreenNames.h"
#include "shell/SoundEffects.h"
#include "sudoku/BestTime.h"
#include "sudoku/CellName.h"
#include "sudoku/ClueLimit.h"
#include "sudoku/Hint.h"
#include "sudoku/Keys.h"
#include "sudoku/Rating.h"
#include "sudoku/RatingTexts.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/SudokuStateText.h"
#include "sudoku/SudokuTexts.h"

namespace sudoku {

namespace {

using platform::Element;
using shell::Localized;
using Clock = std::chrono::steady_clock;

// On a slow device selection goes on in the next frame sooner than its count says.
constexpr auto kFrameBudget = std::chrono::milliseconds(25);

std::string digitText(int digit) { return digit == 0 ? std::string() : std::to_string(digit); }

// Three lines of three places, 1 to 9 in reading order; a figure space,
// as wide as a digit, holds the place of a digit not marked.
std::string marksText(Marks marks) {
  if (marks == 0) return {};
  std::string text;
  for (int digit = 1; digit <= 9; ++digit) {
    text += (marks & markOf(digit)) != 0 ? std::string(1, static_cast<char>('0' + digit)) : "\u2007";
    if (digit == 9) break;
    text += digit % 3 == 0 ? "\n" : " ";
  }
  return text;
}

platform::Color mixed(platform::Color base, platform::Color towards, float share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * share; };
  return {mix(base.r, towards.r), mix(base.g, towards.g), mix(base.b, towards.b), base.a};
}

// How much of the highlight colour a cell takes, by how it stands to the choice.
float highlightShare(Highlight look) {
  constexpr std::array<float, 4> kShares{0, 0.12f, 0.32f, 0.45f};
  return kShares[static_cast<std::size_t>(look)];
}

Element ringOf(Element cellElement) { return cellElement.child(3); }
Element marksOf(Element cellElement) { return cellElement.child(2); }

// Anything but a single character from 1 to 9 gives 0, the value of an empty cell, so an empty
// text clears the cell.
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
  showClock();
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
  const platform::Text& digitLook = *cell.child(0).view<platform::Text>();
  const platform::Text& marksLook = *marksOf(cell).view<platform::Text>();
  for (const Element label : labels) {
    takeDigitSize(label, digitLook);
    if (label) takeDigitSize(marksOf(label.parent()), marksLook);
  }
}

void Sudoku::setTexts() {
  shell::showTexts(prefs().getString(shell::keys::idioma), {{titulo, texts::kTitle},
                                                            {loadingText, texts::kLoading},
                                                            {cluesCaption, texts::kClues},
                                                            {botonBack, texts::kBack},
                                                            {botonSolution, texts::kSolution},
                                                            {newButton, texts::kNewPuzzle},
                                                            {solvedTitle, texts::kSolved},
                                                            {solvedNew, texts::kAnotherPuzzle},
                                                            {autoNotesButton, texts::kAutoNotes},
                                                            {hintButton, texts::kHint}});
  bestTimeText.setText("");
  ratingText.setText("");
  hintText.setText("");
  showNotes();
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
  // The value goes through the preferences and back, so the text and handle show what was stored.
  // The puzzle on the board is left as it is.
  prefs().setInt(keys::maxClues, storedFromSlider(maxCluesSlider.sliderValue()));
  maxClues = prefs().getInt(keys::maxClues);
  maxCluesText.setText(std::to_string(maxClues));
  tintHandle();
}

void Sudoku::generate() {
  // The qualifier is needed: inside the class, plain generate would name this method. The solution
  // is complete before any board element exists.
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
  showRating();
  showClock();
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

// Every cell as the state has it, lit by how it stands to the player's
// choice; a digit against its row, column or box in the conflict colour
// with a ring of it.
void Sudoku::drawBoard() {
  const std::vector<bool> clash = conflicts(*state_);
  const std::array<Highlight, kCells> looks = highlights(*state_, choice_);
  for (int i = 0; i < kCells; ++i) drawCell(i, clash, looks[i]);
  drawNumbers();
}

void Sudoku::drawCell(int index, const std::vector<bool>& clash, Highlight look) {
  const bool given = state_->clues[index];
  cells[index].label = shownDigit(*state_, index);
  const platform::Color ink = given ? clueLabelColor : clash[index] ? conflictColor : labelColor;
  labels[index].setText(digitText(cells[index].label)).setTextColor(ink);
  const Element cellElement = labels[index].parent();
  marksOf(cellElement).setText(marksText(state_->marks[index]));
  // The solution's colours, once shown, are the cell's.
  if (outcome(*state_) != Outcome::shown) {
    cellElement.setImageColor(mixed(given ? clueColor : emptyColor, highlightColor, highlightShare(look)));
  }
  const Element ring = ringOf(cellElement);
  const bool chosen = look == Highlight::chosen;
  const bool same = look == Highlight::sameDigit && cells[index].label != 0;
  ring.setOutlineShown(chosen || clash[index] || same);
  auto* outline = ring.part<platform::Outline>();
  if (outline == nullptr) return;
  outline->color = chosen ? chosenRingColor : clash[index] ? conflictColor : highlightColor;
  outline->width = chosen || clash[index] ? 5.0f : 3.0f;
}

// A digit that stands nine times is used up; the chosen number wears a ring.
void Sudoku::drawNumbers() {
  const std::array<int, 10> counts = digitCounts(*state_);
  for (int digit = 1; digit <= 9; ++digit) {
    const Element face = numbers.child(digit).child(0);
    const bool spent = usedUp(counts, digit);
    face.setImageColor(face.imageColor().withAlpha(spent ? 0.45f : 1));
    face.child(1).setActive(spent);
    face.setOutlineShown(choice_.number == digit);
  }
}

void Sudoku::showNotes() {
  const std::string language = prefs().getString(shell::keys::idioma);
  const std::string name(texts::kNotes.in(language));
  notesButton.setPicture(engine().resources().picture(choice_.notes ? "pill_blue" : "pill_white"));
  notesButton.findText()
      .setText(choice_.notes ? "✓ " + name : name)
      .setTextColor(choice_.notes ? platform::Color{1, 1, 1, 1} : clueLabelColor);
}

// The puzzle's difficulty and the clues it really has; where the limit was
// out of reach, it says so.
void Sudoku::showRating() {
  Digits givens{};
  for (int i = 0; i < kCells; ++i) givens[i] = state_->clues[i] ? state_->solution[i] : 0;
  const std::string language = prefs().getString(shell::keys::idioma);
  const int clues = clueCount(*state_);
  const Localized& pattern = clues > maxClues ? texts::kRatingOverLimit : texts::kRating;
  const std::string rating(texts::difficultyText(rate(givens).difficulty).in(language));
  ratingText.setText(replaced(replaced(pattern.in(language), "{rating}", rating), "{clues}", std::to_string(clues)));
}

void Sudoku::giveHint() {
  if (!takesMoves() || outcome(*state_) != Outcome::playing) return;
  const std::optional<Hint> hint = hintFor(*state_);
  if (!hint) return;
  // A chosen number stays chosen; the hint's cell is the one to look at.
  choice_.cell = hint->cell;
  if (hint->kind == HintKind::placement) play(writing(*state_, hint->cell, hint->digit));
  drawBoard();
  hintText.setText(hintLine(*hint, prefs().getString(shell::keys::idioma)));
}

void Sudoku::showClock() { timerLabel.setText(puzzle::playTimeText(state_ ? state_->seconds : 0)); }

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
  // The solution button last, with the tools that come after the numbers.
  for (int i = 11; i < numbers.childCount(); ++i) numbers.child(i).setActive(true);
  numbers.child(0).setActive(true);
}

// Play -----------------------------------------------------------------------------

bool Sudoku::isClue(int index) const {
  return index >= 0 && index < static_cast<int>(cells.size()) && cells[index].clue;
}

void Sudoku::fill(int index, const std::string& text) {
  if (!takesMoves() || index < 0 || index >= kCells || state_->clues[index]) return;
  // A drop that solves the puzzle is timed with the frame it comes in.
  tickClock();
  shell::playEffect(engine(), dropSound);
  choice_.cell = index;
  play(writing(*state_, index, digitOf(text)));
}

bool Sudoku::takesMoves() const { return state_ && boardShown_ && outcome(*state_) != Outcome::solved; }

void Sudoku::play(const SudokuMove& move) {
  tickClock();
  if (!apply(*state_, move)) {
    drawBoard();
    return;
  }
  hintText.setText("");
  afterMove();
}

void Sudoku::tapCell(Element cellElement) {
  const int index = cellIndexOf(cellElement);
  if (!takesMoves() || index < 0) return;
  act(sudoku::tapCell(choice_, index, state_->clues[index]));
}

void Sudoku::tapNumber(Element number) {
  if (!takesMoves()) return;
  const bool onClue = choice_.cell >= 0 && state_->clues[choice_.cell];
  act(sudoku::tapNumber(choice_, digitOf(number.child(0).findText().text()), onClue));
}

// A digit tapped into a cell that shows it already takes it out again, as a
// mark tapped twice does.
void Sudoku::act(const TapAction& action) {
  const int cell = action.cell;
  switch (action.kind) {
    case TapKind::none:
      drawBoard();
      return;
    case TapKind::write:
      shell::playEffect(engine(), dropSound);
      play(writing(*state_, cell, state_->entries[cell] == action.digit ? 0 : action.digit));
      return;
    case TapKind::mark:
      play(toggling(*state_, cell, action.digit));
      return;
    case TapKind::erase:
      if (state_->entries[cell] != 0) {
        play(writing(*state_, cell, 0));
      } else {
        play({cell, 0, 0, {{cell, state_->marks[cell], 0}}});
      }
      return;
  }
}

void Sudoku::toggleNotes() {
  choice_.notes = !choice_.notes;
  showNotes();
}

void Sudoku::autoNotes() {
  if (takesMoves()) play(autoNoting(*state_));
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
  const double before = state_->seconds;
  tick(*state_, time().frameTimeExact());
  if (puzzle::showsAnotherSecond(before, state_->seconds)) showClock();
  if (outcome(*state_) == Outcome::playing) engine().requestFrameIn(puzzle::untilNextSecond(state_->seconds));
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
  // The solution's colours stand alone.
  choice_ = TapChoice{-1, 0, choice_.notes};
  drawBoard();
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
