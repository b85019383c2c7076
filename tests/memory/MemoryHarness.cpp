/*
 * Builds a memory screen on the test host and plays it through real taps and frames. The setup
 * becomes host options and stored preferences first; open() then loads the screen, and the other
 * methods read cards from the live element tree each time. Nothing is cached, so cards dealt,
 * removed or moved between calls are seen as they are.
 */
#include "MemoryHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "StandInScreens.h"

namespace memory_testing {

testing_support::HostOptions Memory::options(const MemorySetup& setup) {
  testing_support::HostOptions options;
  options.canvas = setup.canvas;
  options.frameStep = setup.step;
  options.localServices = setup.localServices;
  options.adAvailability = setup.ads;
  options.prefs = setup.prefs;
  // The setup is captured by value, since this function runs later, when the screens are
  // registered and loaded.
  options.screens = [setup](platform::ScreenRegistry& registry) {
    testing_support::addMissingMenuStandIns(registry);
    registry.add("Test memory", [setup](Element root, platform::Engine& engine) {
      (setup.ladder ? memory::memoryGameLevelsScreen : memory::memoryGameScreen)(root, engine);
      Element board = root.findChild("board");
      // The size and the tweak come after the screen has been built, because the board does not
      // exist before.
      if (setup.boardSize) board.setSizeDelta(*setup.boardSize);
      if (setup.tweak) setup.tweak(*board.behaviour<memory::MemoryGame>());
    });
  };
  return options;
}

// setup_ is declared before host_, so it is already filled when options() reads it. The
// preferences must be in place before open().
Memory::Memory(MemorySetup setup) : setup_(std::move(setup)), host_(options(setup_)) {
  for (const auto& [key, value] : setup_.strings) host_.prefs().setString(key, value);
  for (const auto& [key, value] : setup_.ints) host_.prefs().setInt(key, value);
  for (const auto& [key, value] : setup_.floats) host_.prefs().setFloat(key, value);
}

void Memory::open() { host_.load("Test memory"); }

memory::MemoryGame& Memory::game() {
  auto* game = host_.behaviour<memory::MemoryGame>();
  if (game == nullptr) throw std::runtime_error("no memory game on the screen");
  return *game;
}

std::vector<Element> Memory::cards() {
  std::vector<Element> result;
  for (Element child : game().element().children()) {
    // A cell stays in the grid after its card has gone, so the card itself is checked, including
    // one due for destruction.
    if (child.visible() && child.tag() == "cell" && child.child(0).alive() && !child.child(0).destroying()) {
      result.push_back(child);
    }
  }
  return result;
}

std::pair<Element, Element> Memory::matching() {
  const auto all = cards();
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (!faceUp(all[i]) && !faceUp(all[j]) && face(all[i]) == face(all[j])) return {all[i], all[j]};
    }
  }
  // The failure does not stop the test; the caller gets two empty elements.
  ADD_FAILURE() << "no matching pair left";
  return {};
}

std::pair<Element, Element> Memory::different() {
  const auto all = cards();
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (!faceUp(all[i]) && !faceUp(all[j]) && face(all[i]) != face(all[j])) return {all[i], all[j]};
    }
  }
  ADD_FAILURE() << "no two different cards left";
  return {};
}

void Memory::tap(Element card) { host_.tapAt(card.worldRect().center()); }

void Memory::matchPair() {
  const auto [first, second] = matching();
  tap(first);
  tap(second);
  host_.advance(1.8);
}

void Memory::dealAll() {
  const int total = game().x * game().y;
  // The frame limit ends the loop when the deal stalls, for example behind the start panel.
  for (int i = 0; i < 2000 && static_cast<int>(cards().size()) < total; ++i) host_.frame();
}

void Memory::turnTo(platform::Vec2 canvas) {
  host_.engine().tree().setCanvasSize(canvas);
  host_.frame();
}

int Memory::reportsHeard() {
  const auto& played = host_.audio().played;
  return static_cast<int>(std::count(played.begin(), played.end(), "sonido_carta"));
}

}  // namespace memory_testing
