#pragma once

#include <vector>

#include "Picture.h"

// The memory game's pictures: card faces and backs, and the lines under
// its clock.
namespace artgen::memory {

std::vector<Picture> cardFacePictures();
std::vector<Picture> cardBackPictures();
std::vector<Picture> decorativeLinePictures();

std::vector<Picture> pictures();

}  // namespace artgen::memory
