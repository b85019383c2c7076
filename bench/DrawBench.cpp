// The main menu drawn offscreen with SDL's software renderer: from nothing to
// the first drawn frame, and one frame at 1080 × 1920.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/Automation.h"
#include "app/Game.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/Raster.h"

namespace {

// The seed is the same for every game made here, so random draws do not differ from one run to the
// next through the options.
app::Options benchOptions(const std::filesystem::path& data, int width, int height) {
  app::Options options;
  options.headless = true;
  options.dataDir = data.string();
  options.seed = 1;
  options.windowWidth = width;
  options.windowHeight = height;
  options.artDir = ZELQUOR_ART_DIR;
  return options;
}

// Clears the folder but does not create it; remove_all on a missing path is no error, so a first
// run passes too. The cold starts use 0 to 9 and the menu benchmark 999, so the two never share
// one.
std::filesystem::path freshFolder(int n) {
  const auto folder = std::filesystem::temp_directory_path() / ("zelquor-bench-" + std::to_string(n));
  std::filesystem::remove_all(folder);
  return folder;
}

// Builds a canvas for each call, so making it and its first use of the pictures count in the cold
// start. The canvas borrows the game's resources and is gone before the caller's game.
void drawOnce(app::Game& game, int width, int height) {
  platform::FileResources& art = game.resources();
  platform::sdl::OffscreenCanvas canvas(width, height, [&art](std::string_view n) { return art.picturePath(n); },
                                        game.log());
  canvas.draw(game.engine().tree(), game.engine().device().backgroundColor());
}

// A new store, the services, the engine, start-up and the menu's first frame.
void BM_ColdStartToFirstDrawnFrame(benchmark::State& state) {
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto data = freshFolder(run++);
    std::ostringstream log;
    state.ResumeTiming();
    {
      // The block ends the automation and then the game before their folder is removed. That
      // happens with the timer running, so tearing them down is part of the figure.
      app::Game game(benchOptions(data, 540, 960), app::Game::Mode::Headless, log);
      app::Automation automation(game, 540, 960);
      automation.start();
      drawOnce(game, 540, 960);
    }
    state.PauseTiming();
    std::filesystem::remove_all(data);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdStartToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DrawMainMenu1080x1920(benchmark::State& state) {
  const auto data = freshFolder(999);
  std::ostringstream log;
  app::Game game(benchOptions(data, 1080, 1920), app::Game::Mode::Headless, log);
  app::Automation automation(game, 1080, 1920);
  automation.start();
  // Half a second of game time passes here; the timed loop runs no frame, so each pass draws the
  // same tree.
  automation.run("wait 0.5");
  platform::FileResources& art = game.resources();
  platform::sdl::OffscreenCanvas canvas(1080, 1920, [&art](std::string_view n) { return art.picturePath(n); },
                                        game.log());
  canvas.draw(game.engine().tree(), game.engine().device().backgroundColor());  // pictures loaded once
  for (auto _ : state) canvas.draw(game.engine().tree(), game.engine().device().backgroundColor());
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_DrawMainMenu1080x1920)->Unit(benchmark::kMillisecond);

// A running clock's next text laid out, as each of its frames does.
void BM_ClockTextLaidOut(benchmark::State& state) {
  platform::Text clock;
  clock.fontSize = 60;
  clock.bold = true;
  int tick = 0;
  for (auto _ : state) {
    // Always nine characters, with neighbours that differ: tick 0 gives 00:00.100 and tick 905
    // gives 00:05.105. The texts repeat after 900 ticks.
    clock.content = "00:0" + std::to_string(tick % 10) + "." + std::to_string(100 + tick % 900);
    ++tick;
    benchmark::DoNotOptimize(platform::sdl::rasterizeText(clock, 280, 38, 0.5f));
  }
}
BENCHMARK(BM_ClockTextLaidOut)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
