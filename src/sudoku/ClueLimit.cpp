#include "sudoku/ClueLimit.h"

#include <algorithm>
#include <cmath>

namespace sudoku {

int limitFromStored(int stored) {
  if (stored == 0) return kDefaultMaxClues;
  return stored < 0 ? kSliderMin : stored;
}

int storedFromSlider(float value) {
  // The slider keeps to its range; a broken value keeps the default.
  if (!std::isfinite(value)) return kDefaultMaxClues;
  return static_cast<int>(std::clamp(value, -1e6f, 1e6f));
}

Rgba handleColour(int limit) {
  const float m = static_cast<float>(limit);
  return {(100.0f - m) / 100.0f, m / 130.0f, 0.2f, 1.0f};
}

}  // namespace sudoku
