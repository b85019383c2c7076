// The frame cost of ladder level 15 (72 cards) while its cards are dealt,
// with card animations on: the engine alone, and drawn at 1080 × 1920 with
// SDL's software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/Automation.h"
#include "app/Game.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

constexpr int kDealFrames = 72;  // the deal takes 1.2 s at 60 frames a second

struct Ladder15 {
  Ladder15() : data(std::filesystem::temp_directory_path() / "zelquor-bench-memory") {
    std::filesystem::remove_all(data);
    app::Options options;
    options.headless = true;
    options.dataDir = data.string();
    options.seed = 1;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    options.artDir = ZELQUOR_ART_DIR;
    options.ads = platform::local::AdAvailability::Never;
    game = std::make_unique<app::Game>(options, app::Game::Mode::Headless, log);
    automation = std::make_unique<app::Automation>(*game, 1080, 1920);
    automation->start();
    game->engine().prefs().setString("animaciones", "on");
  }
  // The automation works on the game, so it goes first; the folder goes last, once the game is
  // gone.
  ~Ladder15() {
    automation.reset();
    game.reset();
    std::filesystem::remove_all(data);
  }
  // A fresh level 15, its start panel passed: the deal is under way.
  void deal() {
    // The preference holds 14 for level 15 and is set before the level's screen is loaded.
    game->engine().prefs().setInt("Memory Puzzle Level", 14);
    automation->run("wait 0");
    game->engine().screens().load("Memory game levels");
    automation->run("wait 0.02");
    // A tap runs two frames, one after the press and one after the release, so these are over
    // before the timed ones.
    automation->run("tap botonStart");
  }

  std::filesystem::path data;
  std::ostringstream log;
  std::unique_ptr<app::Game> game;
  std::unique_ptr<app::Automation> automation;
};

// The canvas is built even when draw is false, but outside the loop, so it adds nothing to the
// engine's own figure.
void run(benchmark::State& state, bool draw) {
  Ladder15 ladder;
  platform::FileResources& art = ladder.game->resources();
  platform::sdl::OffscreenCanvas canvas(1080, 1920, [&art](std::string_view n) { return art.picturePath(n); },
                                        ladder.game->log());
  platform::Engine& engine = ladder.game->engine();
  // Starts at the limit so that the first pass deals. Passes 1, 73 and 145 each deal anew with the
  // timer stopped, and each deal then serves 72 timed frames.
  int frame = kDealFrames;
  for (auto _ : state) {
    if (frame == kDealFrames) {
      state.PauseTiming();
      ladder.deal();
      frame = 0;
      state.ResumeTiming();
    }
    // At 60 frames a second this is 0.996 of a frame, which the automation rounds to one.
    ladder.automation->run("wait 0.0166");
    if (draw) canvas.draw(engine.tree(), engine.device().backgroundColor());
    ++frame;
  }
}

void BM_Ladder15DealingFrame(benchmark::State& state) { run(state, false); }
void BM_Ladder15DealingFrameDrawn1080x1920(benchmark::State& state) { run(state, true); }

BENCHMARK(BM_Ladder15DealingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ladder15DealingFrameDrawn1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
