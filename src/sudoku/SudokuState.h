#pragma once

#include <array>
#include <vector>

#include "puzzle/UndoHistory.h"
#include "sudoku/cell.h"

namespace sudoku {

// One entry written, changed or erased: the cell and its digit before and
// after (0 for none), so that it can be taken back.
struct SudokuMove {
  int cell = 0;
  int before = 0;
  int after = 0;
  friend bool operator==(const SudokuMove&, const SudokuMove&) = default;
};

using Digits = std::array<int, kCells>;

// A puzzle in play, every array by box-major index: the solution, which
// cells are given, what the player has written in the others, whether the
// solution has been shown, and the play time. Entries are the one layer the
// player writes in; marks of the player's own would be a second layer
// beside them, with moves of their own kind.
struct SudokuState {
  Digits solution{};
  std::array<bool, kCells> clues{};
  Digits entries{};  // 0 for an empty cell, and at every clue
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

// The move that puts `digit` in the cell, or erases it with 0.
SudokuMove writing(const SudokuState& state, int index, int digit);
// A move changes the entry of a cell that is not a clue, from the digit it
// holds, while the puzzle is not solved.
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
