/*
 * Chooses one hint in falling order of priority: a wrong entry, then a placement that logic can
 * reach, then the solution's own digit. The logic runs on a scratch candidate grid, so
 * eliminations made on the way leave the player's state untouched.
 */
#include "sudoku/HintSearch.h"

#include "sudoku/CandidateGrid.h"
#include "sudoku/Techniques.h"

namespace sudoku {

namespace {

std::optional<Hint> wrongEntry(const SudokuState& state) {
  for (const int cell : readingOrder()) {
    const int entry = state.entries[cell];
    if (state.clues[cell] || entry == 0 || entry == state.solution[cell]) continue;
    return Hint{HintKind::wrongEntry, cell, entry, Technique::nakedSingle, HouseKind::cell, cell, 0};
  }
  return std::nullopt;
}

// The placement, told by the step that made it visible.
Hint placement(const Step& placing, const Step& telling) {
  // A pattern on 7 alone gives 7; one on 3 and 8 gives 0, as no single digit names it.
  const int patternDigit = sizeOf(telling.digits) == 1 ? lowestDigit(telling.digits) : 0;
  return {HintKind::placement, placing.cell,  placing.digit, telling.technique,
          telling.houseKind,   telling.house, patternDigit};
}

}  // namespace

std::optional<Hint> hintFor(const SudokuState& state) {
  if (state.solutionShown) return std::nullopt;
  if (const auto wrong = wrongEntry(state)) return wrong;
  Digits shown{};
  for (int i = 0; i < kCells; ++i) shown[i] = shownDigit(state, i);
  CandidateGrid grid = candidateGrid(shown);
  if (filled(grid)) return std::nullopt;
  Step step;
  Step hardest;
  bool ruledOut = false;
  while (easiestStep(grid, step)) {
    if (step.places()) return placement(step, ruledOut ? hardest : step);
    // The flag guards the first comparison, when hardest is still a blank step; the strict
    // comparison lets the earlier of two equally hard steps stay.
    if (!ruledOut || step.technique > hardest.technique) hardest = step;
    ruledOut = true;
    apply(grid, step);
  }
  const int cell = trialCell(grid);
  return Hint{HintKind::placement, cell, state.solution[cell], Technique::guess, HouseKind::cell, cell, 0};
}

}  // namespace sudoku
