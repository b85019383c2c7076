#pragma once

#include <optional>

#include "platform/Prefs.h"

namespace wordsearch {

// A category's best time in milliseconds; none before its first finished
// level, and none for a stored value at or below zero, which no level took.
std::optional<int> storedBestTime(platform::PrefReader& stored, int category);

// A finished level's time replaces the category's best only when it is
// shorter than what the store holds as it is written.
platform::PrefDecision bestTimeDecision(int category, int milliseconds);

// Play time as the whole milliseconds a best keeps, at least 1: a best of 0
// would read as none.
int millisecondsOf(double seconds);

}  // namespace wordsearch
