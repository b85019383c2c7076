#pragma once

#include <string>

namespace wordsearch {

// One cell of the letter grid. The screen keeps the cell's label beside it.
struct characterCell {
  std::string character;  // "" while empty, else one letter
  int x = 0;              // column
  int y = 0;              // row, 0 on top
};

}  // namespace wordsearch
