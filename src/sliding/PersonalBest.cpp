/*
 * Reads a picture's stored bests and judges new results against them. bestDecision compares inside
 * the function it returns, against the store handed to it then; betters needs the bests read
 * before that write, or a new best would only tie with itself.
 */
#include "sliding/PersonalBest.h"

#include "sliding/Keys.h"

namespace sliding {

namespace {

// A stored best at or below zero was never a result: it counts as none.
std::optional<int> positive(std::optional<int> value) {
  if (value && *value > 0) return value;
  return std::nullopt;
}

bool lower(int value, std::optional<int> best) { return !best || value < *best; }

}  // namespace

PersonalBest storedBest(platform::PrefReader& stored, int level) {
  return {positive(stored.findInt(keys::bestMoves(level))), positive(stored.findInt(keys::bestTime(level)))};
}

platform::PrefDecision bestDecision(int level, int moves, int milliseconds) {
  return [level, moves, milliseconds](platform::PrefReader& stored) {
    const PersonalBest best = storedBest(stored, level);
    std::vector<platform::PrefWrite> writes;
    // A tie writes nothing: against 40 moves and 90000 ms, 38 moves in 95000 ms writes only the
    // moves.
    if (lower(moves, best.moves)) writes.push_back({keys::bestMoves(level), moves});
    if (lower(milliseconds, best.milliseconds)) writes.push_back({keys::bestTime(level), milliseconds});
    return writes;
  };
}

bool betters(const PersonalBest& before, int moves, int milliseconds) {
  return lower(moves, before.moves) || lower(milliseconds, before.milliseconds);
}

}  // namespace sliding
