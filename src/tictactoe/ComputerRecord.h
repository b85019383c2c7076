#pragma once

#include <cstdint>

#include "platform/Prefs.h"
#include "tictactoe/Ending.h"

namespace tictactoe {

// The player's games against the computer as the store holds them.
struct ComputerRecord {
  std::int32_t wins = 0;
  std::int32_t losses = 0;
  std::int32_t draws = 0;
  friend bool operator==(const ComputerRecord&, const ComputerRecord&) = default;
};

ComputerRecord storedRecord(platform::PrefReader& stored);

// One more game that ended so: its count goes on from what the store holds
// as it is written, so that a game finished meanwhile by a second copy on
// the same store is not lost.
platform::PrefDecision recordDecision(Ending ending);

}  // namespace tictactoe
