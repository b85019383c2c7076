/*
 * Drives the sliding-puzzle screen on a test host the way a player would. The constructor turns a
 * SlidingSetup into host options and stored preferences, and open() loads the screen; after that,
 * slot numbers are turned into points on the canvas, where taps, drags and held pointers are made.
 * solution() hands a copy of the board's numbers to a search of its own, and play() performs the
 * slots it returns. open() has to come first, because game() and board() throw while there is no
 * puzzle or no board.
 */
#include "SlidingHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "shell/ScreenNames.h"
#include "sliding/SlidingPuzzleScreen.h"

namespace sliding_testing {

namespace {

constexpr int kFinger = 1;

testing_support::HostOptions options(const SlidingSetup& setup) {
  testing_support::HostOptions options;
  options.canvas = setup.canvas;
  options.seed = setup.seed;
  options.screens = [setup](platform::ScreenRegistry& registry) {
    registry.add(std::string(shell::screens::slidingPuzzle), [setup](Element root, platform::Engine& engine) {
      sliding::slidingPuzzleScreen(root, engine);
      // The tweak has to follow the building of the screen, since the behaviour it changes sits on
      // the "board" element inside it.
      if (setup.tweak) setup.tweak(*root.findChild("board").behaviour<sliding::SlidingPuzzle>());
    });
  };
  return options;
}

// An iterative-deepening search bounded by the tiles' distance from home:
// short enough for any board of three, and it knows nothing of the parity
// rule the game relies on.
class Solver {
 public:
  Solver(int size, std::vector<int> tiles) : size_(size), tiles_(std::move(tiles)) {}

  // Each pass raises the bound to the smallest estimate that went over the last one, so no shorter
  // solution is skipped. On success path_ holds the slots to press; a board already solved gives
  // an empty path.
  std::vector<int> solve() {
    int bound = distance();
    for (;;) {
      const int next = search(0, bound, -1);
      if (next == kFound) return path_;
      if (next == std::numeric_limits<int>::max()) throw std::runtime_error("no solution");
      bound = next;
    }
  }

 private:
  static constexpr int kFound = -1;

  // Rows plus columns between each tile and its home, number n belonging on slot n − 1. With size
  // 3 and tile 8 on slot 8, home is slot 7: 0 rows + 1 column = 1. A move shifts one tile by one
  // slot, so the sum never exceeds the moves still needed, provided the free slot is left out.
  int distance() const {
    int sum = 0;
    for (int slot = 0; slot < static_cast<int>(tiles_.size()); ++slot) {
      const int number = tiles_[static_cast<std::size_t>(slot)];
      if (number == 0) continue;
      const int home = number - 1;
      sum += std::abs(home / size_ - slot / size_) + std::abs(home % size_ - slot % size_);
    }
    return sum;
  }

  int freeSlot() const {
    return static_cast<int>(std::find(tiles_.begin(), tiles_.end(), 0) - tiles_.begin());
  }

  // Returns kFound with path_ complete, or else the least estimate beyond the bound, with tiles_
  // and path_ put back as they were. cameFrom is the slot that was free one move earlier; pressing
  // it would only undo that move. The first call passes −1, which matches no slot.
  int search(int cost, int bound, int cameFrom) {
    const int h = distance();
    if (h == 0) return kFound;
    if (cost + h > bound) return cost + h;
    int least = std::numeric_limits<int>::max();
    const int free = freeSlot();
    const int row = free / size_, column = free % size_;
    // The flags matter because a sum alone can land on the wrong row: with size 3 and slot 3 free,
    // 3 − 1 = 2 is the end of the row above.
    const std::pair<int, bool> neighbours[] = {
        {free - 1, column > 0}, {free + 1, column < size_ - 1}, {free - size_, row > 0}, {free + size_, row < size_ - 1}};
    for (const auto& [from, onBoard] : neighbours) {
      if (!onBoard || from == cameFrom) continue;
      std::swap(tiles_[static_cast<std::size_t>(from)], tiles_[static_cast<std::size_t>(free)]);
      path_.push_back(from);
      const int result = search(cost + 1, bound, free);
      if (result == kFound) return kFound;
      least = std::min(least, result);
      path_.pop_back();
      std::swap(tiles_[static_cast<std::size_t>(from)], tiles_[static_cast<std::size_t>(free)]);
    }
    return least;
  }

  int size_;
  std::vector<int> tiles_;
  std::vector<int> path_;
};

}  // namespace

// setup_ is declared before host_, so it is ready when options() reads it. Preferences and touch
// are set here, before any screen loads, so that the screen finds them on opening.
SlidingScreen::SlidingScreen(SlidingSetup setup) : setup_(std::move(setup)), host_(options(setup_)) {
  for (const auto& [key, value] : setup_.strings) host_.prefs().setString(key, value);
  for (const auto& [key, value] : setup_.ints) host_.prefs().setInt(key, value);
  host_.device().touch = setup_.touch;
}

void SlidingScreen::open() {
  host_.load(shell::screens::slidingPuzzle);
  // The effect time is read after loading, so a tweak that changes it also changes the wait.
  host_.advance(game().spawnEffectTime + 0.2);
}

sliding::SlidingPuzzle& SlidingScreen::game() {
  auto* game = host_.behaviour<sliding::SlidingPuzzle>();
  if (game == nullptr) throw std::runtime_error("no sliding puzzle on the screen");
  return *game;
}

const sliding::Board& SlidingScreen::board() {
  if (!game().board()) throw std::runtime_error("the board is not made yet");
  return *game().board();
}

Element SlidingScreen::slot(int index) { return game().baseTiles.at(static_cast<std::size_t>(index)); }

Element SlidingScreen::tileOn(int slotIndex) {
  const int number = board().tileAt(slotIndex);
  if (number == 0) return {};
  return game().tiles.at(static_cast<std::size_t>(number - 1)).mainTile;
}

Vec2 SlidingScreen::slotCentre(int index) { return slot(index).worldPosition(); }

int SlidingScreen::tileSlotWithStep(int step) {
  for (int k = 0; k < board().slots(); ++k) {
    if (board().tileAt(k) != 0 && board().freeStep(k) == step) return k;
  }
  return -1;
}

float SlidingScreen::reach() {
  return game().cellWidth + game().element().view<platform::GridLayout>()->spacing.x;
}

void SlidingScreen::dragFrom(int slotIndex, Vec2 offset) {
  const Vec2 from = slotCentre(slotIndex);
  host_.drag(from, from + offset, 0.2);
}

void SlidingScreen::touchDragFrom(int slotIndex, Vec2 offset, bool cancelled) {
  const Vec2 from = slotCentre(slotIndex);
  host_.touchDrag(from, from + offset, 0.2, cancelled);
}

// The frame between press and move lets the game see the press before the pointer leaves the tile.
void SlidingScreen::holdFrom(int slotIndex, Vec2 offset) {
  const Vec2 from = slotCentre(slotIndex);
  auto& input = host_.frontEnd();
  if (setup_.touch) {
    input.touchBegin(kFinger, from);
    host_.frame();
    input.touchMove(kFinger, from + offset);
  } else {
    input.mouseDown(from);
    host_.frame();
    input.mouseMove(from + offset);
  }
  host_.frame();
}

void SlidingScreen::letGoAt(Vec2 point) {
  auto& input = host_.frontEnd();
  if (setup_.touch) {
    input.touchMove(kFinger, point);
    host_.frame();
    input.touchEnd(kFinger, point);
  } else {
    input.mouseMove(point);
    host_.frame();
    input.mouseUp(point);
  }
  host_.frame();
}

void SlidingScreen::turn(Vec2 canvas) {
  host_.engine().tree().setCanvasSize(canvas);
  host_.frame();
}

// Compares element positions and not the board's record. A tile between two slots matches neither,
// so its number is missing and the list comes out shorter.
std::vector<int> SlidingScreen::shownReadingOrder() {
  std::vector<int> numbers;
  for (const Element each : game().baseTiles) {
    for (const sliding::tile& piece : game().tiles) {
      if (platform::samePosition(piece.mainTile.anchoredPosition(), each.anchoredPosition())) numbers.push_back(piece.number);
    }
  }
  return numbers;
}

std::vector<int> SlidingScreen::solution() {
  std::vector<int> tiles;
  for (int k = 0; k < board().slots(); ++k) tiles.push_back(board().tileAt(k));
  return Solver(board().size(), tiles).solve();
}

// Each slot assumes the free slot left by the one before, so the order matters and the step is
// read afresh every time. Step 1 drags right, −1 left; a larger positive step means the row below,
// which is negative y. With size 3, step 3 drags by {0, −r}.
void SlidingScreen::play(const std::vector<int>& slots) {
  for (const int from : slots) {
    if (game().slide) {
      const int step = board().freeStep(from).value_or(0);
      const float r = reach();
      const Vec2 offset = step == 1 ? Vec2{r, 0} : step == -1 ? Vec2{-r, 0} : step > 0 ? Vec2{0, -r} : Vec2{0, r};
      dragFrom(from, offset);
    } else {
      host_.tapAt(slotCentre(from));
    }
  }
}

}  // namespace sliding_testing
