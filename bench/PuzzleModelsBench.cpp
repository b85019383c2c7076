// What the sliding puzzle and tic-tac-toe ask of their models on a frame:
// a shuffle drawn until it can be solved, at each board size the levels
// use, and the computer's move on the empty board (the most positions to
// weigh) and after two moves.
#include <benchmark/benchmark.h>

#include <random>

#include "sliding/Shuffle.h"
#include "tictactoe/DevicePlayer.h"

namespace {

auto drawFrom(std::mt19937& random) {
  return [&random](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(random); };
}

void SlidingShuffle(benchmark::State& state) {
  std::mt19937 random(1);
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(sliding::shuffle(size, drawFrom(random)));
}
BENCHMARK(SlidingShuffle)->Arg(3)->Arg(4)->Arg(5);

void ComputerMove(benchmark::State& state, tictactoe::CellStates cells, int me) {
  std::mt19937 random(1);
  for (auto _ : state) benchmark::DoNotOptimize(tictactoe::chooseMove(cells, me, drawFrom(random)));
}
BENCHMARK_CAPTURE(ComputerMove, EmptyBoard, tictactoe::CellStates{}, 1);
BENCHMARK_CAPTURE(ComputerMove, AfterTwoMoves, tictactoe::CellStates{1, 0, 0, 0, 2, 0, 0, 0, 0}, 1);

}  // namespace

BENCHMARK_MAIN();
