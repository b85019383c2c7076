#pragma once

#include <string>
#include <vector>

namespace wordsearch {

// One level of a category.
struct wordPuzzle {
  int size = 0;                    // side of the square grid, in cells
  std::vector<std::string> words;  // the fixed list, when words are not drawn from the text
  int numberOfWords = 0;           // how many to draw from the category's text
};

}  // namespace wordsearch
