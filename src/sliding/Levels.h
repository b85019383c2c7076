#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sliding {

// One picture of the puzzle and how many tiles make a row of it.
struct Level {
  std::string_view picture;
  int size = 3;
};

// Three pictures of 3 × 3, four of 4 × 4, three of 5 × 5.
inline constexpr std::array<Level, 10> kLevels{{
    {"sliding_picture_1", 3},
    {"sliding_picture_2", 3},
    {"sliding_picture_3", 3},
    {"sliding_picture_4", 4},
    {"sliding_picture_5", 4},
    {"sliding_picture_6", 4},
    {"sliding_picture_7", 4},
    {"sliding_picture_8", 5},
    {"sliding_picture_9", 5},
    {"sliding_picture_10", 5},
}};

// The stored level as an index of a list of `count` levels. Once the last
// picture is done the stored level is past the list, and the game starts
// again from the first picture; so does a value that was never a level.
int levelIndex(int stored, int count);

// "- Level N -", N counted from 1.
std::string levelLabel(int index);

}  // namespace sliding
