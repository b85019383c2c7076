#include "sudoku/ClueBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace sudoku {

namespace {

// Clue selection takes clues away while one completion is left, so nearly
// every puzzle keeps 21 to 28 of them whatever the slider allows above that,
// 24 most often. Those few counts are where puzzles differ, each clue fewer
// leaving one more cell to work out: a band each for the common counts, the
// rarer ones on either side together. The ends are open, so every count a
// board can have, 0 to 81, has its band.
constexpr std::array<ClueBand, 4> kBands{{
    {0, 23, "0-23", "≤23"},
    {24, 24, "24", "24"},
    {25, 25, "25", "25"},
    {26, 81, "26-81", "26+"},
}};

}  // namespace

const ClueBand& bandOf(int clues) {
  for (const ClueBand& band : kBands) {
    if (clues <= band.most) return band;
  }
  return kBands.back();
}

bool betters(std::optional<int> storedMilliseconds, int milliseconds) {
  return !storedMilliseconds || *storedMilliseconds <= 0 || milliseconds < *storedMilliseconds;
}

int millisecondsOf(double seconds) {
  constexpr double kMost = std::numeric_limits<int>::max();
  if (!(seconds > 0)) return 0;
  return static_cast<int>(std::min(std::floor(seconds * 1000), kMost));
}

}  // namespace sudoku
