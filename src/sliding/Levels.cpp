/*
 * Turns the stored level into a usable index and an index into its label.
 */
#include "sliding/Levels.h"

namespace sliding {

int levelIndex(int stored, int count) {
  if (stored < 0 || stored >= count) return 0;
  return stored;
}

std::string levelLabel(int index) { return "- Level " + std::to_string(index + 1) + " -"; }

}  // namespace sliding
