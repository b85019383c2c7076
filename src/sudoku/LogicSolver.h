#pragma once

#include <bitset>
#include <optional>

#include "sudoku/SudokuState.h"
#include "sudoku/Technique.h"

namespace sudoku {

// A solve as a person goes about it: always the easiest technique that
// applies, and a trial only when none does.
struct Solve {
  bool solved = false;
  Digits digits{};                    // the solution; where the solve stopped when it found none
  std::bitset<kTechniqueCount> used;  // by Technique: each one the solve needed
};

// A trial puts the solution's digit in trialCell and solves on. Any other
// digit would only break the board, and a trial that breaks it counts for
// nothing, so this comes to the same as trying the digits in turn. Without a
// solution the solve stops at its first trial.
Solve solveLikeAPerson(const Digits& givens, const std::optional<Digits>& solution);

}  // namespace sudoku
