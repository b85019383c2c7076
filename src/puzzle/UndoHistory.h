#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace puzzle {

// The moves a player can take back and make again, newest last. A move
// carries what its game needs to reverse it; the game applies it either way.
template <class Move>
class UndoHistory {
 public:
  // Far more than a board in play needs; a long session stays bounded.
  static constexpr std::size_t kLimit = 1000;

  UndoHistory() = default;
  // A history read back from a saved board; the oldest moves past the limit go.
  UndoHistory(std::vector<Move> done, std::vector<Move> undone) : done_(std::move(done)), undone_(std::move(undone)) {
    trim(done_);
    trim(undone_);
  }

  // A new move: what was taken back can no longer be made again.
  void record(const Move& move) {
    done_.push_back(move);
    undone_.clear();
    trim(done_);
  }

  // The move to reverse, now kept for redo.
  std::optional<Move> undo() { return shift(done_, undone_); }
  // The move to make again, now kept for undo.
  std::optional<Move> redo() { return shift(undone_, done_); }

  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }
  void clear() {
    done_.clear();
    undone_.clear();
  }

  // Oldest first, as made; the undone ones in the order they were taken back.
  const std::vector<Move>& done() const { return done_; }
  const std::vector<Move>& undone() const { return undone_; }

  friend bool operator==(const UndoHistory&, const UndoHistory&) = default;

 private:
  static std::optional<Move> shift(std::vector<Move>& from, std::vector<Move>& to) {
    if (from.empty()) return std::nullopt;
    const Move move = from.back();
    from.pop_back();
    to.push_back(move);
    return move;
  }
  static void trim(std::vector<Move>& moves) {
    if (moves.size() <= kLimit) return;
    moves.erase(moves.begin(), moves.end() - static_cast<std::ptrdiff_t>(kLimit));
  }

  std::vector<Move> done_;
  std::vector<Move> undone_;
};

}  // namespace puzzle
