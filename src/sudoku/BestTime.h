#pragma once

#include <optional>

#include "platform/Prefs.h"
#include "sudoku/ClueBands.h"

namespace sudoku {

// The band's best in milliseconds, or none.
std::optional<int> storedBestTime(platform::PrefReader& stored, const ClueBand& band);

// A solve time replaces the band's best only when it betters what the store
// holds as it is written.
platform::PrefDecision bestTimeDecision(const ClueBand& band, int milliseconds);

}  // namespace sudoku
