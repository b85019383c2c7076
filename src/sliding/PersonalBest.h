#pragma once

#include <optional>

#include "platform/Prefs.h"

namespace sliding {

// A picture's fewest moves and shortest time, each kept on its own: the
// fewest moves may have come slowly.
struct PersonalBest {
  std::optional<int> moves;
  std::optional<int> milliseconds;
};

PersonalBest storedBest(platform::PrefReader& stored, int level);

// A finished picture's result: each of the two replaces the stored best only
// when it is better than what the store holds as it is written, and both go
// in one write.
platform::PrefDecision bestDecision(int level, int moves, int milliseconds);

// Whether a result betters what was stored before it, in either respect.
bool betters(const PersonalBest& before, int moves, int milliseconds);

}  // namespace sliding
