/*
 * Joins the board's pictures and the controls' into one list, board first, moving the pictures
 * across instead of copying them.
 */
#include "sudoku/SudokuArt.h"

#include <iterator>

namespace artgen::sudoku {

std::vector<Picture> pictures() {
  std::vector<Picture> all;
  for (const auto family : {boardPictures, controlPictures}) {
    std::vector<Picture> members = family();
    all.insert(all.end(), std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
  }
  return all;
}

}  // namespace artgen::sudoku
