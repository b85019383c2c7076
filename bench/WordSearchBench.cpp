// The time to make the largest shipped word-search level as a level start
// makes it: the word draw from the English animals list, the placement of
// the words and the filler letters. Each of the 200 repetitions makes the
// level from its own seed, 0 to 199; one level's time varies with the draws
// (a seed may need many resets), so the median, the 99th percentile and the
// slowest seed are the figures to read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "wordsearch/Categories.h"
#include "wordsearch/PuzzleGenerator.h"
#include "wordsearch/WordList.h"

namespace {

namespace content = wordsearch::content;

constexpr int kSeeds = 200;

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double p99(const std::vector<double>& values) { return percentile(values, 0.99); }
double worst(const std::vector<double>& values) { return percentile(values, 1.0); }

struct SeedRun {
  unsigned seed;
  double microseconds;
  int resets;
};

struct Workload {
  std::string text;
  wordsearch::wordPuzzle level;
  unsigned nextSeed = 0;
  std::vector<SeedRun> runs;
};

// One level start per repetition, from the next seed.
void startLevel(benchmark::State& state, Workload& workload) {
  const unsigned seed = workload.nextSeed++;
  std::mt19937 engine(seed);
  const wordsearch::IntDraw draw = [&engine](int min, int max) {
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
  };
  const wordsearch::wordPuzzle& level = workload.level;
  int resets = 0;
  bool generated = false;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto selection = wordsearch::selectWords(wordsearch::wordListEntries(workload.text), level.numberOfWords,
                                                   level.size, content::kIncludeWordsWithSameLength, "Animals", draw);
    wordsearch::PuzzleGenerator generator(level.size, selection.words, content::kAllDirections,
                                          content::kTriesBeforeResetting, draw);
    generated = !selection.error && generator.generate();
    if (generated) generator.fillEmptyCells();
    benchmark::DoNotOptimize(generator.characters().data());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    resets = generator.resetCount();
    workload.runs.push_back({seed, elapsed.count() * 1e6, resets});
  }
  state.counters["resets"] = resets;
  state.counters["generated"] = generated ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = std::string(ZELQUOR_ASSETS_DIR) + "/" + content::wordListName("animals", "en");
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  auto workload = std::make_shared<Workload>();
  std::ostringstream text;
  text << file.rdbuf();
  workload->text = text.str();
  const auto levels = content::levels();
  workload->level = *std::max_element(levels.begin(), levels.end(),
                                      [](const auto& a, const auto& b) { return a.size < b.size; });

  const std::string name = "BM_StartLevel/animals_en/size:" + std::to_string(workload->level.size) +
                           "/words:" + std::to_string(workload->level.numberOfWords);
  benchmark::RegisterBenchmark(name.c_str(), [workload](benchmark::State& state) { startLevel(state, *workload); })
      ->Unit(benchmark::kMicrosecond)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(kSeeds)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("p99", p99)
      ->ComputeStatistics("max", worst);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  if (workload->runs.empty()) return 0;
  const auto slowest = *std::max_element(workload->runs.begin(), workload->runs.end(),
                                         [](const SeedRun& a, const SeedRun& b) { return a.microseconds < b.microseconds; });
  std::printf("slowest seed: %u, %.1f us, %d resets\n", slowest.seed, slowest.microseconds, slowest.resets);
  return 0;
}
