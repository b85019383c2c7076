#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "puzzle/UndoHistory.h"
#include "sudoku/cell.h"

namespace sudoku {

// The player's pencil marks in one cell: bit d for the digit d.
using Marks = std::uint16_t;
inline constexpr Marks kAllMarks = 0x3FE;
constexpr Marks markOf(int digit) { return static_cast<Marks>(1u << digit); }

using Digits = std::array<int, kCells>;

// One cell's marks before and after a move.
struct MarkChange {
  int cell = 0;
  Marks before = 0;
  Marks after = 0;
  friend bool operator==(const MarkChange&, const MarkChange&) = default;
};

// One step of the player's: the entry of a cell changed from one digit to
// another (0 for none; the same digit before and after leaves it), and the
// marks it changes on the way, so that all of it can be taken back.
struct SudokuMove {
  SudokuMove() = default;
  SudokuMove(int cell, int before, int after, std::vector<MarkChange> marks = {})
      : cell(cell), before(before), after(after), marks(std::move(marks)) {}

  int cell = 0;
  int before = 0;
  int after = 0;
  std::vector<MarkChange> marks;
  friend bool operator==(const SudokuMove&, const SudokuMove&) = default;
};

// A puzzle in play, every array by box-major index: the solution, which
// cells are given, what the player has written in the others and the marks
// pencilled in the empty ones, whether the solution has been shown, and the
// play time.
struct SudokuState {
  Digits solution{};
  std::array<bool, kCells> clues{};
  Digits entries{};                   // 0 for an empty cell, and at every clue
  std::array<Marks, kCells> marks{};  // only in cells that show no digit
  bool solutionShown = false;
  double seconds = 0;
  puzzle::UndoHistory<SudokuMove> history;
  friend bool operator==(const SudokuState&, const SudokuState&) = default;
};

// Solved: every cell shows a digit and none conflicts. A shown solution is
// no longer the player's to solve.
enum class Outcome { playing, solved, shown };

// The puzzle clue selection left in the cells, with nothing written yet.
SudokuState newState(const std::vector<cell>& cells);
// The cells as the board shows them: a clue its digit, any other cell its entry.
std::vector<cell> cellsOf(const SudokuState& state);
int shownDigit(const SudokuState& state, int index);
int clueCount(const SudokuState& state);

// The move that puts `digit` in the cell, or erases it with 0. A digit
// written clears the cell's marks and that digit's marks in its row, column
// and box, which it rules out.
SudokuMove writing(const SudokuState& state, int index, int digit);
// The move that pencils the digit's mark into an empty cell, or takes it out.
SudokuMove toggling(const SudokuState& state, int index, int digit);
// The move that marks every empty cell with the digits its row, column and
// box still allow, in place of the marks it had.
SudokuMove autoNoting(const SudokuState& state);
// The digits that no digit shown in the cell's row, column or box rules out.
Marks candidates(const SudokuState& state, int index);
// A move changes cells that are not clues, each from what it holds, and
// leaves marks only in cells without a digit, while the puzzle is not solved.
bool legal(const SudokuState& state, const SudokuMove& move);
// Makes the move, which can then be taken back; false, and nothing changes,
// when it is not legal.
bool apply(SudokuState& state, const SudokuMove& move);
// Takes the last move back, or makes the last one taken back again. False
// when there is none, or once the puzzle is solved.
bool undo(SudokuState& state);
bool redo(SudokuState& state);
bool canUndo(const SudokuState& state);
bool canRedo(const SudokuState& state);

Outcome outcome(const SudokuState& state);
// For each cell, whether the digit it shows also shows elsewhere in its row,
// column or box.
std::vector<bool> conflicts(const SudokuState& state);

// The clock runs only while the puzzle is in play.
void tick(SudokuState& state, double seconds);
// From now on the puzzle is not the player's: nothing before it can be taken back.
void revealSolution(SudokuState& state);
// One cell shows its solution, which ends the history as the reveal does.
// Returns whether the player had it right; a clue is always right.
bool revealCell(SudokuState& state, int index);

}  // namespace sudoku
