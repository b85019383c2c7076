/*
 * Calls the board table, the board geometry and the clock text directly with plain numbers,
 * without loading a screen. Named cases run through one parameterised body, which picks the ladder
 * or the fixed lookup for each. Some cases rest on float ratios just above a threshold, which a
 * separate test asserts. The geometry tests feed the table's boards into the cell fitting, so a
 * changed table row can fail there too.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "memory/BoardGeometry.h"
#include "memory/ClockText.h"
#include "memory/LevelTable.h"

namespace {

using memory::Board;

struct BoardCase {
  const char* name;
  float ratio;
  int level;  // ladder index, or a fixed difficulty when fixed is set
  bool fixed;
  Board board;
};
// GoogleTest finds this overload through the type's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

class Boards : public ::testing::TestWithParam<BoardCase> {};

TEST_P(Boards, FollowTheLevelAndTheBoardShape) {
  const BoardCase& c = GetParam();
  // fixedBoard gives an empty result outside difficulties 1 to 4, so a fixed case must keep its
  // level in that range.
  const Board board = c.fixed ? memory::fixedBoard(c.level, c.ratio).value() : memory::ladderBoard(c.level, c.ratio);
  EXPECT_EQ(board, c.board) << board.x << "x" << board.y;
}

// 9:16, 1:2, 3:4, and the single-precision ratios just above 0.6 and 0.55.
const float k916 = 900.0f / 1600.0f;
const float kHalf = 800.0f / 1600.0f;
const float k34 = 900.0f / 1200.0f;
const float k600 = 600.0f / 1000.0f;
const float k1120 = 11.0f / 20.0f;

// The shape can change the number of cards as well as their arrangement: index 13 gives 8 × 8 = 64
// at 3:4, 6 × 9 = 54 at 9:16 and 6 × 10 = 60 at 1:2. Names count levels from one, indexes from
// zero.
INSTANTIATE_TEST_SUITE_P(
    Levels, Boards,
    ::testing::Values(BoardCase{"tall_level1", k916, 0, false, {2, 3}}, BoardCase{"tall_level6", k916, 5, false, {7, 4}},
                      BoardCase{"tall_level14", k916, 13, false, {6, 9}}, BoardCase{"tall_level15", k916, 14, false, {6, 9}},
                      BoardCase{"tall_hard", k916, 3, true, {5, 6}}, BoardCase{"tall_easy", k916, 1, true, {3, 4}},
                      BoardCase{"half_level6", kHalf, 5, false, {4, 7}}, BoardCase{"half_level14", kHalf, 13, false, {6, 10}},
                      BoardCase{"half_level15", kHalf, 14, false, {6, 10}}, BoardCase{"half_hard", kHalf, 3, true, {4, 7}},
                      BoardCase{"wide_level1", k34, 0, false, {3, 2}}, BoardCase{"wide_level13", k34, 12, false, {8, 7}},
                      BoardCase{"wide_level14", k34, 13, false, {8, 8}}, BoardCase{"wide_level15", k34, 14, false, {9, 8}},
                      BoardCase{"wide_easy", k34, 1, true, {4, 3}}, BoardCase{"wide_hard", k34, 3, true, {6, 5}},
                      BoardCase{"wide_medium", k34, 2, true, {5, 4}}, BoardCase{"wide_veryhard", k34, 4, true, {7, 6}},
                      BoardCase{"threefifths_level1", k600, 0, false, {3, 2}},
                      BoardCase{"threefifths_hard", k600, 3, true, {6, 5}},
                      BoardCase{"threefifths_level14", k600, 13, false, {8, 8}},
                      BoardCase{"elevenTwentieths_level6", k1120, 5, false, {7, 4}},
                      BoardCase{"elevenTwentieths_level14", k1120, 13, false, {6, 9}},
                      BoardCase{"level13_tall_is_not_a_transpose", k916, 12, false, {6, 9}},
                      BoardCase{"level40_takes_the_last_row", k34, 39, false, {9, 8}},
                      BoardCase{"negative_takes_the_last_row", kHalf, -3, false, {6, 10}},
                      BoardCase{"level3_one_board", k34, 2, false, {4, 4}}),
    testing_support::ByName{});

TEST(LevelTable, RatiosJustAboveTheThresholdsCountAsAbove) {
  // Widened to double, 0.6f is about 0.60000002 and 0.55f about 0.55000001. The threefifths and
  // elevenTwentieths cases expect the boards from above each threshold, so they need ratios that
  // do not round down.
  ASSERT_GT(static_cast<double>(k600), 0.6);
  ASSERT_GT(static_cast<double>(k1120), 0.55);
}

TEST(LevelTable, TimeLimitsGrowAndTheLadderNeverEnds) {
  // The limit stays at 240 for indexes 11 and 12, and an index off either end gets the last value,
  // 300.
  const float expected[] = {50, 60, 70, 80, 90, 120, 130, 150, 170, 180, 200, 240, 240, 270, 300};
  for (int level = 0; level < 15; ++level) EXPECT_EQ(memory::ladderTimeLimit(level), expected[level]) << level;
  EXPECT_EQ(memory::ladderTimeLimit(40), 300);
  EXPECT_EQ(memory::ladderTimeLimit(-1), 300);
}

// Cards leave in pairs, so an odd board could not be cleared. The ratios fall on both sides of
// 0.55 and 0.6, and 9 × 8 reaches the bound exactly.
TEST(LevelTable, EveryBoardHasAnEvenNumberOfCardsAndAtMost72) {
  for (float ratio : {0.3f, 0.5f, k1120, 0.57f, k600, 0.7f, 1.0f}) {
    for (int level = 0; level < 16; ++level) {
      const Board board = memory::ladderBoard(level, ratio);
      EXPECT_EQ(board.x * board.y % 2, 0);
      EXPECT_LE(board.x * board.y, 72);
    }
    for (int nivel = 1; nivel <= 4; ++nivel) EXPECT_EQ(memory::fixedBoard(nivel, ratio)->x * memory::fixedBoard(nivel, ratio)->y % 2, 0);
  }
}

TEST(LevelTable, OnlyTheFourDifficultiesHaveBoardsColoursAndLooks) {
  EXPECT_FALSE(memory::fixedBoard(0, 0.5f));
  EXPECT_FALSE(memory::fixedBoard(5, 0.5f));
  EXPECT_FALSE(memory::fixedBackground(5));
  EXPECT_FALSE(memory::fixedCardLook(0));
  EXPECT_EQ(*memory::fixedBackground(1), (memory::Rgb{136, 212, 237, 0}));
  EXPECT_EQ(*memory::fixedBackground(3), (memory::Rgb{235, 170, 144, 0}));
  EXPECT_EQ(memory::ladderBackground(), (memory::Rgb{189, 229, 212, 0}));
  EXPECT_EQ(memory::fixedCardLook(4)->back, "fondo_nivel4");
  EXPECT_EQ(memory::fixedCardLook(4)->color, (memory::Rgb{238, 5, 114}));
  EXPECT_EQ(memory::ladderCardLook().back, "fondo_nivelextra");
}

TEST(BoardGeometry, CellsFillTheWidthAndRowsAreCentred) {
  EXPECT_FLOAT_EQ(memory::cellSize(1000, 4, 10, 20, 20), 232.5f);
  // The expected padding counts one gap for each row: 5 × (232.5 + 10) = 1212.5, and half of the
  // remaining 387.5 is 193.75, cut to 193.
  EXPECT_EQ(memory::centredTopPadding(1600, 232.5f, 10, 5), 193);
  EXPECT_EQ(memory::centredTopPadding(100, 232.5f, 10, 5), -556) << "truncated toward zero, not down";
}

// The board grid's gaps on the memory screens.
constexpr memory::GridGaps kGaps{12, 12, 10, 10, 10, 10};

// Getting the cell that the width alone gives means the rows never force smaller cards. At height
// 1040 the 9 × 8 board has cells of (1040 − 20 − 96) / 9, about 102.7, and its rows need about 925
// units.
TEST(BoardGeometry, EveryTableBoardFitsARectangleNoWiderThanTallByItsWidth) {
  for (float height = 1040; height <= 3000; height += 10) {
    const float ratio = 1040 / height;
    for (int level = 0; level < 15; ++level) {
      const Board board = memory::ladderBoard(level, ratio);
      const memory::BoardFit fit = memory::fitCells(1040, height, board, kGaps);
      EXPECT_EQ(fit.cell, memory::cellSize(1040, board.x, 12, 10, 10)) << "level " << level << ", height " << height;
      EXPECT_EQ(fit.left, 10);
    }
    for (int nivel = 1; nivel <= 4; ++nivel) {
      const Board board = *memory::fixedBoard(nivel, ratio);
      EXPECT_EQ(memory::fitCells(1040, height, board, kGaps).cell, memory::cellSize(1040, board.x, 12, 10, 10))
          << "difficulty " << nivel << ", height " << height;
    }
  }
}

TEST(BoardGeometry, ABoardTooTallForItsRectangleTakesItsCellsFromTheHeightCentredAcross) {
  // 9 rows in 1330: (1330 − 2 × 10 − 8 × 12) / 9; the six columns leave 170 units across.
  const memory::BoardFit fit = memory::fitCells(1040, 1330, {6, 9}, kGaps);
  // By width the cell would be (1040 − 20 − 60) / 6 = 160, but nine such rows need 1556 units, so
  // the height decides.
  EXPECT_FLOAT_EQ(fit.cell, 1214.0f / 9);
  EXPECT_EQ(fit.left, 85);
  EXPECT_EQ(fit.right, 85);
}

// The first board is the dealt one, the second the table's choice for the new shape. With
// different card counts the dealt board stays or is transposed, whichever gives larger cells: in
// 1040 across, 8 × 7 has cells of 117 and 7 × 8 about 135.
TEST(BoardGeometry, ATurnKeepsTheDealtCardsWhenTheShapeWouldCallForOthers) {
  EXPECT_EQ(memory::refit({3, 2}, {2, 3}, 1040, 1750, kGaps), (Board{2, 3})) << "as many cards";
  EXPECT_EQ(memory::refit({8, 8}, {6, 9}, 1040, 1750, kGaps), (Board{8, 8}));
  EXPECT_EQ(memory::refit({6, 9}, {8, 8}, 1040, 1330, kGaps), (Board{6, 9})) << "larger than nine across";
  EXPECT_EQ(memory::refit({8, 7}, {6, 9}, 1040, 1750, kGaps), (Board{7, 8}));
}

TEST(ClockText, CountsUpWithMillisecondsAndDownInWholeSeconds) {
  EXPECT_EQ(memory::elapsedText(67.25f), "01:07.250");
  // Minutes run past 59 because there is no hours part: 3725 = 62 × 60 + 5.
  EXPECT_EQ(memory::elapsedText(3725.0f), "62:05.000");
  EXPECT_EQ(memory::elapsedText(42.5f), "00:42.500");
  EXPECT_EQ(memory::elapsedText(0), "00:00.000");
  EXPECT_EQ(memory::countdownText(50), "00:50");
  EXPECT_EQ(memory::countdownText(270), "04:30");
  EXPECT_EQ(memory::countdownText(12.7f), "00:12");
  EXPECT_EQ(memory::countdownText(0.4f), "00:00");
}

}  // namespace
