#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "sliding/Shuffle.h"

namespace sliding {

// Which tile stands on each slot of a size × size board, slots counted from
// the top-left in reading order. Tile k + 1 belongs on slot k; the last
// slot is the free one of the solved picture.
class Board {
 public:
  // The smallest and largest boards a saved text may hold.
  static constexpr int kSmallest = 2;
  static constexpr int kLargest = 10;

  Board(int size, const StartSlots& start);
  // The tiles slot by slot, 0 on the free slot: a board only when it is
  // square, holds every tile once and can still be solved.
  static std::optional<Board> ofTiles(std::vector<int> tiles);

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

  const std::vector<int>& tiles() const { return tiles_; }
  friend bool operator==(const Board&, const Board&) = default;

 private:
  struct Checked {};
  Board(Checked, int size, std::vector<int> tiles) : size_(size), tiles_(std::move(tiles)) {}

  bool onBoard(int slot) const { return slot >= 0 && slot < slots(); }
  int size_;
  std::vector<int> tiles_;
};

}  // namespace sliding
