#pragma once

#include <vector>

#include "Picture.h"

// The word-search screen's pictures: its background, the letter tiles, the
// category buttons and their icons, the word chips, the undo button and the
// badge of a finished puzzle.
namespace artgen::wordsearch {

std::vector<Picture> pictures();

}  // namespace artgen::wordsearch
