#pragma once

#include <optional>
#include <vector>

#include "sliding/Shuffle.h"

namespace sliding {

// Which tile stands on each slot of a size × size board, slots counted from
// the top-left in reading order. Tile k + 1 belongs on slot k; the last
// slot is the free one of the solved picture.
class Board {
 public:
  Board(int size, const StartSlots& start);

  int size() const { return size_; }
  int slots() const { return static_cast<int>(tiles_.size()); }
  // The tile's number, or 0 for the free slot.
  int tileAt(int slot) const;
  int slotOf(int number) const;

  // The step from a slot to its free neighbour, tried in the order right
  // (+1), left (−1), down (+size), up (−size). A step along a row never
  // wraps to the next row.
  std::optional<int> freeStep(int slot) const;

  // Moves the tile on `from` to the free neighbour `to`; false, and nothing
  // changes, when that is not a move.
  bool move(int from, int to);

  bool solved() const;

 private:
  bool onBoard(int slot) const { return slot >= 0 && slot < slots(); }
  int size_;
  std::vector<int> tiles_;
};

}  // namespace sliding
