// The sliding puzzle's board, its drag rule, its geometry and its levels.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <vector>

#include "CaseNames.h"
#include "sliding/Board.h"
#include "sliding/DragRule.h"
#include "sliding/Geometry.h"
#include "sliding/Levels.h"

namespace sliding {

void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

}  // namespace sliding

namespace {

using sliding::Board;
using sliding::StartSlots;

// Tiles 1, 2, … in reading order on every slot but `freeSlot`.
StartSlots freeAt(int size, int freeSlot) {
  StartSlots start;
  for (int slot = 0; slot < size * size; ++slot) {
    if (slot != freeSlot) start.push_back(slot);
  }
  return start;
}

std::vector<int> tilesOf(const Board& board) {
  std::vector<int> tiles;
  for (int slot = 0; slot < board.slots(); ++slot) tiles.push_back(board.tileAt(slot));
  return tiles;
}

// --- Levels -----------------------------------------------------------------

TEST(Levels, LabelsCountFromOne) {
  EXPECT_EQ(sliding::levelLabel(0), "- Level 1 -");
  EXPECT_EQ(sliding::levelLabel(4), "- Level 5 -");
  EXPECT_EQ(sliding::levelLabel(9), "- Level 10 -");
}

TEST(Levels, StoredValuesOutsideTheListStartAgainFromTheFirst) {
  struct Case {
    int stored, count, index;
  };
  const Case cases[] = {
      {0, 10, 0}, {1, 10, 1}, {9, 10, 9},             // inside the list
      {10, 10, 0},                                     // the last picture is done
      {11, 10, 0}, {INT_MAX, 10, 0},                   // past it
      {-1, 10, 0}, {INT_MIN, 10, 0},                   // never a level
      {0, 1, 0},   {1, 1, 0},   {2, 3, 2},   {3, 3, 0},  // other list lengths
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stored " << c.stored << " of " << c.count);
    EXPECT_EQ(sliding::levelIndex(c.stored, c.count), c.index);
  }
}

TEST(Levels, PicturesGrowFromThreeToFiveTilesARow) {
  const auto& levels = sliding::kLevels;
  ASSERT_GE(levels.size(), 8u);
  EXPECT_EQ(levels.front().size, 3);
  EXPECT_EQ(levels.back().size, 5);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "level " << i);
    EXPECT_FALSE(levels[i].picture.empty());
    EXPECT_GE(levels[i].size, 3);
    EXPECT_LE(levels[i].size, 5);
    if (i > 0) {
      EXPECT_GE(levels[i].size, levels[i - 1].size);
    }
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(levels[i].picture, levels[j].picture) << "the same as level " << j;
  }
}

// --- Geometry ---------------------------------------------------------------

TEST(Geometry, PiecesOfAThousandPixelPictureInThree) {
  struct Case {
    int row, column;
    sliding::PieceRect rect;
  };
  // 1000 / 3 is 333: the last pixel column and row are never shown, and y
  // counts from the bottom, so the top row lies highest.
  const Case cases[] = {
      {0, 0, {0, 666, 333, 333}}, {0, 1, {333, 666, 333, 333}}, {0, 2, {666, 666, 333, 333}},
      {1, 0, {0, 333, 333, 333}}, {1, 2, {666, 333, 333, 333}}, {2, 0, {0, 0, 333, 333}},
      {2, 1, {333, 0, 333, 333}}, {2, 2, {666, 0, 333, 333}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " column " << c.column);
    const sliding::PieceRect rect = sliding::pieceRect(1000, 1000, 3, c.row, c.column);
    EXPECT_EQ(rect, c.rect) << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
  }
}

TEST(Geometry, PiecesOfAWidePictureTakeTheirOwnHeight) {
  // Rows and columns divide their own side: a mix-up shows on a picture that is not square.
  EXPECT_EQ(sliding::pieceRect(1200, 900, 3, 0, 2), (sliding::PieceRect{800, 600, 400, 300}));
  EXPECT_EQ(sliding::pieceRect(1200, 900, 3, 2, 1), (sliding::PieceRect{400, 0, 400, 300}));
}

TEST(Geometry, PiecesOf960PixelsTileTheWholePicture) {
  const int side = 960;
  for (const int size : {3, 4, 5}) {
    SCOPED_TRACE(::testing::Message() << "size " << size);
    std::vector<int> covered(static_cast<std::size_t>(side * side), 0);
    for (int row = 0; row < size; ++row) {
      for (int column = 0; column < size; ++column) {
        const sliding::PieceRect rect = sliding::pieceRect(side, side, size, row, column);
        ASSERT_GE(rect.x, 0);
        ASSERT_GE(rect.y, 0);
        ASSERT_LE(rect.x + rect.width, side);
        ASSERT_LE(rect.y + rect.height, side);
        if (row > 0) {
          EXPECT_LT(rect.y, sliding::pieceRect(side, side, size, row - 1, column).y) << "rows go down the picture";
        }
        for (int y = rect.y; y < rect.y + rect.height; ++y) {
          for (int x = rect.x; x < rect.x + rect.width; ++x) ++covered[static_cast<std::size_t>(y * side + x)];
        }
      }
    }
    int wrong = 0;
    for (const int count : covered) wrong += count != 1;
    EXPECT_EQ(wrong, 0) << "pixels shown never or more than once";
  }
}

struct CellCase {
  const char* name;
  sliding::GridMetrics grid;
  int size;
  float cell;    // (width − spacing × (size − 1) − padding) / size
  int top;       // trunc(height / 2 − (cell + spacing y) × size / 2)
  float closed;  // width / size − padding / size
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class Cells : public ::testing::TestWithParam<CellCase> {};

TEST_P(Cells, FillTheWidthAndCentreTheBoard) {
  const CellCase& c = GetParam();
  const float cell = sliding::cellWidth(c.grid, c.size);
  EXPECT_NEAR(cell, c.cell, 1e-3);
  EXPECT_EQ(sliding::centredTopPadding(c.grid, cell, c.size), c.top);
  EXPECT_NEAR(sliding::closedCellSide(c.grid, c.size), c.closed, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, Cells,
    ::testing::Values(
        // (900 − 10 × 2 − 50) / 3; 800.5 − (276.667 + 10) × 1.5 = 370.5, cut to 370
        CellCase{"three_with_padding", {900, 1601, 10, 10, 20, 30}, 3, 830.0f / 3, 370, 300 - 50.0f / 3},
        // Spacings differ along the axes: the top padding takes the vertical one.
        // (1000 − 3 × 8) / 4 = 244; 600 − (244 + 20) × 2 = 72
        CellCase{"four_spacings_differ", {1000, 1200, 8, 20, 0, 0}, 4, 244, 72, 250},
        // (600 − 32 − 24) / 5 = 108.8; 500.5 − (108.8 + 4) × 2.5 = 218.5, cut to 218
        CellCase{"five_cuts_the_half", {600, 1001, 8, 4, 12, 12}, 5, 108.8f, 218, 115.2f},
        // A board taller than its rectangle: −99.5 is cut toward zero, to −99
        CellCase{"taller_than_the_rectangle", {300, 101, 0, 0, 0, 0}, 3, 100, -99, 100}),
    testing_support::ByName{});

// --- Board ------------------------------------------------------------------

TEST(Board, StartsWithEachTileOnItsStartSlotAndTheCornerFree) {
  const StartSlots start{4, 0, 7, 2, 5, 1, 6, 3};
  const Board board(3, start);
  EXPECT_EQ(board.size(), 3);
  EXPECT_EQ(board.slots(), 9);
  for (std::size_t c = 0; c < start.size(); ++c) {
    const int number = static_cast<int>(c) + 1;
    EXPECT_EQ(board.tileAt(start[c]), number);
    EXPECT_EQ(board.slotOf(number), start[c]);
  }
  EXPECT_EQ(board.tileAt(8), 0);
  EXPECT_EQ(board.slotOf(0), 8);
  EXPECT_EQ(board.slotOf(9), -1);
  // Off the board there is no tile, and nothing to move.
  EXPECT_EQ(board.tileAt(-1), 0);
  EXPECT_EQ(board.tileAt(9), 0);
  EXPECT_FALSE(board.freeStep(-1));
  EXPECT_FALSE(board.freeStep(9));
  EXPECT_FALSE(board.solved());
}

struct StepCase {
  const char* name;
  int size;
  int freeSlot;
  int slot;
  std::optional<int> step;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class FreeStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FreeStep, LeadsToTheFreeNeighbourOnly) {
  const StepCase& c = GetParam();
  Board board(c.size, freeAt(c.size, c.freeSlot));
  ASSERT_EQ(board.tileAt(c.freeSlot), 0);
  EXPECT_EQ(board.freeStep(c.slot), c.step);
  // A move is offered exactly where a step is.
  const std::vector<int> before = tilesOf(board);
  EXPECT_EQ(board.move(c.slot, c.freeSlot), c.step.has_value());
  if (!c.step) {
    EXPECT_EQ(tilesOf(board), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Board, FreeStep,
    ::testing::Values(
        StepCase{"right_of_centre", 3, 4, 3, 1}, StepCase{"left_of_centre", 3, 4, 5, -1},
        StepCase{"down_to_centre", 3, 4, 1, 3}, StepCase{"up_to_centre", 3, 4, 7, -3},
        StepCase{"corner_is_no_neighbour", 3, 4, 0, std::nullopt},
        StepCase{"far_corner_is_no_neighbour", 3, 4, 8, std::nullopt},
        StepCase{"the_free_slot_itself", 3, 4, 4, std::nullopt},
        StepCase{"down_on_four", 4, 5, 1, 4}, StepCase{"up_on_four", 4, 5, 9, -4},
        StepCase{"right_on_four", 4, 5, 4, 1}, StepCase{"down_into_the_corner", 4, 15, 11, 4},
        StepCase{"up_on_five", 5, 12, 17, -5},
        // Along a row a step never wraps to the next or previous row.
        StepCase{"right_end_to_next_row_3", 3, 3, 2, std::nullopt},
        StepCase{"left_end_to_previous_row_3", 3, 2, 3, std::nullopt},
        StepCase{"right_end_to_last_row_3", 3, 6, 5, std::nullopt},
        StepCase{"left_end_to_middle_row_3", 3, 5, 6, std::nullopt},
        StepCase{"right_end_to_next_row_4", 4, 8, 7, std::nullopt},
        StepCase{"left_end_to_previous_row_4", 4, 11, 12, std::nullopt},
        StepCase{"right_end_to_next_row_5", 5, 10, 9, std::nullopt},
        StepCase{"left_end_to_previous_row_5", 5, 19, 20, std::nullopt}),
    testing_support::ByName{});

TEST(Board, FreeStepTriesRightLeftDownUp) {
  // A board of few tiles leaves several neighbours free: the first in the
  // order wins, and filling it hands the choice to the next.
  struct Case {
    StartSlots start;  // tile 1 on the centre, the others around it
    std::optional<int> step;
  };
  const Case cases[] = {
      {{4}, 1},
      {{4, 5}, -1},
      {{4, 5, 3}, 3},
      {{4, 5, 3, 7}, -3},
      {{4, 5, 3, 7, 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start.size() << " tiles");
    EXPECT_EQ(Board(3, c.start).freeStep(4), c.step);
  }
}

// The 3 × 3 board with the free slot in the centre: every direction is a move.
class CentreFree : public ::testing::Test {
 protected:
  Board board{3, freeAt(3, 4)};
  const std::vector<int> start = tilesOf(board);
};

TEST_F(CentreFree, RefusedMovesChangeNothing) {
  struct Case {
    const char* why;
    int from, to;
  };
  const Case cases[] = {
      {"diagonal neighbour", 0, 4},  {"two slots away", 3, 5},       {"from the free slot", 4, 3},
      {"to an occupied slot", 3, 0}, {"to an occupied row neighbour", 0, 1},
      {"past the free slot", 1, 7},  {"onto itself", 3, 3},          {"from off the board", -1, 4},
      {"to off the board", 3, -1},   {"from past the end", 9, 4},    {"free slot onto itself", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(board.move(c.from, c.to));
    EXPECT_EQ(tilesOf(board), start);
  }
}

TEST_F(CentreFree, AMoveAndItsReverseRestoreTheBoard) {
  for (const int neighbour : {3, 5, 1, 7}) {
    SCOPED_TRACE(::testing::Message() << "from " << neighbour);
    const int tile = board.tileAt(neighbour);
    ASSERT_TRUE(board.move(neighbour, 4));
    EXPECT_EQ(board.tileAt(4), tile);
    EXPECT_EQ(board.tileAt(neighbour), 0);
    EXPECT_EQ(board.slotOf(tile), 4);
    EXPECT_EQ(board.freeStep(4), neighbour - 4);
    ASSERT_TRUE(board.move(4, neighbour));
    EXPECT_EQ(tilesOf(board), start);
  }
}

TEST(Board, AWalkOfTheFreeSlotUndoneInReverseRestoresTheBoard) {
  // The free slot wanders up from the corner of a 4 × 4 board, crossing its own path.
  Board board(4, freeAt(4, 15));
  const std::vector<int> start = tilesOf(board);
  const std::vector<int> path{15, 11, 10, 6, 5, 9, 10, 6, 5, 4, 0, 1, 5};
  for (std::size_t i = 1; i < path.size(); ++i) ASSERT_TRUE(board.move(path[i], path[i - 1])) << "step " << i;
  EXPECT_NE(tilesOf(board), start);
  for (std::size_t i = path.size() - 1; i > 0; --i) ASSERT_TRUE(board.move(path[i - 1], path[i])) << "step " << i;
  EXPECT_EQ(tilesOf(board), start);
  EXPECT_TRUE(board.solved());
}

TEST(Board, SolvedOnlyWhenEveryTileIsHome) {
  for (const int size : {3, 4, 5}) {
    SCOPED_TRACE(::testing::Message() << "size " << size);
    const int last = size * size - 1;
    Board board(size, freeAt(size, last));
    EXPECT_TRUE(board.solved());
    // The last tile stepped onto the free corner: all the others still home.
    ASSERT_TRUE(board.move(last - 1, last));
    EXPECT_FALSE(board.solved());
    ASSERT_TRUE(board.move(last, last - 1));
    EXPECT_TRUE(board.solved());
    // Up from the corner: one tile off its slot in another row.
    ASSERT_TRUE(board.move(last - size, last));
    EXPECT_FALSE(board.solved());
  }
  StartSlots swapped = freeAt(3, 8);
  std::swap(swapped[0], swapped[1]);
  EXPECT_FALSE(Board(3, swapped).solved());
  EXPECT_FALSE(Board(3, freeAt(3, 4)).solved());
  EXPECT_FALSE(Board(3, freeAt(3, 0)).solved());
}

// --- Drag rule --------------------------------------------------------------

using sliding::Point;

// One slot is 100 across and 80 up and down (cell plus spacing); the press
// began at (200, 300) on a tile standing at (150, 250).
constexpr Point kPress{200, 300};
constexpr Point kTile{150, 250};
constexpr float kReachX = 100;
constexpr float kReachY = 80;

struct DragCase {
  const char* name;
  int step;
  Point pointer;
  std::optional<Point> held;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class HeldPosition : public ::testing::TestWithParam<DragCase> {};

TEST_P(HeldPosition, FollowsThePointerAlongTheStepOnly) {
  const DragCase& c = GetParam();
  sliding::Drag drag;
  drag.step = c.step;
  drag.pointerStart = kPress;
  drag.tileStart = kTile;
  drag.reachX = kReachX;
  drag.reachY = kReachY;
  // Whole numbers all through, so the sums are exact.
  EXPECT_EQ(sliding::heldPosition(drag, c.pointer), c.held);
}

constexpr std::nullopt_t kNothing = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    DragRule, HeldPosition,
    ::testing::Values(
        // Right (+1): the tile moves by the pointer's x movement, its y stays.
        DragCase{"right_less_than_half", 1, {240, 305}, Point{190, 250}},
        DragCase{"right_more_than_half", 1, {270, 290}, Point{220, 250}},
        DragCase{"right_onto_the_free_slot", 1, {300, 300}, Point{250, 250}},
        DragCase{"right_past_one_reach", 1, {301, 300}, kNothing},
        DragCase{"right_past_the_vertical_reach_only", 1, {290, 300}, Point{240, 250}},
        DragCase{"right_toward_the_wrong_side", 1, {190, 300}, kNothing},
        DragCase{"right_mostly_vertical", 1, {210, 250}, kNothing},
        DragCase{"right_diagonal", 1, {230, 330}, kNothing},
        DragCase{"right_not_moved", 1, {200, 300}, kNothing},
        // Left (−1).
        DragCase{"left_less_than_half", -1, {160, 296}, Point{110, 250}},
        DragCase{"left_more_than_half", -1, {130, 300}, Point{80, 250}},
        DragCase{"left_onto_the_free_slot", -1, {100, 300}, Point{50, 250}},
        DragCase{"left_past_one_reach", -1, {99, 300}, kNothing},
        DragCase{"left_toward_the_wrong_side", -1, {210, 300}, kNothing},
        DragCase{"left_diagonal", -1, {170, 270}, kNothing},
        // Down (+size): slots count from the top and y grows upward, so the
        // pointer runs from start.y − reachY to start.y.
        DragCase{"down_less_than_half", 3, {205, 270}, Point{150, 220}},
        DragCase{"down_more_than_half", 3, {200, 240}, Point{150, 190}},
        DragCase{"down_onto_the_free_slot", 3, {200, 220}, Point{150, 170}},
        DragCase{"down_past_one_reach", 3, {200, 219}, kNothing},
        DragCase{"down_within_the_horizontal_reach_only", 3, {200, 215}, kNothing},
        DragCase{"down_toward_the_wrong_side", 3, {200, 310}, kNothing},
        DragCase{"down_mostly_horizontal", 3, {240, 290}, kNothing},
        DragCase{"down_diagonal", 3, {230, 270}, kNothing},
        DragCase{"down_on_five", 5, {198, 250}, Point{150, 200}},
        // Up (−size): from start.y to start.y + reachY.
        DragCase{"up_less_than_half", -4, {200, 330}, Point{150, 280}},
        DragCase{"up_more_than_half", -4, {195, 370}, Point{150, 320}},
        DragCase{"up_onto_the_free_slot", -4, {200, 380}, Point{150, 330}},
        DragCase{"up_past_one_reach", -4, {200, 381}, kNothing},
        DragCase{"up_toward_the_wrong_side", -4, {200, 290}, kNothing},
        DragCase{"up_diagonal", -4, {170, 330}, kNothing},
        DragCase{"up_not_moved", -4, {200, 300}, kNothing}),
    testing_support::ByName{});

}  // namespace
