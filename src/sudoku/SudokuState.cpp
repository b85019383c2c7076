#include "sudoku/SudokuState.h"

#include <algorithm>

#include "puzzle/StateText.h"
#include "sudoku/Conflicts.h"

namespace sudoku {

namespace {

bool inBoard(int index) { return index >= 0 && index < kCells; }
bool isDigit(int digit) { return digit >= 0 && digit <= 9; }

}  // namespace

SudokuState newState(const std::vector<cell>& cells) {
  SudokuState state;
  const int count = std::min(static_cast<int>(cells.size()), kCells);
  for (int i = 0; i < count; ++i) {
    state.solution[i] = cells[i].solution;
    state.clues[i] = cells[i].clue;
  }
  return state;
}

int shownDigit(const SudokuState& state, int index) {
  return state.clues[index] ? state.solution[index] : state.entries[index];
}

std::vector<cell> cellsOf(const SudokuState& state) {
  std::vector<cell> cells(kCells);
  for (int i = 0; i < kCells; ++i) {
    cells[i] = {shownDigit(state, i), state.solution[i], state.clues[i], i / 9};
  }
  return cells;
}

int clueCount(const SudokuState& state) {
  return static_cast<int>(std::count(state.clues.begin(), state.clues.end(), true));
}

SudokuMove writing(const SudokuState& state, int index, int digit) {
  return {index, inBoard(index) ? state.entries[index] : 0, digit};
}

bool legal(const SudokuState& state, const SudokuMove& move) {
  if (!inBoard(move.cell) || state.clues[move.cell]) return false;
  if (!isDigit(move.before) || !isDigit(move.after) || move.before == move.after) return false;
  return state.entries[move.cell] == move.before && outcome(state) != Outcome::solved;
}

bool apply(SudokuState& state, const SudokuMove& move) {
  if (!legal(state, move)) return false;
  state.entries[move.cell] = move.after;
  state.history.record(move);
  return true;
}

bool canUndo(const SudokuState& state) { return state.history.canUndo() && outcome(state) != Outcome::solved; }
bool canRedo(const SudokuState& state) { return state.history.canRedo() && outcome(state) != Outcome::solved; }

bool undo(SudokuState& state) {
  if (!canUndo(state)) return false;
  const SudokuMove move = *state.history.undo();
  state.entries[move.cell] = move.before;
  return true;
}

bool redo(SudokuState& state) {
  if (!canRedo(state)) return false;
  const SudokuMove move = *state.history.redo();
  state.entries[move.cell] = move.after;
  return true;
}

Outcome outcome(const SudokuState& state) {
  if (state.solutionShown) return Outcome::shown;
  for (int i = 0; i < kCells; ++i) {
    if (shownDigit(state, i) == 0) return Outcome::playing;
  }
  return solved(cellsOf(state)) ? Outcome::solved : Outcome::playing;
}

std::vector<bool> conflicts(const SudokuState& state) { return conflicts(cellsOf(state)); }

void tick(SudokuState& state, double seconds) {
  if (!(seconds > 0) || outcome(state) != Outcome::playing) return;
  // Kept within what the saved board reads back.
  state.seconds = std::min(state.seconds + seconds, puzzle::StateReader::kMaxSeconds);
}

void revealSolution(SudokuState& state) {
  state.solutionShown = true;
  state.history.clear();
}

bool revealCell(SudokuState& state, int index) {
  if (!inBoard(index) || state.clues[index]) return true;
  const bool right = state.entries[index] == state.solution[index];
  state.entries[index] = state.solution[index];
  state.history.clear();
  return right;
}

}  // namespace sudoku
