// The time to make one sudoku puzzle as `zelquor --sudoku-generate` makes it:
// a fill, then clue selection attempts until the clues are at most the limit
// or the search bound is spent. Each of the 200 repetitions times one puzzle,
// and the median over them is the figure to read: one puzzle's time varies a
// lot with the draws. The counters give the clues, attempts, search steps and
// solutions of the last puzzle made; their mean is over the 200.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sudoku/CellSet.h"
#include "sudoku/ClueSelection.h"
#include "sudoku/SolutionCounter.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/SolvedGrid.h"

namespace {

using sudoku::cell;
using sudoku::clueGenerator;

constexpr int kPuzzles = 200;
constexpr std::uint32_t kSeed = 1;

// The mapping of platform::Random::range, so that a benchmark's puzzles are
// those of `zelquor --sudoku-generate 200 --seed 1` with the same strategy.
int drawIn(std::mt19937& engine, int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  std::uniform_int_distribution<std::uint32_t> pick(0, span - 1);
  return static_cast<int>(min + static_cast<std::int64_t>(pick(engine)));
}

const char* nameOf(clueGenerator type) {
  switch (type) {
    case clueGenerator::simple:
      return "simple";
    case clueGenerator::efficient:
      return "efficient";
    case clueGenerator::automatic:
      return "automatic";
  }
  return "?";
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double p90(const std::vector<double>& values) { return percentile(values, 0.9); }
double worst(const std::vector<double>& values) { return percentile(values, 1.0); }

// One puzzle per run, from the next draws of the benchmark's engine.
void makePuzzle(benchmark::State& state, std::mt19937& engine, clueGenerator strategy, int maxClues) {
  const sudoku::IntDraw draw = [&engine](int min, int max) { return drawIn(engine, min, max); };
  std::vector<cell> cells;
  int attempts = 0;
  long steps = 0;
  int solutions = 0;
  bool reached = true;
  for (auto _ : state) {
    sudoku::generate(cells, draw);
    sudoku::ClueSelection selection(strategy, maxClues);
    while (!selection.done(cells)) selection.attempt(cells, draw);
    reached = selection.finish(cells);
    attempts = selection.attempts();
    steps = selection.steps();
    solutions = selection.solutions();
    benchmark::DoNotOptimize(cells.data());
  }
  state.counters["clues"] = sudoku::clues(cells);
  state.counters["attempts"] = attempts;
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["solutions"] = solutions;
  state.counters["reached"] = reached ? 1 : 0;
}

// The engine outlives the repetitions so that each makes the next puzzle of
// one fixed sequence: 200 different puzzles, the same ones every run.
void registerPuzzle(int maxClues, clueGenerator requested) {
  const clueGenerator strategy =
      sudoku::resolveAutomatic(requested, maxClues, sudoku::kSimpleClueGeneratorMinClues);
  const std::string name = "BM_MakePuzzle/max_clues:" + std::to_string(maxClues) + "/" + nameOf(requested) +
                           (requested == clueGenerator::automatic ? std::string("=") + nameOf(strategy) : "");
  auto engine = std::make_shared<std::mt19937>(kSeed);
  benchmark::RegisterBenchmark(name.c_str(),
                               [engine, strategy, maxClues](benchmark::State& state) {
                                 makePuzzle(state, *engine, strategy, maxClues);
                               })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(kPuzzles)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("p90", p90)
      ->ComputeStatistics("max", worst);
}

// The fill alone, for telling its share from the clue selection's.
void BM_Fill(benchmark::State& state) {
  std::mt19937 engine(kSeed);
  const sudoku::IntDraw draw = [&engine](int min, int max) { return drawIn(engine, min, max); };
  std::vector<cell> cells;
  for (auto _ : state) {
    sudoku::generate(cells, draw);
    benchmark::DoNotOptimize(cells.data());
  }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMicrosecond);

// The search beneath every check: without one clue of a puzzle whose clues
// are all needed, a board other than the solution is found. The puzzles are
// the simple pass's of 20 solutions; one iteration searches once for each of
// their clues.
void BM_OtherCompletion(benchmark::State& state) {
  std::mt19937 engine(kSeed);
  const sudoku::IntDraw draw = [&engine](int min, int max) { return drawIn(engine, min, max); };
  struct Puzzle {
    sudoku::SolvedGrid grid;
    sudoku::CellSet clues;
  };
  std::vector<Puzzle> puzzles;
  std::vector<cell> cells;
  for (int k = 0; k < 20; ++k) {
    sudoku::generate(cells, draw);
    sudoku::generateClues(cells, clueGenerator::simple, draw);
    sudoku::CellSet clues;
    for (int i = 0; i < sudoku::kCells; ++i) {
      if (cells[i].clue) clues.add(i);
    }
    puzzles.push_back({sudoku::SolvedGrid::of(cells), clues});
  }
  long steps = 0;
  long searches = 0;
  for (auto _ : state) {
    for (const Puzzle& puzzle : puzzles) {
      for (const int index : puzzle.clues) {
        const sudoku::CellSet out = sudoku::CellSet::of(index);
        benchmark::DoNotOptimize(sudoku::otherCompletion(puzzle.grid, puzzle.clues - out, out, steps));
        ++searches;
      }
    }
  }
  state.counters["steps_per_search"] = static_cast<double>(steps) / static_cast<double>(searches);
  state.counters["searches"] = benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OtherCompletion)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // 17 is never reached: its time is the search bound's. 24 is efficient's,
  // 30 and 50 simple's, under automatic.
  for (const int limit : {50, 30, 25, 24, 20, 17}) registerPuzzle(limit, clueGenerator::automatic);
  // Automatic already means simple at 30: listed again to show both by name.
  registerPuzzle(30, clueGenerator::simple);
  registerPuzzle(30, clueGenerator::efficient);
  registerPuzzle(17, clueGenerator::simple);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
