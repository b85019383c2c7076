// The time to make one sudoku puzzle as `zelquor --sudoku-generate` makes it:
// a fill, then clue selection attempts until the clues are at most the limit.
// Each of the 200 repetitions times one puzzle, and the median over them is
// the figure to read: one puzzle's time varies a lot with the draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sudoku/ClueSelection.h"
#include "sudoku/SolutionFill.h"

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
  bool reached = true;
  for (auto _ : state) {
    sudoku::generate(cells, draw);
    sudoku::ClueSelection selection(strategy, maxClues);
    while (!selection.done(cells)) selection.attempt(cells, draw);
    reached = selection.finish(cells);
    attempts = selection.attempts();
    benchmark::DoNotOptimize(cells.data());
  }
  state.counters["clues"] = sudoku::clues(cells);
  state.counters["attempts"] = attempts;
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

}  // namespace

int main(int argc, char** argv) {
  for (const int limit : {50, 30, 25}) registerPuzzle(limit, clueGenerator::automatic);
  // Automatic already means simple at 30: listed again to show both by name.
  registerPuzzle(30, clueGenerator::simple);
  registerPuzzle(30, clueGenerator::efficient);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
