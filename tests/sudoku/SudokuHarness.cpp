/*
 * Runs the sudoku screen on a test host and wraps its controls in calls a test can make.
 * Constructing a SudokuScreen registers the screen's builder and writes the stored preferences;
 * open() then loads the screen, and game() throws if no board is there yet. Drags go through the
 * host's input, while fillAllBut() writes to the game directly. Cells and numbers are looked up by
 * name at each call, so they are found afresh after a reload.
 */
#include "SudokuHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/ScreenNames.h"
#include "sudoku/Groups.h"
#include "sudoku/SudokuScreen.h"

namespace sudoku_testing {

namespace {

// Both lambdas hold the setup by value, so a later reload can still build from it, and the tweak
// is applied again right after each build.
testing_support::HostOptions options(const SudokuSetup& setup) {
  testing_support::HostOptions options;
  options.canvas = setup.canvas;
  options.prefs = setup.prefs;
  options.screens = [setup](platform::ScreenRegistry& registry) {
    registry.add(std::string(shell::screens::sudoku), [setup](Element root, platform::Engine& engine) {
      sudoku::sudokuScreen(root, engine);
      if (setup.tweak) setup.tweak(*root.findChild("board").behaviour<sudoku::Sudoku>());
    });
  };
  return options;
}

}  // namespace

// Row 4, column 2 gives 12 + 1 + 2 = 15, then 15 % 9 + 1 = 7. Without row / 3, rows 0, 3 and 6
// would be equal and the columns would repeat digits.
int gridDigit(int row, int column) { return (row * 3 + row / 3 + column) % 9 + 1; }

sudoku::SudokuState puzzleWithout(std::initializer_list<int> empty) {
  sudoku::SudokuState state;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) state.solution[sudoku::indexAt(row, column)] = gridDigit(row, column);
  }
  state.clues.fill(true);
  for (const int index : empty) state.clues[index] = false;
  return state;
}

// setup_ is declared before host_, so it is filled by the time options() reads it.
SudokuScreen::SudokuScreen(SudokuSetup setup) : setup_(std::move(setup)), host_(options(setup_)) {
  for (const auto& [key, value] : setup_.strings) host_.prefs().setString(key, value);
  for (const auto& [key, value] : setup_.ints) host_.prefs().setInt(key, value);
}

void SudokuScreen::open() { host_.load(shell::screens::sudoku); }

sudoku::Sudoku& SudokuScreen::game() {
  auto* game = host_.behaviour<sudoku::Sudoku>();
  if (game == nullptr) throw std::runtime_error("no sudoku on the screen");
  return *game;
}

void SudokuScreen::waitForReveal() {
  // Child 0 of the panel is the last to appear. The frame cap keeps a puzzle that never comes from
  // hanging the test.
  for (int i = 0; i < 2000 && !(game().ready() && game().numbers.child(0).visible()); ++i) host_.frame();
  ASSERT_TRUE(game().ready()) << "the puzzle was never shown";
  // The covers fade meanwhile; let them go.
  host_.advance(1);
}

void SudokuScreen::turn(Vec2 canvas) {
  host_.engine().tree().setCanvasSize(canvas);
  host_.frame();
}

Element SudokuScreen::cellAt(int index) const { return host_.find(std::to_string(index)); }

Element SudokuScreen::number(int digit) const {
  return host_.find(digit == 0 ? std::string("eraser") : "number" + std::to_string(digit));
}

sudoku::DragNumber& SudokuScreen::dragger(int digit) const { return *number(digit).behaviour<sudoku::DragNumber>(); }

int SudokuScreen::firstEmptyCell(int after) {
  for (int i = after + 1; i < sudoku::kCells; ++i) {
    if (!game().cells[i].clue) return i;
  }
  throw std::runtime_error("no empty cell");
}

int SudokuScreen::firstClue() {
  for (int i = 0; i < sudoku::kCells; ++i) {
    if (game().cells[i].clue) return i;
  }
  throw std::runtime_error("no clue");
}

void SudokuScreen::drop(int digit, int index, Vec2 offset) {
  host_.drag(number(digit).worldPosition(), cellAt(index).worldPosition() + offset, 0.2);
}

void SudokuScreen::dropByTouch(int digit, int index, bool cancelled) {
  // The number rides above the finger: the finger stops below the cell.
  const Vec2 finger = cellAt(index).worldPosition() - Vec2{0, dragger(digit).touchLift};
  host_.touchDrag(number(digit).worldPosition(), finger, 0.2, cancelled);
}

void SudokuScreen::fillAllBut(int left) {
  for (int i = 0; i < sudoku::kCells; ++i) {
    const sudoku::cell& c = game().cells[i];
    if (!c.clue && i != left) game().fill(i, std::to_string(c.solution));
  }
}

void SudokuScreen::undoKey() {
  host_.frontEnd().undo();
  host_.frame();
}

void SudokuScreen::redoKey() {
  host_.frontEnd().redo();
  host_.frame();
}

}  // namespace sudoku_testing
