#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TestHost.h"
#include "sliding/SlidingPuzzle.h"

namespace sliding_testing {

using platform::Element;
using platform::Vec2;

// How a test wants its sliding-puzzle screen: the stored preferences, any
// setting of the screen's design changed, and whether the device has a
// touch screen.
struct SlidingSetup {
  std::map<std::string, std::string> strings{{"idioma", "en"}, {"sonido", "on"}};
  std::map<std::string, int> ints;
  std::function<void(sliding::SlidingPuzzle&)> tweak;
  bool touch = false;
  std::uint32_t seed = 1;
  Vec2 canvas{1080, 1920};
};

// The sliding-puzzle screen on the test host, with the moves a player makes.
class SlidingScreen {
 public:
  explicit SlidingScreen(SlidingSetup setup = {});

  // Loads the screen and runs until every tile is shown.
  void open();
  testing_support::TestHost& host() { return host_; }
  sliding::SlidingPuzzle& game();
  const sliding::Board& board();

  Element slot(int index);
  Element tileOn(int slot);
  Vec2 slotCentre(int index);
  // A free slot's neighbour whose tile moves to it by the step, or −1.
  int tileSlotWithStep(int step);
  // Presses on the slot's tile, drags by the offset and lets go.
  void dragFrom(int slot, Vec2 offset);
  void touchDragFrom(int slot, Vec2 offset, bool cancelled = false);
  // Presses on the slot's tile and moves by the offset, still holding: with
  // a finger on a touch screen, else with the mouse.
  void holdFrom(int slot, Vec2 offset);
  // Moves the held pointer to a point and lets go there.
  void letGoAt(Vec2 point);
  // One slot to the next, spacing included.
  float reach();
  // The window takes a new shape, as a turned phone does, for one frame.
  void turn(Vec2 canvas);
  // The tile numbers read slot by slot from the elements' places, as a
  // player sees the board.
  std::vector<int> shownReadingOrder();

  // The slots to press, in order, that solve the board from here: the
  // tile on each moves into the free slot.
  std::vector<int> solution();
  // Moves the tile on each slot into the free one: a tap in tap mode, a
  // drag of one whole slot in drag mode.
  void play(const std::vector<int>& slots);

 private:
  SlidingSetup setup_;
  testing_support::TestHost host_;
};

}  // namespace sliding_testing
