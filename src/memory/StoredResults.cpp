/*
 * Decides what the end of a level changes in the store and returns it as a list of writes, without
 * writing anything itself. Each decision rests on values read from the store during the call, so
 * the list fits only that state. An empty list means nothing changes.
 */
#include "memory/StoredResults.h"

#include "memory/Results.h"
#include "platform/SaturatingMath.h"
#include "shell/Keys.h"

namespace memory {

namespace keys = shell::keys;
using platform::PrefWrite;

namespace {

void countWin(platform::PrefReader& stored, const WonLevel& won, std::vector<PrefWrite>& writes) {
  if (!won.countAtStart) return;
  // The stored count wins over the one read at the start: opened at 7 but now stored as 9, it
  // becomes 10. With nothing stored, 7 becomes 8.
  const std::int32_t count = stored.findInt(keys::numpartidas).value_or(*won.countAtStart);
  writes.push_back({std::string(keys::numpartidas), platform::saturatingAdd(count, 1)});
}

void moveLadder(LadderProgress to, std::vector<PrefWrite>& writes) {
  writes.push_back({std::string(keys::memoryPuzzleLevel), to.levelIndex});
  writes.push_back({std::string(keys::memoryPuzzleScore), to.score});
}

}  // namespace

LadderProgress storedLadder(platform::PrefReader& stored) {
  return {stored.getInt(keys::memoryPuzzleLevel), stored.getInt(keys::memoryPuzzleScore)};
}

std::vector<PrefWrite> ladderWinWrites(platform::PrefReader& stored, const LadderWin& win) {
  std::vector<PrefWrite> writes;
  countWin(stored, win.won, writes);
  // A missing best reads as 0, which counts as no record yet. Score and level are written together
  // so that they describe the same run.
  if (isLadderRecord(stored.findInt(keys::scorearcade).value_or(0), win.score)) {
    writes.push_back({std::string(keys::scorearcade), win.score});
    writes.push_back({std::string(keys::levelarcade), win.shownLevel});
  }
  // Level and score must both match. From level index 4 with 120 points, a win at 150 stores 5 and
  // 150; if the ladder has moved meanwhile, it stays as it is, while a record above is still kept.
  if (win.advanceFrom && storedLadder(stored) == *win.advanceFrom) {
    moveLadder({platform::saturatingAdd(win.advanceFrom->levelIndex, 1), win.score}, writes);
  }
  return writes;
}

std::vector<PrefWrite> fixedWinWrites(platform::PrefReader& stored, const FixedWin& win) {
  std::vector<PrefWrite> writes;
  countWin(stored, win.won, writes);
  const float best = stored.findFloat(keys::time(win.nivel)).value_or(0.0f);
  if (timeRecord(best, win.seconds) != TimeRecord::none) {
    // The number is what later wins are compared with; the text is what the records screen shows,
    // so the two must change together.
    writes.push_back({keys::time(win.nivel), win.seconds});
    writes.push_back({keys::txttime(win.nivel), win.shownTime});
  }
  return writes;
}

std::vector<PrefWrite> ladderMoveWrites(platform::PrefReader& stored, LadderProgress from, LadderProgress to) {
  std::vector<PrefWrite> writes;
  if (storedLadder(stored) == from) moveLadder(to, writes);
  return writes;
}

}  // namespace memory
