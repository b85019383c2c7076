#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "sudoku/CellSet.h"
#include "sudoku/ClueChecks.h"
#include "sudoku/SolutionFill.h"

namespace sudoku {

// Looks near a puzzle whose every clue is needed for one with a clue fewer:
// two clues out and one other cell in. A known board that keeps only those
// two of the puzzle's clues must keep the new cell, which leaves few cells to
// try for a pair, each with a search; a try that fails finds a board that
// rules its cell out, so every pair ends.
class ClueExchange {
 public:
  enum class Outcome { fewer, exhausted, paused };

  // Starts over from a puzzle whose clues are all needed, its pairs to be
  // tried in an order drawn here.
  void start(CellSet puzzle, const IntDraw& draw);
  // Tries the pairs until one leaves a clue fewer (then puzzle() is that
  // puzzle), none is left, or the checks have searched up to stepLimit.
  Outcome run(ClueChecks& checks, long stepLimit);
  // A puzzle of as many clues, one clue swapped for another cell, the clue
  // drawn; nothing when no cell can take that clue's place, or none did
  // before the checks searched up to stepLimit.
  std::optional<CellSet> swapOne(ClueChecks& checks, const IntDraw& draw, long stepLimit);

  CellSet puzzle() const { return puzzle_; }

 private:
  void foldNew(const KnownCompletions& known);
  CellSet& pairOf(int a, int b) { return pairs_[a * clues_.size() + b]; }

  CellSet puzzle_;
  std::vector<int> clues_;           // the puzzle's clues, in the drawn order
  std::array<int, kCells> place_{};  // a clue's place in clues_
  std::vector<CellSet> alone_;       // [a]: cells of every board that only clue a keeps
  std::vector<CellSet> pairs_;       // [a, b], a < b: cells of every board that only a and b keep
  std::size_t folded_ = 0;           // the known boards taken into alone_ and pairs_
  std::size_t first_ = 0;            // the pair being tried
  std::size_t second_ = 1;
  CellSet triedForPair_;  // its cells tried so far
};

}  // namespace sudoku
