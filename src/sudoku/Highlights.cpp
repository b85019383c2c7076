/*
 * Works out from the board and the player's choice how each cell should look, and tallies the
 * digits shown. Weaker looks are laid down first and only ever raised, so overlaps keep the
 * strongest.
 */
#include "sudoku/Highlights.h"

#include <algorithm>

#include "sudoku/Groups.h"

namespace sudoku {

namespace {

bool onBoard(int index) { return index >= 0 && index < kCells; }

// Relies on Highlight being declared from weakest to strongest.
void raise(Highlight& look, Highlight to) { look = std::max(look, to); }

}  // namespace

int highlightedDigit(const SudokuState& state, const TapChoice& choice) {
  if (choice.number != 0) return choice.number;
  return onBoard(choice.cell) ? shownDigit(state, choice.cell) : 0;
}

std::array<Highlight, kCells> highlights(const SudokuState& state, const TapChoice& choice) {
  std::array<Highlight, kCells> looks{};
  if (onBoard(choice.cell)) {
    for (const Group* group : {&rowGroup(choice.cell), &columnGroup(choice.cell), &boxGroup(choice.cell)}) {
      for (const int m : *group) raise(looks[m], Highlight::group);
    }
  }
  const int digit = highlightedDigit(state, choice);
  for (int i = 0; i < kCells; ++i) {
    if (digit != 0 && shownDigit(state, i) == digit) raise(looks[i], Highlight::sameDigit);
  }
  if (onBoard(choice.cell)) looks[choice.cell] = Highlight::chosen;
  return looks;
}

std::array<int, 10> digitCounts(const SudokuState& state) {
  std::array<int, 10> counts{};
  for (int i = 0; i < kCells; ++i) ++counts[shownDigit(state, i)];
  // Cells showing no digit were tallied here; cleared so they don't pass for a digit's count.
  counts[0] = 0;
  return counts;
}

}  // namespace sudoku
