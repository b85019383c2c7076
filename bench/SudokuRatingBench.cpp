// The time to rate one puzzle as `zelquor --sudoku-rate` rates it, and to
// find the first hint on it as the screen would, for six puzzles of each
// difficulty: the game's generated puzzles, and for extreme the famous
// published grids too. Read the "per_puzzle" column: the mean time for one
// puzzle of the set.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "sudoku/Completions.h"
#include "sudoku/HintSearch.h"
#include "sudoku/PuzzleLine.h"
#include "sudoku/Rating.h"

namespace {

using sudoku::Difficulty;

// A row of the table: the puzzles that are timed together, and the difficulty that rate() expects
// for each of them.
struct PuzzleSet {
  Difficulty difficulty;
  // Holds pointers to string literals, which last for the whole run, so copying a set copies no
  // text. Give exactly six entries: one left out would become a null pointer passed on to
  // readPuzzleLine.
  std::array<const char*, 6> lines;
};

// Each difficulty here is checked against sudoku::rate during BM_Rate, so a change to the rating
// rules may mean moving lines from one set to another. The order of the sets is the order in which
// main registers them.
const std::array<PuzzleSet, 5> kSets{{
    {Difficulty::easy,
     {"..8....2..3...........4.5.9..63.8.........9.69.16..2.....7.9..126..........85..7.",
      "....3......2...95..9..67..1.1..7........2.34......81..5..2.......1..5..4...8...26",
      ".....13...2.......4..8....2....2..7836...5....1..67......7..2......1..6.9..5....3",
      "...849....7.....6412....8......7.4..9....5..7.3.1........9.........2.6.37.2..4...",
      "......7.....34....3...1..85..9.2..6...2..5........8..3.531..2....4..9....1.8...5.",
      "...4....69.1...2.....9....8.8...1.4..3....67.4...6.....9....7..25...9.......87.6."}},
    {Difficulty::medium,
     {".....7..1...5......23..84..1......3.7...9.1......2...9..1..6.4..3..7...8.9.3..5.6",
      ".......4......46.7.9.5.7...2...4...6..6.8...2..4....8.5.73......4.....3.....195..",
      "..2.83...1..2....9.5....2.4.9...5....2....46.3...7..1.8..........3..2......6..1..",
      ".8.9.7...4.2...7.....8..9.2..3.8...6.2.3......7...4.5...1.....99....8.1.....7.5..",
      "8.9.6.....5.2...68.....5.7.9.21...........8.6.....3..25...8..1.....34....24......",
      "...8..2....1.2...7..4..6..1.4.1..9..32.....5....53...8.7.....295..3......1...9..."}},
    {Difficulty::hard,
     {"2..84........1..54..9..5.2....4..5.1..1.7..9.58........6...91..8.3.........7..3.6",
      ".....78..6......2..9.8.3...4....9..5.1.3......3..8.9.....5....8..5.7....2.7....4.",
      ".7..4....2.......9..8..67....1...2..9....4.5..8...3..43..75.9...15.3..4........2.",
      "6..1...4.5....8.9..2.4....1.3....1....5..1..9.4.57........3...83.7.5......8..25..",
      "..3..9...1..8...7..2..1.8......6...1.16..24....8..49..46..........47..9.5..3....8",
      ".4....2.19....4.7.7..6....5..7....1...8.56....5..1.4......23...6..9....38........"}},
    {Difficulty::expert,
     {".48...6......46.8...6.1....6.1...7...8.9...3.....7...1.....7.95...5.3....2....4..",
      "32.........7.1.8......8.9.2..61...93.7.2.8.....4.....1...8.93..4...6....59.....6.",
      "...8.4..77....5.1...6...8..52...9.....4.2...........58..14...922...8..3..6.3..4..",
      "2...1.9.....7.61...67....5...9....82...4....3.7..5........69.4...2.7.6..9..2....1",
      "5..4......91.2.......7..1.3.4...5.........5.9..9.84......31...44....7.1.......86.",
      "93......8......5...85..3.......26...7.....4.6.6.3...9...4.3.1..2...5..8...72.9.4."}},
    {Difficulty::extreme,
     {"7...2....5..6..91..1..3.7...2..4.....6.....59...8.3..7..9.......5....2....3..2.6.",
      "2...86.....4..92..57......9.9..7...37....5.6...3...8.....9...35.3.4.......2.5.7..",
      "6.8.9........6...2...3.8.7....71......3...42.46....9...9.....6...1.76..8.5.1....3",
      // The world's hardest sudoku of 2012, AI Escargot and Easter Monster.
      "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
      "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
      "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1"}},
}};

// Parses the lines in their listed order. Both benchmarks call this ahead of their timed loops, so
// reading text is not part of the figures.
std::vector<sudoku::Digits> givensOf(const PuzzleSet& set) {
  std::vector<sudoku::Digits> puzzles;
  for (const char* line : set.lines) puzzles.push_back(*sudoku::readPuzzleLine(line).givens);
  return puzzles;
}

void perPuzzle(benchmark::State& state, std::size_t puzzles) {
  // The count is multiplied by the iterations, divided by the elapsed time and then inverted,
  // which gives seconds per puzzle. With 6 puzzles and 1000 iterations in 3 s, that is 6000 / 3 =
  // 2000 puzzles a second, inverted to 0.0005 s, or 500 µs each.
  state.counters["per_puzzle"] = benchmark::Counter(
      static_cast<double>(puzzles), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void rate(benchmark::State& state, const PuzzleSet& set) {
  const std::vector<sudoku::Digits> puzzles = givensOf(set);
  for (auto _ : state) {
    for (const sudoku::Digits& givens : puzzles) {
      // Only the difficulty is used below; DoNotOptimize keeps the compiler from dropping the work
      // that produces it.
      const sudoku::Rating rating = sudoku::rate(givens);
      benchmark::DoNotOptimize(rating.difficulty);
      // A mismatch turns the benchmark's result into an error, so no time is reported for a set
      // under the wrong difficulty.
      if (rating.difficulty != set.difficulty) state.SkipWithError("a puzzle of the set rates otherwise");
    }
  }
  perPuzzle(state, puzzles.size());
}

// The hint on a puzzle with nothing written, the one that looks furthest.
void hint(benchmark::State& state, const PuzzleSet& set) {
  std::vector<sudoku::SudokuState> states;
  for (const sudoku::Digits& givens : givensOf(set)) {
    sudoku::SudokuState puzzle;
    // The solution is found here, outside the timed loop, so the benchmark measures hintFor and
    // not the solving that prepares its input.
    puzzle.solution = sudoku::completions(givens, 1).first;
    // A zero given stands for an empty cell, so only the cells with a digit are marked as clues.
    for (int i = 0; i < sudoku::kCells; ++i) puzzle.clues[i] = givens[i] != 0;
    states.push_back(puzzle);
  }
  for (auto _ : state) {
    for (const sudoku::SudokuState& puzzle : states) benchmark::DoNotOptimize(sudoku::hintFor(puzzle));
  }
  perPuzzle(state, states.size());
}

}  // namespace

int main(int argc, char** argv) {
  // Registers two benchmarks for each set, ten in all, with names such as BM_Rate/ or
  // BM_FirstHint/ followed by the difficulty's name. This must come before RunSpecifiedBenchmarks,
  // which runs only what is registered by then.
  for (const PuzzleSet& set : kSets) {
    const std::string name(sudoku::difficultyName(set.difficulty));
    benchmark::RegisterBenchmark(("BM_Rate/" + name).c_str(), rate, set)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_FirstHint/" + name).c_str(), hint, set)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows from argv, so whatever is left is a mistyped
  // or unknown argument, and the program exits with 1 before timing anything.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
