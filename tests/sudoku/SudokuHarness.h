#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "TestHost.h"
#include "sudoku/DragNumber.h"
#include "sudoku/Sudoku.h"
#include "sudoku/SudokuState.h"

namespace sudoku_testing {

using platform::Element;
using platform::Vec2;

// How a test wants its sudoku screen: the stored preferences and any setting
// of the screen's design changed.
struct SudokuSetup {
  std::map<std::string, std::string> strings{{"idioma", "en"}, {"sonido", "on"}};
  std::map<std::string, int> ints;
  std::function<void(sudoku::Sudoku&)> tweak;
  Vec2 canvas{1080, 1920};
  std::shared_ptr<platform::Prefs> prefs;  // a store of the test's own, else one in memory
};

// A full grid: row r is 1 to 9 shifted by 3r + r/3.
int gridDigit(int row, int column);
// A puzzle on that grid, every cell a clue but the given ones, nothing written.
sudoku::SudokuState puzzleWithout(std::initializer_list<int> empty);

// The sudoku screen on the test host, with the moves a player makes.
class SudokuScreen {
 public:
  explicit SudokuScreen(SudokuSetup setup = {});

  // Loads the screen; it starts in that frame.
  void open();
  testing_support::TestHost& host() { return host_; }
  sudoku::Sudoku& game();

  // Runs frames until the puzzle is shown and the whole numbers panel is out.
  void waitForReveal();
  // A new canvas, as a turned device gives, and the frame that lays the screen out for it.
  void turn(Vec2 canvas);
  Element cellAt(int index) const;
  // The number that writes the digit; 0 is the eraser.
  Element number(int digit) const;
  sudoku::DragNumber& dragger(int digit) const;
  int firstEmptyCell(int after = -1);
  int firstClue();
  // Drags the number onto the cell's centre, moved by the offset.
  void drop(int digit, int index, Vec2 offset = {0, 0});
  // A finger in place of the mouse, carrying the number onto the cell.
  void dropByTouch(int digit, int index, bool cancelled = false);
  // Fills every empty cell with its solution but the given one.
  void fillAllBut(int left);
  // Ctrl+Z and Ctrl+Shift+Z, each in a frame of its own.
  void undoKey();
  void redoKey();

 private:
  SudokuSetup setup_;
  testing_support::TestHost host_;
};

// A mouse or a finger, moved a frame at a time as a player's hand is.
struct Hand {
  SudokuScreen& screen;
  bool finger;
  static constexpr int kFinger = 3;

  platform::headless::HeadlessFrontEnd& input() { return screen.host().frontEnd(); }
  void press(Vec2 at) {
    finger ? input().touchBegin(kFinger, at) : input().mouseDown(at);
    screen.host().frame();
  }
  void move(Vec2 at) {
    finger ? input().touchMove(kFinger, at) : input().mouseMove(at);
    screen.host().frame();
  }
  void release(Vec2 at) {
    finger ? input().touchEnd(kFinger, at) : input().mouseUp(at);
    screen.host().frame();
  }
};

}  // namespace sudoku_testing
