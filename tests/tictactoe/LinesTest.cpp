// Tic-tac-toe's line check and its clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "CaseNames.h"
#include "tictactoe/Lines.h"

namespace tictactoe {

// GoogleTest finds this by argument-dependent lookup when an expectation fails, so it has to stand
// in the namespace of Outcome.
void PrintTo(const Outcome& o, std::ostream* os) {
  const char* result = o.result == Result::Won ? "won" : o.result == Result::Draw ? "draw" : "playing";
  *os << result << " winner " << o.winner << " line {" << o.line[0] << "," << o.line[1] << "," << o.line[2] << "}";
}

}  // namespace tictactoe

namespace {

using tictactoe::CellStates;
using tictactoe::Line;
using tictactoe::Outcome;
using tictactoe::Result;

// The order the game looks at the lines in; only the first complete one counts.
constexpr Line kOrder[] = {
    {0, 3, 6},  // column 0
    {0, 1, 2},  // row 0
    {1, 4, 7},  // column 1
    {3, 4, 5},  // row 1
    {2, 5, 8},  // column 2
    {6, 7, 8},  // row 2
    {0, 4, 8},  // the diagonal
    {2, 4, 6},  // the anti-diagonal
};

struct LineCase {
  const char* name;
  // Nine cells, row by row from cell 0: zero is empty, 1 and 2 are the players' marks. Cell 5 is
  // row 1, column 2.
  CellStates cells;
  Outcome outcome;
};
// Prints the name alone, as the board can be looked up in the list below.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CheckCells : public ::testing::TestWithParam<LineCase> {};

TEST_P(CheckCells, ReportsTheFirstCompleteLine) {
  const LineCase& c = GetParam();
  EXPECT_EQ(tictactoe::checkCells(c.cells), c.outcome);
}

// With no winner the expected line is all zeros, which is a filler and not a line through cell 0.
constexpr Outcome kPlaying{Result::Playing, 0, {0, 0, 0}};
constexpr Outcome kDraw{Result::Draw, 0, {0, 0, 0}};
constexpr Outcome won(int winner, Line line) { return {Result::Won, winner, line}; }

INSTANTIATE_TEST_SUITE_P(
    Lines, CheckCells,
    ::testing::Values(
        LineCase{"empty_board", {0, 0, 0, 0, 0, 0, 0, 0, 0}, kPlaying},
        LineCase{"one_down_column_0", {1, 2, 0, 1, 2, 0, 1, 0, 0}, won(1, {0, 3, 6})},
        LineCase{"row_0_and_column_0_report_the_column", {1, 1, 1, 1, 2, 2, 1, 2, 2}, won(1, {0, 3, 6})},
        LineCase{"both_diagonals_report_the_first", {1, 2, 1, 2, 1, 2, 1, 2, 1}, won(1, {0, 4, 8})},
        // X O X / X O O / O X X
        LineCase{"full_without_a_line", {1, 2, 1, 1, 2, 2, 2, 1, 1}, kDraw},
        // X X X / O O X / X O O: the ninth move makes row 0.
        LineCase{"full_with_a_line", {1, 1, 1, 2, 2, 1, 1, 2, 2}, won(1, {0, 1, 2})},
        LineCase{"eight_cells_no_line", {1, 2, 1, 1, 2, 2, 2, 1, 0}, kPlaying},
        LineCase{"two_in_a_row_only", {1, 1, 0, 2, 2, 0, 0, 0, 0}, kPlaying},
        LineCase{"two_on_the_anti_diagonal", {1, 1, 2, 1, 2, 0, 2, 0, 0}, won(2, {2, 4, 6})},
        LineCase{"two_down_column_2", {1, 1, 2, 0, 1, 2, 0, 0, 2}, won(2, {2, 5, 8})},
        LineCase{"two_on_row_2_full_board", {1, 2, 1, 1, 1, 2, 2, 2, 2}, won(2, {6, 7, 8})}),
    testing_support::ByName{});

// Sixteen boards, eight lines for two players, each with three marks and nothing else. No real
// game reaches them, as the other side has not moved, so the check has to go by the cells alone.
TEST(Lines, EachLineWinsAloneForEitherPlayer) {
  for (const int player : {1, 2}) {
    for (const Line& line : kOrder) {
      SCOPED_TRACE(::testing::Message() << "player " << player << " on " << line[0] << line[1] << line[2]);
      CellStates cells{};
      for (const int cell : line) cells[static_cast<std::size_t>(cell)] = player;
      EXPECT_EQ(tictactoe::checkCells(cells), won(player, line));
    }
  }
}

// Goes through all 28 pairs of the eight lines. Two different lines share at most one cell, so a
// third line has at most two of its cells filled by a pair, and the expected answer is always the
// earlier of the two.
TEST(Lines, OfTwoCompleteLinesTheEarlierCounts) {
  for (std::size_t first = 0; first < std::size(kOrder); ++first) {
    for (std::size_t second = first + 1; second < std::size(kOrder); ++second) {
      SCOPED_TRACE(::testing::Message() << "lines " << first << " and " << second);
      CellStates cells{};
      for (const Line* line : {&kOrder[first], &kOrder[second]}) {
        for (const int cell : *line) cells[static_cast<std::size_t>(cell)] = 2;
      }
      EXPECT_EQ(tictactoe::checkCells(cells), won(2, kOrder[first]));
    }
  }
}

}  // namespace
