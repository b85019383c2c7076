#include "sudoku/SudokuStateText.h"

#include <vector>

#include "puzzle/StateText.h"
#include "sudoku/Conflicts.h"

namespace sudoku {

namespace {

constexpr std::string_view kTag = "sudoku";
constexpr int kVersion = 1;
constexpr char kNone = '.';
constexpr std::size_t kMostMoveNumbers = 3 * puzzle::UndoHistory<SudokuMove>::kLimit;

using Board = std::array<int, kCells>;

std::string boardText(const Board& digits) {
  std::string text;
  for (const int digit : digits) text += digit == 0 ? kNone : static_cast<char>('0' + digit);
  return text;
}

// 81 cells, each a digit 1 to 9 or, where the board may leave one empty, none.
std::optional<Board> boardOf(const std::optional<std::string>& text, bool mayBeEmpty) {
  if (!text || text->size() != static_cast<std::size_t>(kCells)) return std::nullopt;
  Board digits{};
  for (int i = 0; i < kCells; ++i) {
    const char c = (*text)[i];
    if (c == kNone && mayBeEmpty) continue;
    if (c < '1' || c > '9') return std::nullopt;
    digits[i] = c - '0';
  }
  return digits;
}

bool isFullGrid(const Board& solution) {
  std::vector<cell> cells(kCells);
  for (int i = 0; i < kCells; ++i) cells[i].label = solution[i];
  return solved(cells);
}

std::vector<int> flattened(const std::vector<SudokuMove>& moves) {
  std::vector<int> numbers;
  for (const SudokuMove& move : moves) numbers.insert(numbers.end(), {move.cell, move.before, move.after});
  return numbers;
}

// Each move changes a cell that is not a clue from one digit to another.
std::optional<std::vector<SudokuMove>> movesOf(const std::vector<int>& numbers, const std::array<bool, kCells>& clues) {
  if (numbers.size() % 3 != 0) return std::nullopt;
  std::vector<SudokuMove> moves;
  for (std::size_t i = 0; i < numbers.size(); i += 3) {
    const SudokuMove move{numbers[i], numbers[i + 1], numbers[i + 2]};
    if (clues[move.cell] || move.before > 9 || move.after > 9 || move.before == move.after) return std::nullopt;
    moves.push_back(move);
  }
  return moves;
}

// Walking back through the made moves from the entries, and forward through
// the undone ones, each must find its cell holding the digit it starts from.
bool historyFits(const Board& entries, const std::vector<SudokuMove>& done, const std::vector<SudokuMove>& undone) {
  Board back = entries;
  for (auto at = done.rbegin(); at != done.rend(); ++at) {
    if (back[at->cell] != at->after) return false;
    back[at->cell] = at->before;
  }
  Board ahead = entries;
  for (auto at = undone.rbegin(); at != undone.rend(); ++at) {
    if (ahead[at->cell] != at->before) return false;
    ahead[at->cell] = at->after;
  }
  return true;
}

}  // namespace

std::string toText(const SudokuState& state) {
  Board clues{};
  for (int i = 0; i < kCells; ++i) clues[i] = state.clues[i] ? state.solution[i] : 0;
  return puzzle::StateWriter(kTag, kVersion)
      .word("solution", boardText(state.solution))
      .word("clues", boardText(clues))
      .word("entries", boardText(state.entries))
      .integer("shown", state.solutionShown ? 1 : 0)
      .seconds("seconds", state.seconds)
      .integers("done", flattened(state.history.done()))
      .integers("undone", flattened(state.history.undone()))
      .text();
}

std::optional<SudokuState> sudokuStateFromText(std::string_view text) {
  const std::optional<puzzle::StateReader> reader = puzzle::StateReader::read(text, kTag, kVersion);
  if (!reader) return std::nullopt;
  const auto solution = boardOf(reader->word("solution", kCells), false);
  const auto clues = boardOf(reader->word("clues", kCells), true);
  const auto entries = boardOf(reader->word("entries", kCells), true);
  const auto shown = reader->integer("shown", 0, 1);
  const auto seconds = reader->seconds("seconds");
  const auto done = reader->integers("done", 0, kCells - 1, kMostMoveNumbers);
  const auto undone = reader->integers("undone", 0, kCells - 1, kMostMoveNumbers);
  if (!solution || !clues || !entries || !shown || !seconds || !done || !undone) return std::nullopt;
  if (!isFullGrid(*solution)) return std::nullopt;

  SudokuState state;
  state.solution = *solution;
  state.entries = *entries;
  for (int i = 0; i < kCells; ++i) {
    state.clues[i] = (*clues)[i] != 0;
    // A clue gives its solution's digit, and the player writes only beside the clues.
    if (state.clues[i] && ((*clues)[i] != (*solution)[i] || (*entries)[i] != 0)) return std::nullopt;
  }
  const auto doneMoves = movesOf(*done, state.clues);
  const auto undoneMoves = movesOf(*undone, state.clues);
  if (!doneMoves || !undoneMoves || !historyFits(state.entries, *doneMoves, *undoneMoves)) return std::nullopt;
  state.solutionShown = *shown == 1;
  state.seconds = *seconds;
  state.history = puzzle::UndoHistory<SudokuMove>(std::move(*doneMoves), std::move(*undoneMoves));
  return state;
}

}  // namespace sudoku
