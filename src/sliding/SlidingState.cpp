/*
 * Makes, takes back and repeats moves on a SlidingState, and turns that state into text for saving
 * and back again. apply, undo and redo each change the board, the move count and the history
 * together, so the three stay in step. Reading checks the fields' ranges first, then the board,
 * then replays the history on copies of that board; one failed check gives up the whole text.
 */
#include "sliding/SlidingState.h"

#include <limits>
#include <vector>

#include "puzzle/StateText.h"

namespace sliding {

namespace {

constexpr std::string_view kTag = "sliding";
constexpr int kVersion = 1;
constexpr int kMostLevels = 1000;
// Each move is stored as two numbers, hence twice the history's limit.
constexpr std::size_t kMostMoveNumbers = 2 * puzzle::UndoHistory<SlidingMove>::kLimit;

std::vector<int> flattened(const std::vector<SlidingMove>& moves) {
  std::vector<int> numbers;
  for (const SlidingMove& move : moves) {
    numbers.push_back(move.from);
    numbers.push_back(move.to);
  }
  return numbers;
}

// Reverses flattened: 5, 8, 4, 5 becomes the moves 5 to 8 and 4 to 5. An odd count leaves a number
// without a partner and gives nothing.
std::optional<std::vector<SlidingMove>> pairedUp(const std::vector<int>& numbers) {
  if (numbers.size() % 2 != 0) return std::nullopt;
  std::vector<SlidingMove> moves;
  for (std::size_t i = 0; i < numbers.size(); i += 2) moves.push_back({numbers[i], numbers[i + 1]});
  return moves;
}

// The history holds, newest last, moves that each lead from the board before
// it to the one after: walking back through the made ones and forward
// through the undone ones must find a legal slide at every step.
bool historyFits(const Board& board, const std::vector<SlidingMove>& done, const std::vector<SlidingMove>& undone) {
  Board back = board;
  for (auto at = done.rbegin(); at != done.rend(); ++at) {
    // The ends are swapped because the tile now stands on `to`: after 5 to 8 and 4 to 5, this
    // tries 5 to 4, then 8 to 5.
    if (!back.move(at->to, at->from)) return false;
  }
  Board ahead = board;
  for (auto at = undone.rbegin(); at != undone.rend(); ++at) {
    if (!ahead.move(at->from, at->to)) return false;
  }
  return true;
}

}  // namespace

bool legal(const SlidingState& state, SlidingMove move) {
  if (state.board.solved()) return false;
  const std::optional<int> step = state.board.freeStep(move.from);
  // With a step of 1 from slot 4, only slot 5 is a legal target.
  return step && move.from + *step == move.to;
}

bool apply(SlidingState& state, SlidingMove move) {
  if (!legal(state, move)) return false;
  state.board.move(move.from, move.to);
  // The count stays at the largest int, as one more would overflow.
  if (state.moves < std::numeric_limits<int>::max()) ++state.moves;
  state.history.record(move);
  return true;
}

bool undo(SlidingState& state) {
  if (state.board.solved() || !state.history.canUndo()) return false;
  const SlidingMove move = *state.history.undo();
  // The history has already stepped back, so the board follows with the ends swapped.
  state.board.move(move.to, move.from);
  if (state.moves > 0) --state.moves;
  return true;
}

bool redo(SlidingState& state) {
  if (state.board.solved() || !state.history.canRedo()) return false;
  const SlidingMove move = *state.history.redo();
  state.board.move(move.from, move.to);
  if (state.moves < std::numeric_limits<int>::max()) ++state.moves;
  return true;
}

bool solved(const SlidingState& state) { return state.board.solved(); }

std::string toText(const SlidingState& state) {
  return puzzle::StateWriter(kTag, kVersion)
      .integer("level", state.level)
      .integers("tiles", state.board.tiles())
      .integer("moves", state.moves)
      .seconds("seconds", state.seconds)
      .integers("done", flattened(state.history.done()))
      .integers("undone", flattened(state.history.undone()))
      .text();
}

std::optional<SlidingState> slidingStateFromText(std::string_view text) {
  const std::optional<puzzle::StateReader> reader = puzzle::StateReader::read(text, kTag, kVersion);
  if (!reader) return std::nullopt;
  constexpr int kMostSlots = Board::kLargest * Board::kLargest;
  // Only a bound: whether the level list has such a picture is not checked here.
  const auto level = reader->integer("level", 0, kMostLevels - 1);
  const auto tiles = reader->integers("tiles", 0, kMostSlots - 1, kMostSlots);
  const auto moves = reader->integer("moves", 0, std::numeric_limits<int>::max());
  const auto seconds = reader->seconds("seconds");
  const auto done = reader->integers("done", 0, kMostSlots - 1, kMostMoveNumbers);
  const auto undone = reader->integers("undone", 0, kMostSlots - 1, kMostMoveNumbers);
  if (!level || !tiles || !moves || !seconds || !done || !undone) return std::nullopt;
  std::optional<Board> board = Board::ofTiles(*tiles);
  const auto doneMoves = pairedUp(*done);
  const auto undoneMoves = pairedUp(*undone);
  // A board already done is no board in play.
  if (!board || board->solved() || !doneMoves || !undoneMoves) return std::nullopt;
  // The count may exceed the history but not fall below it: three moves to take back with a count
  // of 2 are refused.
  if (doneMoves->size() > static_cast<std::size_t>(*moves)) return std::nullopt;
  if (!historyFits(*board, *doneMoves, *undoneMoves)) return std::nullopt;
  return SlidingState{*level, std::move(*board), *moves, *seconds,
                      puzzle::UndoHistory<SlidingMove>(std::move(*doneMoves), std::move(*undoneMoves))};
}

}  // namespace sliding
