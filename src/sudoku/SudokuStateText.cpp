#include "sudoku/SudokuStateText.h"

#include <algorithm>
#include <vector>

#include "puzzle/StateText.h"
#include "sudoku/Conflicts.h"

namespace sudoku {

namespace {

constexpr std::string_view kTag = "sudoku";
// Version 1 had no marks, and a move three numbers: its cell, before, after.
constexpr int kVersion = 2;
constexpr int kMarksVersion = 2;
constexpr char kNone = '.';
// Each number takes two characters at least, with its comma.
constexpr std::size_t kMostMoveNumbers = puzzle::StateReader::kMaxText / 2;
// The moves that last go first when a long history would make the text too long to read back.
constexpr std::size_t kTextRoom = puzzle::StateReader::kMaxText - 1024;

using Board = std::array<int, kCells>;
using MarkBoard = std::array<Marks, kCells>;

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

bool areMarks(int marks) { return (marks & ~kAllMarks) == 0; }

// A move as its cell, before and after, the count of its mark changes and
// three numbers for each.
std::vector<int> flattened(const std::vector<SudokuMove>& moves) {
  std::vector<int> numbers;
  for (const SudokuMove& move : moves) {
    numbers.insert(numbers.end(), {move.cell, move.before, move.after, static_cast<int>(move.marks.size())});
    for (const MarkChange& change : move.marks)
      numbers.insert(numbers.end(), {change.cell, change.before, change.after});
  }
  return numbers;
}

// Reads the moves one at a time; each changes cells that are not clues, to
// digits and marks there are, and changes something.
class MoveReader {
 public:
  MoveReader(const std::vector<int>& numbers, const std::array<bool, kCells>& clues, int version)
      : numbers_(numbers), clues_(clues), version_(version) {}

  std::optional<std::vector<SudokuMove>> all() {
    std::vector<SudokuMove> moves;
    while (at_ < numbers_.size()) {
      std::optional<SudokuMove> move = next();
      // No history keeps more.
      if (!move || moves.size() == puzzle::UndoHistory<SudokuMove>::kLimit) return std::nullopt;
      moves.push_back(std::move(*move));
    }
    return moves;
  }

 private:
  std::optional<int> take() { return at_ < numbers_.size() ? std::optional<int>(numbers_[at_++]) : std::nullopt; }
  bool isCell(int index) const { return index >= 0 && index < kCells && !clues_[index]; }

  std::optional<SudokuMove> next() {
    const auto index = take(), before = take(), after = take();
    const auto count = version_ >= kMarksVersion ? take() : std::optional<int>(0);
    if (!index || !before || !after || !count || !isCell(*index) || *before > 9 || *after > 9) return std::nullopt;
    SudokuMove move{*index, *before, *after, {}};
    if (*count < 0 || *count > kCells) return std::nullopt;
    for (int k = 0; k < *count; ++k) {
      const auto markCell = take(), marksBefore = take(), marksAfter = take();
      if (!markCell || !marksBefore || !marksAfter || !isCell(*markCell)) return std::nullopt;
      if (!areMarks(*marksBefore) || !areMarks(*marksAfter) || *marksBefore == *marksAfter) return std::nullopt;
      move.marks.push_back({*markCell, static_cast<Marks>(*marksBefore), static_cast<Marks>(*marksAfter)});
    }
    if (move.before == move.after && move.marks.empty()) return std::nullopt;
    return move;
  }

  const std::vector<int>& numbers_;
  const std::array<bool, kCells>& clues_;
  int version_;
  std::size_t at_ = 0;
};

struct Layers {
  Board entries;
  MarkBoard marks;
  bool operator==(const Layers&) const = default;
};

// A move laid one way over the layers, when each cell holds what it starts from.
bool lay(Layers& layers, const SudokuMove& move, bool forward) {
  const int from = forward ? move.before : move.after;
  if (layers.entries[move.cell] != from) return false;
  layers.entries[move.cell] = forward ? move.after : move.before;
  for (const MarkChange& change : move.marks) {
    if (layers.marks[change.cell] != (forward ? change.before : change.after)) return false;
    layers.marks[change.cell] = forward ? change.after : change.before;
  }
  const auto clear = [&](int index) { return layers.marks[index] == 0 || layers.entries[index] == 0; };
  return clear(move.cell) && std::all_of(move.marks.begin(), move.marks.end(),
                                         [&](const MarkChange& change) { return clear(change.cell); });
}

// Walking back through the made moves from the board, and forward through
// the undone ones, each must find its cells holding what it starts from.
bool historyFits(const Layers& board, const std::vector<SudokuMove>& done, const std::vector<SudokuMove>& undone) {
  Layers back = board;
  for (auto at = done.rbegin(); at != done.rend(); ++at) {
    if (!lay(back, *at, false)) return false;
  }
  Layers ahead = board;
  for (auto at = undone.rbegin(); at != undone.rend(); ++at) {
    if (!lay(ahead, *at, true)) return false;
  }
  return true;
}

std::string textOf(const SudokuState& state, const std::vector<SudokuMove>& done,
                   const std::vector<SudokuMove>& undone) {
  Board clues{};
  for (int i = 0; i < kCells; ++i) clues[i] = state.clues[i] ? state.solution[i] : 0;
  return puzzle::StateWriter(kTag, kVersion)
      .word("solution", boardText(state.solution))
      .word("clues", boardText(clues))
      .word("entries", boardText(state.entries))
      .integers("marks", std::vector<int>(state.marks.begin(), state.marks.end()))
      .integer("shown", state.solutionShown ? 1 : 0)
      .seconds("seconds", state.seconds)
      .integers("done", flattened(done))
      .integers("undone", flattened(undone))
      .text();
}

std::optional<puzzle::StateReader> readAnyVersion(std::string_view text, int& version) {
  for (version = kVersion; version >= 1; --version) {
    if (auto reader = puzzle::StateReader::read(text, kTag, version)) return reader;
  }
  return std::nullopt;
}

}  // namespace

std::string toText(const SudokuState& state) {
  std::vector<SudokuMove> done = state.history.done();
  std::vector<SudokuMove> undone = state.history.undone();
  std::string text = textOf(state, done, undone);
  // Marks make moves long: the oldest of them go until the board reads back.
  while (text.size() > kTextRoom && !(done.empty() && undone.empty())) {
    std::vector<SudokuMove>& shorter = done.empty() ? undone : done;
    shorter.erase(shorter.begin(),
                  shorter.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, shorter.size() / 4)));
    text = textOf(state, done, undone);
  }
  return text;
}

std::optional<SudokuState> sudokuStateFromText(std::string_view text) {
  int version = 0;
  const std::optional<puzzle::StateReader> reader = readAnyVersion(text, version);
  if (!reader) return std::nullopt;
  const auto solution = boardOf(reader->word("solution", kCells), false);
  const auto clues = boardOf(reader->word("clues", kCells), true);
  const auto entries = boardOf(reader->word("entries", kCells), true);
  const auto shown = reader->integer("shown", 0, 1);
  const auto seconds = reader->seconds("seconds");
  const auto marks = version >= kMarksVersion ? reader->integers("marks", 0, kAllMarks, kCells)
                                              : std::optional<std::vector<int>>(std::vector<int>(kCells, 0));
  const auto done = reader->integers("done", 0, kAllMarks, kMostMoveNumbers);
  const auto undone = reader->integers("undone", 0, kAllMarks, kMostMoveNumbers);
  if (!solution || !clues || !entries || !marks || !shown || !seconds || !done || !undone) return std::nullopt;
  if (marks->size() != static_cast<std::size_t>(kCells)) return std::nullopt;
  if (!isFullGrid(*solution)) return std::nullopt;

  SudokuState state;
  state.solution = *solution;
  state.entries = *entries;
  for (int i = 0; i < kCells; ++i) {
    state.clues[i] = (*clues)[i] != 0;
    // A clue gives its solution's digit, and the player writes only beside the clues.
    if (state.clues[i] && ((*clues)[i] != (*solution)[i] || (*entries)[i] != 0)) return std::nullopt;
    // Marks stand only where no digit does.
    const int cellMarks = (*marks)[i];
    if (!areMarks(cellMarks) || (cellMarks != 0 && (state.clues[i] || state.entries[i] != 0))) return std::nullopt;
    state.marks[i] = static_cast<Marks>(cellMarks);
  }
  const auto doneMoves = MoveReader(*done, state.clues, version).all();
  const auto undoneMoves = MoveReader(*undone, state.clues, version).all();
  if (!doneMoves || !undoneMoves || !historyFits({state.entries, state.marks}, *doneMoves, *undoneMoves)) {
    return std::nullopt;
  }
  state.solutionShown = *shown == 1;
  state.seconds = *seconds;
  state.history = puzzle::UndoHistory<SudokuMove>(std::move(*doneMoves), std::move(*undoneMoves));
  return state;
}

}  // namespace sudoku
