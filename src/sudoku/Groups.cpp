/*
 * Answers which cells share a row, column or box with a cell, and whether a digit may stand there.
 * Cells are numbered box by box, so the groups are worked out once, at compile time, into tables
 * that the accessors and the three tests look up.
 */
#include "sudoku/Groups.h"

namespace sudoku {

namespace {

using Table = std::array<Group, kCells>;

// Each group starts from the first cell of n's segment inside its box and
// steps back over the boxes to the left (rows) or above (columns).
constexpr Table makeTable(int (*first)(int), std::array<int, 9> offsets) {
  Table table{};
  for (int n = 0; n < kCells; ++n) {
    for (int k = 0; k < 9; ++k) table[n][k] = first(n) + offsets[k];
  }
  return table;
}

// For n = 50, s is 48, the start of its three cells inside box 5; two boxes back gives 30. The row
// offsets then reach 30 to 32, 39 to 41 and 48 to 50.
constexpr int firstInRow(int n) {
  const int s = n - (n % 9) % 3;
  return s - 9 * ((s / 9) % 3);
}

// For n = 50, s is 47, the top of its column inside box 5; one band of boxes up gives 20. The
// offsets then run from 20 to 80.
constexpr int firstInColumn(int n) {
  const int s = n - 3 * ((n % 9) / 3);
  return s - 27 * ((s / 9) / 3);
}

constexpr int firstInBox(int n) { return n - n % 9; }

constexpr Table kRows = makeTable(firstInRow, {0, 1, 2, 9, 10, 11, 18, 19, 20});
constexpr Table kColumns = makeTable(firstInColumn, {0, 3, 6, 27, 30, 33, 54, 57, 60});
constexpr Table kBoxes = makeTable(firstInBox, {0, 1, 2, 3, 4, 5, 6, 7, 8});

bool allows(const std::vector<cell>& cells, const Group& group, int number, int n, bool checkingClues) {
  for (const int m : group) {
    if (m == n) continue;
    const int held = checkingClues ? cells[m].label : cells[m].solution;
    if (held == number) return false;
  }
  return true;
}

}  // namespace

const Group& rowGroup(int index) { return kRows[index]; }
const Group& columnGroup(int index) { return kColumns[index]; }
const Group& boxGroup(int index) { return kBoxes[index]; }

bool horizontal(const std::vector<cell>& cells, int number, int n, bool checkingClues) {
  return allows(cells, kRows[n], number, n, checkingClues);
}

bool vertical(const std::vector<cell>& cells, int number, int n, bool checkingClues) {
  return allows(cells, kColumns[n], number, n, checkingClues);
}

bool box(const std::vector<cell>& cells, int number, int n, bool checkingClues) {
  return allows(cells, kBoxes[n], number, n, checkingClues);
}

}  // namespace sudoku
