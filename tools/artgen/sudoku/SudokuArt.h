#pragma once

#include <vector>

#include "Picture.h"

// The sudoku screen's pictures: cells, boxes, number tiles, its buttons and
// the clue-limit slider.
namespace artgen::sudoku {

std::vector<Picture> boardPictures();
std::vector<Picture> controlPictures();

std::vector<Picture> pictures();

}  // namespace artgen::sudoku
