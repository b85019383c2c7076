#pragma once

#include "sudoku/CandidateGrid.h"
#include "sudoku/Step.h"
#include "sudoku/Technique.h"

namespace sudoku {

// The step that technique finds first on the grid; false when it applies
// nowhere. A trial is no step: it is trialCell's.
bool findStep(Technique technique, const CandidateGrid& grid, Step& step);

// The step of the easiest technique that applies; false when none does and
// only a trial goes on.
bool easiestStep(const CandidateGrid& grid, Step& step);

// Where a trial goes: the empty cell with the fewest candidates, the first
// in reading order among those; -1 on a full grid.
int trialCell(const CandidateGrid& grid);

}  // namespace sudoku
