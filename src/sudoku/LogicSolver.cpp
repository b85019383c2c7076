#include "sudoku/LogicSolver.h"

#include "sudoku/CandidateGrid.h"
#include "sudoku/Techniques.h"

namespace sudoku {

Solve solveLikeAPerson(const Digits& givens, const std::optional<Digits>& solution) {
  CandidateGrid grid = candidateGrid(givens);
  Solve solve;
  Step step;
  // The techniques are sound and a trial takes the solution's digit, so with
  // a solution at hand the board never breaks; without one it may.
  while (!filled(grid) && (solution || !broken(grid))) {
    if (easiestStep(grid, step)) {
      solve.used.set(static_cast<int>(step.technique));
      apply(grid, step);
      continue;
    }
    solve.used.set(static_cast<int>(Technique::guess));
    if (!solution) break;
    const int cell = trialCell(grid);
    place(grid, cell, (*solution)[cell]);
  }
  solve.solved = filled(grid) && !broken(grid);
  solve.digits = grid.digits;
  return solve;
}

}  // namespace sudoku
