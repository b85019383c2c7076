#include "sudoku/SolutionFill.h"

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

bool fits(const std::vector<cell>& cells, int number, int i) {
  return horizontal(cells, number, i, false) && vertical(cells, number, i, false) && box(cells, number, i, false);
}

void clearSolutions(std::vector<cell>& cells) {
  for (cell& c : cells) c.solution = 0;
}

}  // namespace

int getNumber(const std::vector<cell>& cells, int i, const IntDraw& draw) {
  const int r = draw(1, 10);
  for (int v = r; v <= 9; ++v) {
    if (fits(cells, v, i)) return v;
  }
  for (int v = 1; v < r; ++v) {
    if (fits(cells, v, i)) return v;
  }
  return kNoDigit;
}

bool regenerate(std::vector<cell>& cells, const IntDraw& draw) {
  for (int b = 0; b < 9; ++b) {
    for (int index = 9 * b; index < 9 * b + 9; ++index) {
      cell& c = cells[index];
      c.gridIndex = b;
      c.clue = true;
      const int v = getNumber(cells, index, draw);
      if (v == kNoDigit) return true;
      c.solution = v;
    }
  }
  return false;
}

void generate(std::vector<cell>& cells, const IntDraw& draw) {
  do {
    cells.assign(kCells, cell{});
  } while (regenerate(cells, draw));
}

void drawNewSolution(std::vector<cell>& cells, const IntDraw& draw) {
  do {
    clearSolutions(cells);
  } while (regenerate(cells, draw));
}

}  // namespace sudoku
