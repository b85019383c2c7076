#include "sudoku/ClueExchange.h"

#include <algorithm>
#include <utility>

namespace sudoku {

void ClueExchange::start(CellSet puzzle, const IntDraw& draw) {
  puzzle_ = puzzle;
  clues_.clear();
  for (const int index : puzzle) clues_.push_back(index);
  for (std::size_t k = clues_.size(); k > 1; --k) {
    std::swap(clues_[k - 1], clues_[draw(0, static_cast<int>(k))]);
  }
  for (std::size_t k = 0; k < clues_.size(); ++k) place_[clues_[k]] = static_cast<int>(k);
  alone_.assign(clues_.size(), CellSet::all());
  pairs_.assign(clues_.size() * clues_.size(), CellSet::all());
  folded_ = 0;
  first_ = 0;
  second_ = 1;
  triedForPair_ = CellSet();
}

// The puzzle completes only to the grid, so every known board differs from it
// at one of the puzzle's clues at least: a board that differs at one clue
// alone narrows that clue's cells, one that differs at two the pair's.
void ClueExchange::foldNew(const KnownCompletions& known) {
  const std::vector<CellSet>& sets = known.sets();
  for (; folded_ < sets.size(); ++folded_) {
    const CellSet set = sets[folded_];
    const CellSet kept = set & puzzle_;
    if (kept.empty()) continue;
    const int a = place_[kept.first()];
    const CellSet rest = kept - CellSet::of(kept.first());
    if (rest.empty()) {
      alone_[a] &= set;
    } else if (rest.hasOne()) {
      const int b = place_[rest.first()];
      pairOf(std::min(a, b), std::max(a, b)) &= set;
    }
  }
}

ClueExchange::Outcome ClueExchange::run(ClueChecks& checks, long stepLimit) {
  for (; first_ + 1 < clues_.size(); ++first_, second_ = first_ + 1) {
    for (; second_ < clues_.size(); ++second_, triedForPair_ = CellSet()) {
      for (;;) {
        if (checks.steps() >= stepLimit) return Outcome::paused;
        foldNew(checks.known());
        const int a = clues_[first_];
        const int b = clues_[second_];
        const CellSet cells = (alone_[first_] & alone_[second_] & pairOf(first_, second_)) - puzzle_ - triedForPair_;
        if (cells.empty()) break;
        triedForPair_.add(cells.first());
        const CellSet out = CellSet::of(a) | CellSet::of(b);
        const CellSet tried = (puzzle_ - out) | CellSet::of(cells.first());
        // A try that fails finds a board, which the next fold takes in.
        if (!checks.completesOnlyToGrid(tried, out)) continue;
        puzzle_ = tried;
        return Outcome::fewer;
      }
    }
  }
  return Outcome::exhausted;
}

std::optional<CellSet> ClueExchange::swapOne(ClueChecks& checks, const IntDraw& draw, long stepLimit) {
  if (clues_.empty()) return std::nullopt;
  const int a = draw(0, static_cast<int>(clues_.size()));
  const CellSet out = CellSet::of(clues_[a]);
  for (CellSet triedCells; checks.steps() < stepLimit;) {
    foldNew(checks.known());
    const CellSet cells = alone_[a] - puzzle_ - triedCells;
    if (cells.empty()) return std::nullopt;
    const int in = cells.first();
    triedCells.add(in);
    const CellSet tried = (puzzle_ - out) | CellSet::of(in);
    if (checks.completesOnlyToGrid(tried, out)) return tried;
  }
  return std::nullopt;
}

}  // namespace sudoku
