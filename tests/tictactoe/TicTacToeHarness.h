#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestHost.h"
#include "tictactoe/TacTacToe.h"

namespace tictactoe_testing {

using platform::Element;
using platform::Vec2;

// How a test wants its tic-tac-toe screen: the stored preferences, any
// setting of the screen's design changed, and the frame step.
struct TicTacToeSetup {
  std::map<std::string, std::string> strings{{"idioma", "en"}, {"sonido", "on"}};
  std::map<std::string, int> ints;
  std::function<void(tictactoe::TacTacToe&)> tweak;
  std::uint32_t seed = 1;
  double frameStep = platform::headless::HeadlessFrontEnd::kDefaultStep;
  Vec2 canvas{1080, 1920};
  // A store of the test's own, to watch or change what the game writes; else one in memory.
  std::shared_ptr<platform::Prefs> prefs;
};

// The tic-tac-toe screen on the test host, with the moves a player makes.
class TicTacToeScreen {
 public:
  explicit TicTacToeScreen(TicTacToeSetup setup = {});

  // Loads the screen; with `built`, runs until all nine cells are out.
  void open(bool built = true);
  testing_support::TestHost& host() { return host_; }
  tictactoe::TacTacToe& game();

  Element cell(int index) const;
  Element mark(int index) const { return cell(index).child(0); }
  // Taps each cell in turn, the players alternating.
  void play(const std::vector<int>& cells);
  std::string turnText() const;
  // How many cells are on the board.
  int cellCount() const;
  // The window takes a new shape, as a turned phone does, and a frame runs.
  void turnTo(Vec2 canvas);

 private:
  TicTacToeSetup setup_;
  testing_support::TestHost host_;
};

}  // namespace tictactoe_testing
