#include "sudoku/TapChoice.h"

namespace sudoku {

namespace {

TapAction putting(const TapChoice& choice, int index, int digit) {
  if (digit == 0) return {TapKind::erase, index, 0};
  return {choice.notes ? TapKind::mark : TapKind::write, index, digit};
}

}  // namespace

TapAction tapCell(TapChoice& choice, int index, bool isClue) {
  if (choice.number != 0) {
    choice.cell = index;
    return isClue ? TapAction{} : putting(choice, index, choice.number);
  }
  choice.cell = choice.cell == index ? -1 : index;
  return {};
}

TapAction tapNumber(TapChoice& choice, int digit, bool cellIsClue) {
  if (choice.number != 0) {
    const bool ends = digit == choice.number || digit == 0;
    choice.number = ends ? 0 : digit;
    // The cells it went into were the number's; none stays chosen to take the next tap.
    if (ends) choice.cell = -1;
    return {};
  }
  if (choice.cell >= 0 && !cellIsClue) return putting(choice, choice.cell, digit);
  choice.number = digit;
  return {};
}

}  // namespace sudoku
