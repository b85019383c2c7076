/*
 * Turns a game into tagged, versioned text and back. Reading checks each field alone against its
 * range first, then lets reachable() judge them together, so a caller gets a state that play can
 * lead to or nothing. Both directions share the tag, the version and the field names, so a change
 * to one side needs the same change on the other.
 */
#include "tictactoe/TicTacToeStateText.h"

#include <algorithm>
#include <vector>

#include "puzzle/StateText.h"

namespace tictactoe {

namespace {

constexpr std::string_view kTag = "tictactoe";
constexpr int kVersion = 1;

}  // namespace

std::string toText(const TicTacToeState& state) {
  return puzzle::StateWriter(kTag, kVersion)
      .integers("cells", std::vector<int>(state.cells.begin(), state.cells.end()))
      .integer("toMove", state.toMove)
      .integer("onePlayer", state.onePlayer ? 1 : 0)
      .integer("computer", state.computer)
      .seconds("seconds", state.seconds)
      .integer("over", state.over ? 1 : 0)
      .text();
}

std::optional<TicTacToeState> ticTacToeStateFromText(std::string_view text) {
  const std::optional<puzzle::StateReader> reader = puzzle::StateReader::read(text, kTag, kVersion);
  if (!reader) return std::nullopt;
  constexpr std::size_t kCells = CellStates().size();
  const auto cells = reader->integers("cells", 0, 2, kCells);
  const auto toMove = reader->integer("toMove", 1, 2);
  const auto onePlayer = reader->integer("onePlayer", 0, 1);
  const auto computer = reader->integer("computer", 1, 2);
  const auto seconds = reader->seconds("seconds");
  const auto over = reader->integer("over", 0, 1);
  // The count must match exactly, because the copy below fills a fixed array: more cells would run
  // past its end.
  if (!cells || cells->size() != kCells || !toMove || !onePlayer || !computer || !seconds || !over) {
    return std::nullopt;
  }
  TicTacToeState state{{}, *toMove, *onePlayer == 1, *computer, *seconds, *over == 1};
  std::copy(cells->begin(), cells->end(), state.cells.begin());
  // Fields valid alone can still clash: a single mark of player one with toMove=1 fails here,
  // since after it player two is to move.
  if (!reachable(state)) return std::nullopt;
  return state;
}

}  // namespace tictactoe
