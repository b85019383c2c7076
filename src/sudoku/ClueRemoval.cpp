/*
 * Thins a puzzle clue by clue: each round picks an untried clue, asks the checks whether it can
 * go, and updates the clues and unit counts. These stay in the object, so a stopped run resumes.
 */
#include "sudoku/ClueRemoval.h"

namespace sudoku {

namespace {

// The k-th cell of the set from the smallest, counting from 0.
int nthOf(CellSet cells, int k) {
  for (const int index : cells) {
    if (k-- == 0) return index;
  }
  return cells.first();
}

}  // namespace

ClueRemoval::ClueRemoval(CellSet clues, CellSet tried, RemovalOrder order)
    : clues_(clues), left_(tried & clues), order_(order) {
  for (int unit = 0; unit < kUnits; ++unit) unitClues_[unit] = (kUnitCells[unit] & clues).size();
}

CellSet ClueRemoval::mostSurrounded() const {
  CellSet ties;
  int best = -1;
  for (const int index : left_) {
    int score = 0;
    for (const int unit : unitsOfCell(index)) score += unitClues_[unit];
    // Scores of 20, 22 and 22 leave the last two cells: a higher score empties the ties first.
    if (score < best) continue;
    if (score > best) ties = CellSet();
    ties.add(index);
    best = score;
  }
  return ties;
}

bool ClueRemoval::run(ClueChecks& checks, const IntDraw& draw, long stepLimit,
                      const std::function<void(int index)>& removed) {
  while (!left_.empty()) {
    if (checks.steps() >= stepLimit) return false;
    const CellSet choice = order_ == RemovalOrder::random ? left_ : mostSurrounded();
    const int index = nthOf(choice, draw(0, choice.size()));
    // One try is enough: a clue needed now stays needed, since taking others away can only add
    // completions.
    left_.remove(index);
    if (!checks.canRemove(clues_, index)) continue;
    clues_.remove(index);
    for (const int unit : unitsOfCell(index)) --unitClues_[unit];
    if (removed) removed(index);
  }
  return true;
}

}  // namespace sudoku
