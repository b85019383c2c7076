// Every screen drawn at 1080 × 1920 once its pictures and texts are kept:
// the whole frame (the draw list built and carried out everywhere), and the
// frames a running clock or a still screen cost, drawing only what changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <string>

#include "app/Automation.h"
#include "app/Game.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// How to reach each screen from the start, in automation commands.
struct Screen {
  const char* name;
  const char* script;
};

constexpr Screen kScreens[] = {
    {"Inicio", "wait 1"},
    {"MemoryEasy", "wait 1\ntap botonEasy\nwait 2"},
    {"MemoryMedium", "wait 1\ntap botonMedium\nwait 2"},
    {"MemoryHard", "wait 1\ntap botonHard\nwait 2"},
    {"MemoryVeryHard", "wait 1\ntap botonVeryHard\nwait 2"},
    {"LadderStartPanel", "wait 1\ntap botonExtra\nwait 1"},
    {"LadderLevel1", "wait 1\ntap botonExtra\nwait 1\ntap botonStart\nwait 2"},
    {"Records", "wait 1\ntap botonRecords\nwait 1"},
    {"Settings", "wait 1\ntap botonSettings\nwait 1"},
    {"Privacy", "wait 1\ntap botonSettings\nwait 1\ntap botonPrivacy\nwait 1"},
    {"Leaderboards", "wait 1\ntap botonMarcadores\nwait 1"},
    {"SlidingPuzzle", "wait 1\ntap botonSliding\nwait 1.5"},
    {"Sudoku", "wait 1\ntap botonSudoku\nwait 3"},
    {"TicTacToe", "wait 1\ntap botonTicTacToe\nwait 1.5"},
    {"WordSearch", "wait 1\ntap botonWordSearch\nwait 2"},
};

struct Session {
  explicit Session(const Screen& screen)
      : data(std::filesystem::temp_directory_path() / (std::string("zelquor-bench-screen-") + screen.name)) {
    std::filesystem::remove_all(data);
    app::Options options;
    options.headless = true;
    options.dataDir = data.string();
    options.seed = 1;
    options.windowWidth = kWidth;
    options.windowHeight = kHeight;
    options.artDir = ZELQUOR_ART_DIR;
    options.ads = platform::local::AdAvailability::Never;
    game = std::make_unique<app::Game>(options, app::Game::Mode::Headless, log);
    automation = std::make_unique<app::Automation>(*game, kWidth, kHeight);
    automation->start();
    run(screen.script);
    platform::FileResources& art = game->resources();
    canvas = std::make_unique<platform::sdl::OffscreenCanvas>(
        kWidth, kHeight, [&art](std::string_view n) { return art.picturePath(n); }, game->log());
    draw();  // pictures decoded, scaled and kept; texts laid out
  }
  ~Session() {
    canvas.reset();
    automation.reset();
    game.reset();
    std::filesystem::remove_all(data);
  }
  void run(std::string_view script) {
    if (!automation->runLines(script)) {
      throw std::runtime_error("cannot reach the screen: " + std::string(script) + "\n" + log.str());
    }
  }
  void draw() { canvas->draw(game->engine().tree(), game->engine().device().backgroundColor()); }
  std::vector<platform::PixelBox> drawChanges() {
    return canvas->drawChanges(game->engine().tree(), game->engine().device().backgroundColor());
  }

  std::filesystem::path data;
  std::ostringstream log;
  std::unique_ptr<app::Game> game;
  std::unique_ptr<app::Automation> automation;
  std::unique_ptr<platform::sdl::OffscreenCanvas> canvas;
};

void fullFrame(benchmark::State& state, const Screen& screen) {
  Session session(screen);
  for (auto _ : state) session.draw();
}

// The memory game's clock starts with the first card turned.
void turnFirstCard(Session& session) {
  const platform::Element card = session.game->engine().tree().find("board").child(0);
  const platform::Vec2 at = card.worldRect().center();
  session.run("tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 0.5");
  session.draw();
}

// One frame of game time, then only what it changed drawn.
void changedFrame(benchmark::State& state, const Screen& screen, bool clockRunning) {
  Session session(screen);
  if (clockRunning) turnFirstCard(session);
  double pixels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.automation->run("wait 0.0167");
    state.ResumeTiming();
    for (const platform::PixelBox& box : session.drawChanges()) pixels += static_cast<double>(box.width) * box.height;
  }
  state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}

// One frame of the engine alone: behaviours, layout (the texts' fitting
// included), animations; nothing drawn.
void engineFrame(benchmark::State& state, const Screen& screen, bool clockRunning) {
  Session session(screen);
  if (clockRunning) turnFirstCard(session);
  for (auto _ : state) session.automation->run("wait 0.0167");
}

}  // namespace

int main(int argc, char** argv) {
  for (const Screen& screen : kScreens) {
    benchmark::RegisterBenchmark((std::string("FullFrame/") + screen.name).c_str(), fullFrame, screen)
        ->Unit(benchmark::kMillisecond);
  }
  // The memory game's count-up clock changes every frame; the menu, nothing.
  benchmark::RegisterBenchmark("ClockTick/MemoryEasy", changedFrame, kScreens[1], true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ClockTick/LadderLevel1", changedFrame, kScreens[6], true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("StillFrame/Inicio", changedFrame, kScreens[0], false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("EngineFrame/Inicio", engineFrame, kScreens[0], false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("EngineFrame/MemoryEasyClock", engineFrame, kScreens[1], true)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("EngineFrame/WordSearch", engineFrame, kScreens[14], false)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
