#pragma once

#include <vector>

#include "Picture.h"

// The pictures the player puts back together, sliding_picture_1 to 10.
namespace artgen::sliding {

inline constexpr int kSceneSize = 960;

std::vector<Picture> scenePictures();

}  // namespace artgen::sliding
