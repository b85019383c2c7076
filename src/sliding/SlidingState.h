#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/UndoHistory.h"
#include "sliding/Board.h"

namespace sliding {

// The tile on `from` slides to the free slot `to`.
struct SlidingMove {
  int from = 0;
  int to = 0;
  friend bool operator==(const SlidingMove&, const SlidingMove&) = default;
};

// A picture in play: which tile stands where, the moves made and the ones
// that can be taken back, and the play time.
struct SlidingState {
  int level = 0;  // the picture's index in the level list
  Board board;
  int moves = 0;
  double seconds = 0;
  ::puzzle::UndoHistory<SlidingMove> history;
  friend bool operator==(const SlidingState&, const SlidingState&) = default;
};

bool legal(const SlidingState& state, SlidingMove move);
// Makes the move, which can then be taken back; false, and nothing changes,
// when it is not legal or the picture is already done.
bool apply(SlidingState& state, SlidingMove move);
// Takes the last move back, or makes the last one taken back again: the
// move count follows. False when there is none, or once the picture is done.
bool undo(SlidingState& state);
bool redo(SlidingState& state);
bool solved(const SlidingState& state);

std::string toText(const SlidingState& state);
// Nothing for a text this game did not write, or one whose board, moves or
// history cannot have come from play.
std::optional<SlidingState> slidingStateFromText(std::string_view text);

}  // namespace sliding
