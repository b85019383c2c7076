// A screen turned mid-game lays itself out as the same screen opened at the
// new shape: every shown element in the same place, every button inside
// the window, and the game's state untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "ScriptedSession.h"
#include "platform/ElementParts.h"

namespace {

using platform::local::AdAvailability;
using testing_support::ScriptedSession;

struct Shape {
  const char* name;
  int width;
  int height;
};

constexpr Shape kPortrait{"Portrait", 540, 960};         // 9:16
constexpr Shape kLandscape{"Landscape", 960, 540};       // 16:9
constexpr Shape kTablet{"Tablet", 768, 1024};            // 3:4
constexpr Shape kTabletWide{"TabletWide", 1024, 768};    // 4:3
constexpr Shape kTallPhone{"TallPhone", 540, 1170};      // 9:19.5

// What the player does before turning the device: each ends in play, or on
// a panel, with something of the game's state changed.
struct Play {
  constexpr Play(const char* caseName, const char* commands, AdAvailability adverts = AdAvailability::Never)
      : name(caseName), script(commands), ads(adverts) {}
  const char* name;
  const char* script;  // automation commands, one a line, from the start
  AdAvailability ads;
};

constexpr Play kPlays[] = {
    {"Inicio", "wait 1"},
    {"Settings", "wait 1\ntap botonSettings\nwait 1"},
    {"Privacy", "wait 1\ntap botonSettings\nwait 1\ntap botonPrivacy\nwait 1"},
    {"Records", "wait 1\ntap botonRecords\nwait 1"},
    {"Leaderboards", "wait 1\ntap botonMarcadores\nwait 1"},
    {"RewardedAdvertOverTheLostLadder",
     "wait 1\ntap botonExtra\nwait 2\ntap botonStart\nwait 2\ntap cell\nwait 70\ntap botonRewardedAd\nwait 1",
     AdAvailability::Always},
    {"MemoryDealing", "wait 1\ntap botonHard\nwait 0.4"},
    {"MemoryCardTurned", "wait 1\ntap botonHard\nwait 3\ntap cell\nwait 1"},
    // "back" is the first card lying face down: two that differ turn back,
    // and the third meets its twin while they are still leaving.
    {"MemoryPairLeaving", "wait 1\ntap botonEasy\nwait 3\ntap back\ntap back\ntap back\nwait 0.5\ntap back\nwait 0.5"},
    {"LadderStartPanel", "wait 1\ntap botonExtra\nwait 2"},
    {"LadderCardTurned", "wait 1\ntap botonExtra\nwait 2\ntap botonStart\nwait 2\ntap cell\nwait 1"},
    {"LadderDealing", "wait 1\ntap botonExtra\nwait 2\ntap botonStart\nwait 0.4"},
    // Level 1's three pairs found by turning the first cards face down.
    {"LadderWon",
     "wait 1\ntap botonExtra\nwait 2\ntap botonStart\nwait 2\ntap back\ntap back\ntap back\nwait 0.5\n"
     "tap back\ntap back\ntap back\ntap back\nwait 0.5\ntap back\ntap back\ntap back\nwait 2"},
    {"LadderTimeUp", "wait 1\ntap botonExtra\nwait 2\ntap botonStart\nwait 2\ntap cell\nwait 52"},
    {"SlidingPuzzleDealing", "wait 1\ntap botonSliding\nwait 0.5"},
    {"SlidingPuzzle", "wait 1\ntap botonSliding\nwait 2"},
    {"SlidingPuzzleAfterAMove", "wait 1\ntap botonSliding\nwait 2\ntap modeButton\ntap 4\nwait 1"},
    // In tap mode these taps on tiles by name solve the first picture as the
    // session's seed deals it.
    {"SlidingPuzzleJustSolved",
     "wait 1\ntap botonSliding\nwait 2\ntap modeButton\n"
     "tap 4\ntap 6\ntap 0\ntap 5\ntap 7\ntap 2\ntap 1\ntap 0\ntap 5\ntap 7\n"
     "tap 2\ntap 1\ntap 0\ntap 3\ntap 6\ntap 4\ntap 7\ntap 5\ntap 4\ntap 7\nwait 0.1"},
    {"SlidingPuzzleEndPanel",
     "wait 1\ntap botonSliding\nwait 2\ntap modeButton\n"
     "tap 4\ntap 6\ntap 0\ntap 5\ntap 7\ntap 2\ntap 1\ntap 0\ntap 5\ntap 7\n"
     "tap 2\ntap 1\ntap 0\ntap 3\ntap 6\ntap 4\ntap 7\ntap 5\ntap 4\ntap 7\nwait 3"},
    {"Sudoku", "wait 1\ntap botonSudoku\nwait 4"},
    {"SudokuBuilding", "wait 1\ntap botonSudoku\nwait 0.5"},
    // 488 420 is on the number 5 on a 9:16 and a 3:4 canvas alike, 540 804 on
    // an empty cell of both, 1000 1045 on a clue or off the board.
    {"SudokuNumberPlaced", "wait 1\ntap botonSudoku\nwait 4\ndrag 488 420 540 804 0.3\nwait 1"},
    {"SudokuDropShowing", "wait 1\ntap botonSudoku\nwait 4\ndrag 488 420 540 804 0.3"},
    {"SudokuNumberGliding", "wait 1\ntap botonSudoku\nwait 4\ndrag 488 420 1000 1045 0.3"},
    {"SudokuSolutionShown",
     "wait 1\ntap botonSudoku\nwait 4\ndrag 488 420 540 804 0.3\nwait 1\ntap botonSolution\nwait 0.3"},
    {"TicTacToeBuilding", "wait 1\ntap botonTicTacToe\nwait 0.4"},
    {"TicTacToeAfterAMove", "wait 1\ntap botonTicTacToe\nwait 2\ntap 4\nwait 1"},
    {"TicTacToeTurnSpinning", "wait 1\ntap botonTicTacToe\nwait 2\ntap 4\nwait 0.2"},
    {"TicTacToeCellHeld", "wait 1\ntap botonTicTacToe\nwait 2\npress 540 905"},
    {"TicTacToeComputerThinking", "wait 1\ntap botonTicTacToe\nwait 2\ntap onePlayer\nwait 2\ntap 0\nwait 0.2"},
    {"TicTacToeLineLighting", "wait 1\ntap botonTicTacToe\nwait 2\ntap 0\ntap 1\ntap 3\ntap 4\ntap 6\nwait 0.4"},
    {"TicTacToeEndPanel", "wait 1\ntap botonTicTacToe\nwait 2\ntap 0\ntap 1\ntap 3\ntap 4\ntap 6\nwait 3"},
    {"WordSearchCategories", "wait 1\ntap botonWordSearch\nwait 3"},
    {"WordSearchLevelComing", "wait 1\ntap botonWordSearch\nwait 3\ntap 3\nwait 0.2"},
    {"WordSearchInPlay", "wait 1\ntap botonWordSearch\nwait 3\ntap 3\nwait 2"},
};

struct Turn {
  Shape from;
  Shape to;
};

constexpr Turn kTurns[] = {
    {kPortrait, kLandscape}, {kLandscape, kPortrait},   {kPortrait, kTablet},
    {kTabletWide, kPortrait}, {kLandscape, kTallPhone},
};

struct Case {
  std::string name;
  Play play;
  Turn turn;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

std::vector<Case> everyCase() {
  std::vector<Case> cases;
  for (const Play& play : kPlays) {
    for (const Turn& turn : kTurns) {
      cases.push_back({std::string(play.name) + "_" + turn.from.name + "To" + turn.to.name, play, turn});
    }
  }
  return cases;
}

// Every shown element by its path of names, with the sibling number among
// those of the same name, and where it lies on the canvas.
using Places = std::map<std::string, platform::Rect>;

void collect(platform::Element element, const std::string& path, Places& places) {
  if (!element.visible()) return;
  places[path] = element.worldRect();
  std::map<std::string, int> seen;
  for (const platform::Element child : element.children()) {
    const std::string name = child.name();
    collect(child, path + "/" + name + "#" + std::to_string(seen[name]++), places);
  }
}

Places placesOf(platform::ElementTree& tree) {
  Places places;
  collect(tree.screenRoot(), "screen", places);
  int index = 0;
  for (const platform::Element root : tree.persistentRoots()) collect(root, "kept" + std::to_string(index++), places);
  collect(tree.overlayRoot(), "overlay", places);
  return places;
}

// Layout in floats by different roads may differ in the last places.
constexpr float kTolerance = 2;

bool near(const platform::Rect& a, const platform::Rect& b) {
  return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance &&
         std::abs(a.width - b.width) <= kTolerance && std::abs(a.height - b.height) <= kTolerance;
}

std::string show(const platform::Rect& r) {
  return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " × " +
         std::to_string(r.height) + "}";
}

// The buttons a player can press lie inside the window.
std::vector<std::string> buttonsOutside(platform::ElementTree& tree, const Places& places) {
  const platform::Rect window = tree.playArea().window;
  std::vector<std::string> outside;
  const auto check = [&](const auto& self, platform::Element element, const std::string& path) -> void {
    if (!element.visible()) return;
    const auto* button = element.view<platform::Button>();
    const platform::Rect r = places.at(path);
    const bool inside = r.x >= window.x - kTolerance && r.y >= window.y - kTolerance &&
                        r.x + r.width <= window.x + window.width + kTolerance &&
                        r.y + r.height <= window.y + window.height + kTolerance;
    if (button != nullptr && button->interactable && !inside) outside.push_back(path + " at " + show(r));
    std::map<std::string, int> seen;
    for (const platform::Element child : element.children()) {
      const std::string name = child.name();
      self(self, child, path + "/" + name + "#" + std::to_string(seen[name]++));
    }
  };
  check(check, tree.screenRoot(), "screen");
  check(check, tree.overlayRoot(), "overlay");
  return outside;
}

std::string sizeOf(const Shape& shape) { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }

class ScreensFollowTheWindow : public ::testing::TestWithParam<Case> {};

TEST_P(ScreensFollowTheWindow, AsIfOpenedAtTheNewShape) {
  const Case& c = GetParam();
  // Both sessions see the same number of frames: the resize runs one.
  ScriptedSession turned(c.turn.from.width, c.turn.from.height, c.play.ads);
  ASSERT_TRUE(turned.run(c.play.script)) << turned.log();
  ASSERT_TRUE(turned.run("resize " + sizeOf(c.turn.to) + "\nwait 1")) << turned.log();
  ScriptedSession opened(c.turn.to.width, c.turn.to.height, c.play.ads);
  ASSERT_TRUE(opened.run(c.play.script)) << opened.log();
  ASSERT_TRUE(opened.run("wait 0.0167\nwait 1")) << opened.log();
  ASSERT_EQ(turned.engine().screens().active(), opened.engine().screens().active());

  const Places got = placesOf(turned.engine().tree());
  const Places want = placesOf(opened.engine().tree());
  for (const auto& [path, rect] : want) {
    const auto it = got.find(path);
    if (it == got.end()) {
      ADD_FAILURE() << path << " shows when opened at the new shape, not after the turn";
      continue;
    }
    EXPECT_TRUE(near(it->second, rect)) << path << ": " << show(it->second) << " after the turn, " << show(rect)
                                        << " when opened so";
  }
  for (const auto& [path, rect] : got) {
    EXPECT_TRUE(want.contains(path)) << path << " shows after the turn, not when opened at the new shape";
  }
  for (const std::string& outside : buttonsOutside(turned.engine().tree(), got)) {
    ADD_FAILURE() << "a button off the window: " << outside;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreensFollowTheWindow, ::testing::ValuesIn(everyCase()),
                         testing_support::ByName());

}  // namespace
