/*
 * Keeps a sudoku in play and changes it through moves that can be taken back. The functions that
 * build a move only read the state and return a SudokuMove holding old and new values; nothing
 * changes until apply has checked it, laid it on the board and recorded it. Undo and redo lay that
 * same move backward or forward. The two reveals write to the state directly instead, so they
 * clear the history. Whether the puzzle is solved is not stored but worked out from the shown
 * digits each time it is asked.
 */
#include "sudoku/SudokuState.h"

#include <algorithm>

#include "puzzle/StateText.h"
#include "sudoku/Conflicts.h"
#include "sudoku/Groups.h"

namespace sudoku {

namespace {

bool inBoard(int index) { return index >= 0 && index < kCells; }
bool isDigit(int digit) { return digit >= 0 && digit <= 9; }
// kAllMarks has bits 1 to 9 set, so a set bit 0 or any bit above 9 fails.
bool areMarks(Marks marks) { return (marks & ~kAllMarks) == 0; }

// The cells that share a row, a column or a box with the cell, each once.
std::vector<int> peersOf(int index) {
  std::vector<int> peers;
  for (const Group* group : {&rowGroup(index), &columnGroup(index), &boxGroup(index)}) {
    for (const int m : *group) {
      // The box overlaps the row and the column, so without the search a cell could be listed
      // twice. In a 9 by 9 grid this leaves 8 + 8 + 4 = 20 peers.
      if (m != index && std::find(peers.begin(), peers.end(), m) == peers.end()) peers.push_back(m);
    }
  }
  return peers;
}

// The move's changes laid on the board, or nothing when one of them does not
// start from what its cell holds or leaves a mark beside a digit.
bool fitsTheBoard(const SudokuState& state, const SudokuMove& move) {
  if (!inBoard(move.cell) || state.clues[move.cell]) return false;
  if (!isDigit(move.before) || !isDigit(move.after) || state.entries[move.cell] != move.before) return false;
  // The move is tried on copies, so a refused one leaves the state untouched.
  Digits entries = state.entries;
  entries[move.cell] = move.after;
  std::array<Marks, kCells> marks = state.marks;
  std::array<bool, kCells> changed{};
  for (const MarkChange& change : move.marks) {
    // A cell may appear only once among the mark changes, which lets them be laid in the same
    // order both ways.
    if (!inBoard(change.cell) || state.clues[change.cell] || changed[change.cell]) return false;
    if (!areMarks(change.before) || !areMarks(change.after) || change.before == change.after) return false;
    if (marks[change.cell] != change.before) return false;
    marks[change.cell] = change.after;
    changed[change.cell] = true;
  }
  // Checked after all changes are in, so a digit may go into a marked cell if the same move clears
  // its marks.
  for (int i = 0; i < kCells; ++i) {
    if (marks[i] != 0 && entries[i] != 0) return false;
  }
  return true;
}

void layEntry(SudokuState& state, const SudokuMove& move, bool forward) {
  state.entries[move.cell] = forward ? move.after : move.before;
  for (const MarkChange& change : move.marks) state.marks[change.cell] = forward ? change.after : change.before;
}

}  // namespace

SudokuState newState(const std::vector<cell>& cells) {
  SudokuState state;
  // Cells past kCells are ignored, and a short list leaves the rest as empty cells that are not
  // clues.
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
    // Indexes run box by box, so i / 9 is the box: cell 40 lies in box 4.
    cells[i] = {shownDigit(state, i), state.solution[i], state.clues[i], i / 9};
  }
  return cells;
}

int clueCount(const SudokuState& state) {
  return static_cast<int>(std::count(state.clues.begin(), state.clues.end(), true));
}

SudokuMove writing(const SudokuState& state, int index, int digit) {
  if (!inBoard(index)) return {index, 0, digit, {}};
  SudokuMove move{index, state.entries[index], digit, {}};
  // Erasing brings back no marks; only undoing the earlier move does. A digit out of range is
  // passed on for legal to refuse.
  if (digit == 0 || !isDigit(digit)) return move;
  if (state.marks[index] != 0) move.marks.push_back({index, state.marks[index], 0});
  for (const int peer : peersOf(index)) {
    const Marks marks = state.marks[peer];
    // With marks 2 and 5 (0x24), writing 5 leaves 0x04.
    if ((marks & markOf(digit)) != 0) move.marks.push_back({peer, marks, static_cast<Marks>(marks & ~markOf(digit))});
  }
  return move;
}

SudokuMove toggling(const SudokuState& state, int index, int digit) {
  // A move that changes nothing, which no board takes.
  if (!inBoard(index) || digit < 1 || digit > 9) return {index, 0, 0};
  const Marks marks = state.marks[index];
  // The entry stays as it is and the XOR flips one bit. In a cell with a digit, the added mark
  // makes legal refuse the move.
  return {
      index, state.entries[index], state.entries[index], {{index, marks, static_cast<Marks>(marks ^ markOf(digit))}}};
}

Marks candidates(const SudokuState& state, int index) {
  Marks allowed = kAllMarks;
  // An empty peer shows 0, and bit 0 is not in kAllMarks, so it rules nothing out.
  for (const int peer : peersOf(index)) allowed &= static_cast<Marks>(~markOf(shownDigit(state, peer)));
  return allowed;
}

SudokuMove autoNoting(const SudokuState& state) {
  SudokuMove move;
  for (int i = 0; i < kCells; ++i) {
    if (shownDigit(state, i) != 0) continue;
    const Marks allowed = candidates(state, i);
    // Unchanged cells are left out because fitsTheBoard refuses a change whose before and after
    // are equal.
    if (allowed != state.marks[i]) move.marks.push_back({i, state.marks[i], allowed});
  }
  // The move is named after its first cell, which holds no digit.
  if (!move.marks.empty()) move.cell = move.marks.front().cell;
  return move;
}

bool legal(const SudokuState& state, const SudokuMove& move) {
  if (move.before == move.after && move.marks.empty()) return false;
  return fitsTheBoard(state, move) && outcome(state) != Outcome::solved;
}

bool apply(SudokuState& state, const SudokuMove& move) {
  if (!legal(state, move)) return false;
  // layEntry checks nothing itself, so legal has to come first.
  layEntry(state, move, true);
  state.history.record(move);
  return true;
}

bool canUndo(const SudokuState& state) { return state.history.canUndo() && outcome(state) != Outcome::solved; }
bool canRedo(const SudokuState& state) { return state.history.canRedo() && outcome(state) != Outcome::solved; }

bool undo(SudokuState& state) {
  if (!canUndo(state)) return false;
  layEntry(state, *state.history.undo(), false);
  return true;
}

bool redo(SudokuState& state) {
  if (!canRedo(state)) return false;
  layEntry(state, *state.history.redo(), true);
  return true;
}

Outcome outcome(const SudokuState& state) {
  if (state.solutionShown) return Outcome::shown;
  for (int i = 0; i < kCells; ++i) {
    if (shownDigit(state, i) == 0) return Outcome::playing;
  }
  // A full board that fails this check is still playing, so the clock runs on and moves can be
  // undone.
  return solved(cellsOf(state)) ? Outcome::solved : Outcome::playing;
}

std::vector<bool> conflicts(const SudokuState& state) { return conflicts(cellsOf(state)); }

void tick(SudokuState& state, double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0) || outcome(state) != Outcome::playing) return;
  // Kept within what the saved board reads back.
  state.seconds = std::min(state.seconds + seconds, puzzle::StateReader::kMaxSeconds);
}

void revealSolution(SudokuState& state) {
  state.solutionShown = true;
  // The marks are wiped outside any move, so recorded moves might no longer find the values they
  // start from.
  state.history.clear();
  state.marks.fill(0);
}

bool revealCell(SudokuState& state, int index) {
  if (!inBoard(index) || state.clues[index]) return true;
  // Compared before the entry is overwritten; an empty cell holds 0 and so does not count as
  // right.
  const bool right = state.entries[index] == state.solution[index];
  state.entries[index] = state.solution[index];
  state.marks[index] = 0;
  state.history.clear();
  return right;
}

}  // namespace sudoku
