#pragma once

#include <string_view>

// The player's limit on the number of clues, as stored and as the slider
// shows it.
namespace sudoku {

namespace keys {
inline constexpr std::string_view maxClues = "max clues";
}

inline constexpr int kDefaultMaxClues = 50;
// No sudoku with fewer than 17 clues has one solution; 81 keeps every cell.
inline constexpr int kSliderMin = 17;
inline constexpr int kSliderMax = 81;

struct Rgba {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;
};

// A stored 0 cannot be told from a missing key: both mean the default. A
// count below zero is a damaged value, read as the slider's smallest.
int limitFromStored(int stored);
// The slider's value as a clue count, by truncation.
int storedFromSlider(float value);
// Red for few clues, green for many.
Rgba handleColour(int limit);

}  // namespace sudoku
