#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TestHost.h"
#include "memory/MemoryGame.h"
#include "memory/MemoryScreens.h"

namespace memory_testing {

using platform::Element;

// How a test wants its memory screen: which of the two, the board's
// rectangle, the stored preferences and any setting of the game changed.
struct MemorySetup {
  bool ladder = false;
  std::optional<platform::Vec2> boardSize;
  std::map<std::string, std::string> strings{{"idioma", "en"}, {"sonido", "on"}, {"animaciones", "off"}};
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::function<void(memory::MemoryGame&)> tweak;
  platform::Vec2 canvas{1080, 1920};
  double step = platform::headless::HeadlessFrontEnd::kDefaultStep;
  bool localServices = false;
  platform::local::AdAvailability ads = platform::local::AdAvailability::Never;
  // A store of the test's own in place of a fresh one.
  std::shared_ptr<platform::Prefs> prefs;
};

// The memory screen on the test host, with the moves a player makes.
class Memory {
 public:
  explicit Memory(MemorySetup setup);

  // Loads the screen; the game starts in that frame.
  void open();
  testing_support::TestHost& host() { return host_; }
  memory::MemoryGame& game();

  // The cards on the board: the grid cells that still hold a card.
  std::vector<Element> cards();
  std::string face(Element card) const { return card.child(0).child(1).picture().name; }
  bool faceUp(Element card) const { return card.child(0).flag("image visible"); }
  // Two cards of one picture, or of two, among those face down.
  std::pair<Element, Element> matching();
  std::pair<Element, Element> different();

  void tap(Element card);
  // Taps a matching pair and waits until it has left the board.
  void matchPair();
  // Runs frames until every card of the board is dealt.
  void dealAll();
  // The window takes a new shape, and the frame that follows it runs.
  void turnTo(platform::Vec2 canvas);
  int reportsHeard();  // card sounds played so far

 private:
  static testing_support::HostOptions options(const MemorySetup& setup);
  MemorySetup setup_;
  testing_support::TestHost host_;
};

}  // namespace memory_testing
