#pragma once

#include <array>
#include <functional>
#include <limits>

#include "sudoku/CellSet.h"
#include "sudoku/ClueChecks.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/UnitSets.h"

namespace sudoku {

enum class RemovalOrder {
  random,              // each clue drawn from those not yet tried
  mostSurroundedFirst  // a clue whose row, column and box hold the most clues, ties drawn
};

// One pass over some clues of a puzzle, in the order given, each taken away
// and kept away when the clues left complete only to the grid: every clue
// tried is needed after it. The clues complete only to the grid before the
// pass, and so they do after it. One draw a clue tried.
class ClueRemoval {
 public:
  static constexpr long kNoLimit = std::numeric_limits<long>::max();

  ClueRemoval(CellSet clues, CellSet tried, RemovalOrder order);

  // Tries clues until none is left (true) or the checks have searched up to
  // stepLimit (false); the next run goes on from there. Each removal that
  // stands is told as it is made.
  bool run(ClueChecks& checks, const IntDraw& draw, long stepLimit = kNoLimit,
           const std::function<void(int index)>& removed = {});

  CellSet clues() const { return clues_; }

 private:
  CellSet mostSurrounded() const;

  CellSet clues_;
  CellSet left_;
  RemovalOrder order_;
  // The clues of every unit, kept as clues go, so that a cell's score is three
  // additions: the clues of its row, column and box, itself in all three.
  std::array<int, kUnits> unitClues_{};
};

}  // namespace sudoku
