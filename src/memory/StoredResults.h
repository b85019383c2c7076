#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Prefs.h"

namespace memory {

// What the end of a level leaves in the store, decided from what the store
// holds when it is written: a second copy of the game on the same store may
// have set a better record, or moved the ladder on, since this screen opened.

// The ladder as stored: the index of the level to play and the score at its start.
struct LadderProgress {
  std::int32_t levelIndex = 0;
  std::int32_t score = 0;
  friend bool operator==(const LadderProgress&, const LadderProgress&) = default;
};
LadderProgress storedLadder(platform::PrefReader& stored);

// The won-level counter goes on from the stored count, when it was counting
// (countAtStart holds the count read when the screen opened).
struct WonLevel {
  std::optional<std::int32_t> countAtStart;
};

// A won ladder level: score is the running score at its end and shownLevel
// the level's number. Its score replaces the best only when better than the
// stored best; the ladder moves on to the next level only from where this
// level began (advanceFrom), and not at all when it is none.
struct LadderWin {
  WonLevel won;
  std::int32_t score = 0;
  std::int32_t shownLevel = 0;
  std::optional<LadderProgress> advanceFrom;
};
std::vector<platform::PrefWrite> ladderWinWrites(platform::PrefReader& stored, const LadderWin& win);

// A won fixed difficulty: its time replaces the stored best only when it is
// the first or a strictly shorter one; shownTime is the clock's text.
struct FixedWin {
  WonLevel won;
  int nivel = 0;
  float seconds = 0;
  std::string shownTime;
};
std::vector<platform::PrefWrite> fixedWinWrites(platform::PrefReader& stored, const FixedWin& win);

// A lost level's retry or reset moves the ladder only while it still stands
// where this level began.
std::vector<platform::PrefWrite> ladderMoveWrites(platform::PrefReader& stored, LadderProgress from, LadderProgress to);

}  // namespace memory
