#include "sliding/Board.h"

#include <algorithm>
#include <array>

namespace sliding {

Board::Board(int size, const StartSlots& start) : size_(size), tiles_(static_cast<std::size_t>(size * size), 0) {
  for (std::size_t c = 0; c < start.size(); ++c) {
    const int slot = start[c];
    if (onBoard(slot)) tiles_[static_cast<std::size_t>(slot)] = static_cast<int>(c) + 1;
  }
}

std::optional<Board> Board::ofTiles(std::vector<int> tiles) {
  int size = kSmallest;
  while (size < kLargest && size * size < static_cast<int>(tiles.size())) ++size;
  const int slots = size * size;
  if (slots != static_cast<int>(tiles.size())) return std::nullopt;
  std::vector<bool> seen(tiles.size(), false);
  for (const int tile : tiles) {
    if (tile < 0 || tile >= slots || seen[static_cast<std::size_t>(tile)]) return std::nullopt;
    seen[static_cast<std::size_t>(tile)] = true;
  }
  // Every slide swaps the free slot with a neighbour: it flips the
  // arrangement's parity and moves the free slot one step. So a board can be
  // solved exactly when its parity matches the free slot's distance from home.
  std::vector<int> numbers = tiles;
  std::replace(numbers.begin(), numbers.end(), 0, slots);
  const int freeSlot = static_cast<int>(std::find(tiles.begin(), tiles.end(), 0) - tiles.begin());
  const int distance = (size - 1 - freeSlot / size) + (size - 1 - freeSlot % size);
  if (inversions(numbers) % 2 != distance % 2) return std::nullopt;
  return Board(Checked{}, size, std::move(tiles));
}

int Board::tileAt(int slot) const { return onBoard(slot) ? tiles_[static_cast<std::size_t>(slot)] : 0; }

int Board::slotOf(int number) const {
  const auto at = std::find(tiles_.begin(), tiles_.end(), number);
  return at == tiles_.end() ? -1 : static_cast<int>(at - tiles_.begin());
}

std::optional<int> Board::freeStep(int slot) const {
  if (!onBoard(slot)) return std::nullopt;
  const std::array steps{1, -1, size_, -size_};
  for (const int step : steps) {
    const int candidate = slot + step;
    if (!onBoard(candidate)) continue;
    const bool alongRow = step == 1 || step == -1;
    // Stops a wrap at the row's end: with size 3, slot 2 plus 1 is slot 3, which is on the board
    // but in the next row.
    if (alongRow && candidate / size_ != slot / size_) continue;
    if (tileAt(candidate) == 0) return step;
  }
  return std::nullopt;
}

bool Board::move(int from, int to) {
  // The free slot has no free neighbour, so it never moves.
  const std::optional<int> step = freeStep(from);
  if (!step || from + *step != to) return false;
  std::swap(tiles_[static_cast<std::size_t>(from)], tiles_[static_cast<std::size_t>(to)]);
  return true;
}

bool Board::solved() const {
  // The last slot needs no check: once the others hold their own tiles, only the free slot is left
  // for it.
  for (int slot = 0; slot + 1 < slots(); ++slot) {
    if (tileAt(slot) != slot + 1) return false;
  }
  return true;
}

}  // namespace sliding
