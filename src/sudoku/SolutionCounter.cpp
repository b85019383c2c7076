#include "sudoku/SolutionCounter.h"

#include "sudoku/CompletionSearch.h"

namespace sudoku {

int countSolutions(const std::vector<cell>& cells, int limit) {
  CompletionSearch search;
  for (int i = 0; i < kCells; ++i) {
    if (cells[i].clue && !search.give(i, cells[i].solution)) return 0;
  }
  return search.count(limit);
}

bool hasOtherCompletion(const std::vector<cell>& cells, int index) {
  CellSet clues;
  for (int i = 0; i < kCells; ++i) {
    if (cells[i].clue) clues.add(i);
  }
  long steps = 0;
  return otherCompletion(SolvedGrid::of(cells), clues, CellSet::of(index), steps).has_value();
}

// The changed cells are tried in turn, each with the grid's digit taken out
// and the ones before it given: every completion is found once at most.
std::optional<CellSet> otherCompletion(const SolvedGrid& grid, CellSet clues, CellSet changed, long& steps) {
  CompletionSearch search;
  // A board near the grid differs in few cells, and so rules out more.
  search.prefer(grid.digits);
  for (const int i : clues) {
    if (!search.give(i, grid.digits[i])) return std::nullopt;
  }
  for (const int index : changed) {
    CompletionSearch differing = search;
    differing.exclude(index, grid.digits[index]);
    const int found = differing.count(1);
    steps += differing.steps();
    if (found > 0) return grid.differences(differing.found());
    search.give(index, grid.digits[index]);
  }
  return std::nullopt;
}

}  // namespace sudoku
