/*
 * Builds a test host around the real tic-tac-toe screen and drives it with taps and frames. The
 * constructor turns the setup into host options and then fills the store. Call open() before the
 * methods that look at the game or its cells, because they search the loaded screen.
 */
#include "TicTacToeHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/ScreenNames.h"
#include "tictactoe/TicTacToeScreen.h"

namespace tictactoe_testing {

namespace {

testing_support::HostOptions options(const TicTacToeSetup& setup) {
  testing_support::HostOptions options;
  options.canvas = setup.canvas;
  options.seed = setup.seed;
  options.frameStep = setup.frameStep;
  options.prefs = setup.prefs;
  options.screens = [setup](platform::ScreenRegistry& registry) {
    // The real builder runs first, so that the board's behaviour exists for tweak to change.
    // Capturing setup by value keeps it alive after options() returns.
    registry.add(std::string(shell::screens::ticTacToe), [setup](Element root, platform::Engine& engine) {
      tictactoe::ticTacToeScreen(root, engine);
      if (setup.tweak) setup.tweak(*root.findChild("board").behaviour<tictactoe::TacTacToe>());
    });
  };
  return options;
}

}  // namespace

// setup_ is declared before host_, so it is ready when options() reads it.
TicTacToeScreen::TicTacToeScreen(TicTacToeSetup setup) : setup_(std::move(setup)), host_(options(setup_)) {
  for (const auto& [key, value] : setup_.strings) host_.prefs().setString(key, value);
  for (const auto& [key, value] : setup_.ints) host_.prefs().setInt(key, value);
}

void TicTacToeScreen::open(bool built) {
  host_.load(shell::screens::ticTacToe);
  if (!built) return;
  host_.advance(game().effectTime);
  // The limit of 100 frames keeps a board that never fills from hanging the test.
  for (int frames = 0; frames < 100 && cellCount() < 9; ++frames) host_.frame();
}

tictactoe::TacTacToe& TicTacToeScreen::game() {
  auto* game = host_.behaviour<tictactoe::TacTacToe>();
  if (game == nullptr) throw std::runtime_error("no tic-tac-toe on the screen");
  return *game;
}

Element TicTacToeScreen::cell(int index) const {
  return host_.findOnScreen("board").findChild(std::to_string(index));
}

void TicTacToeScreen::play(const std::vector<int>& cells) {
  for (const int index : cells) {
    const Element target = cell(index);
    if (!target) throw std::runtime_error("no cell " + std::to_string(index));
    host_.tapAt(target.worldRect().center());
  }
}

std::string TicTacToeScreen::turnText() const { return host_.findOnScreen("player turn text").findText().text(); }

int TicTacToeScreen::cellCount() const { return host_.findOnScreen("board").childCount(); }

void TicTacToeScreen::turnTo(Vec2 canvas) {
  host_.engine().tree().setCanvasSize(canvas);
  host_.frame();
}

}  // namespace tictactoe_testing
