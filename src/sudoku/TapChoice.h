#pragma once

namespace sudoku {

// What the player's taps have chosen: a cell, a number that stays chosen for
// the cells tapped next, and whether digits go in as marks.
struct TapChoice {
  int cell = -1;   // none below 0
  int number = 0;  // none at 0
  bool notes = false;
  friend bool operator==(const TapChoice&, const TapChoice&) = default;
};

// What a tap asks of the board.
enum class TapKind { none, write, mark, erase };
struct TapAction {
  TapKind kind = TapKind::none;
  int cell = -1;
  int digit = 0;
  friend bool operator==(const TapAction&, const TapAction&) = default;
};

// A tap on a cell chooses it; with a number chosen, a cell that is not a
// clue takes that number too. The chosen cell tapped again lets it go.
TapAction tapCell(TapChoice& choice, int index, bool isClue);
// A tap on a number (0 the eraser): with a number chosen, the same number or
// the eraser ends the choice, letting the cell go too, and another takes its
// place; otherwise a chosen cell that is not a clue takes it, and without
// one the number stays chosen.
TapAction tapNumber(TapChoice& choice, int digit, bool cellIsClue);

}  // namespace sudoku
