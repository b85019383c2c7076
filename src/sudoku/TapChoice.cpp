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
    choice.number = digit == choice.number ? 0 : digit;
    return {};
  }
  if (choice.cell >= 0 && !cellIsClue) return putting(choice, choice.cell, digit);
  choice.number = digit;
  return {};
}

}  // namespace sudoku
