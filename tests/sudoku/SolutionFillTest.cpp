/*
 * Checks the sudoku model without a screen: how indices map to rows, columns and boxes, which
 * digits may stand, how a pass fills a board, how many completions a set of clues has, and which
 * labels conflict. Many checks are tables of cases: a struct holds the input and the expected
 * answer, and one test body builds a board from it, calls the model and compares. Boards start
 * blank, with stale digits, or from one solved grid that is then altered. The draws of a fill come
 * from a script, which fixes both the outcome and the number of draws, or from a seeded engine,
 * where only the rules of a complete grid are asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "sudoku/Conflicts.h"
#include "sudoku/Groups.h"
#include "sudoku/SolutionCounter.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/cell.h"

namespace {

using sudoku::cell;
using Board = std::vector<cell>;
using Square = std::pair<int, int>;  // grid row, grid column

// The index formulas, written out here so that the model's own are checked
// against them rather than used.
int boxMajor(int row, int column) { return 9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3; }
// Undoes boxMajor: the box's band counts three rows at a time and the place within the box gives
// the rest. Index 13 is place 4 of box 1, so its row is 0 + 1 = 1.
int rowOf(int index) { return 3 * (index / 9 / 3) + index % 9 / 3; }
// The same split with remainders: for index 13, box 1 is the middle one of its band, giving 3, and
// place 4 is in its middle column, giving 1, so the column is 4.
int columnOf(int index) { return 3 * (index / 9 % 3) + index % 9 % 3; }
int boxOf(int index) { return index / 9; }

// A solved grid, row by row. Rows 0 and 3 at columns 3 and 4 hold 6 7 / 7 6,
// and rows 1 and 6 at columns 7 and 8 hold 4 8 / 8 4: each a rectangle over
// two boxes whose digits can swap.
const char* const kSolved[9] = {"534678912", "672195348", "198342567", "859761423", "426853791",
                                "713924856", "961537284", "287419635", "345286179"};
// With these four empty, rows 0 and 3 and columns 3 and 4 each lack 6 and 7, and both ways of
// putting them back are legal: exactly two completions.
const std::vector<Square> kRectangle = {{0, 3}, {0, 4}, {3, 3}, {3, 4}};
// Shares no row, column or box with kRectangle, so its two arrangements do not depend on the
// other's.
const std::vector<Square> kOtherRectangle = {{1, 7}, {1, 8}, {6, 7}, {6, 8}};

int solvedDigit(int row, int column) { return kSolved[row][column] - '0'; }

// Every cell a clue showing its digit.
Board solvedBoard() {
  Board board(sudoku::kCells);
  for (int i = 0; i < sudoku::kCells; ++i) {
    // The board runs box by box while kSolved runs row by row, so each index is turned into a row
    // and column first: index 9 is row 0, column 3, digit 6.
    const int digit = solvedDigit(rowOf(i), columnOf(i));
    board[i] = cell{digit, digit, true, boxOf(i)};
  }
  return board;
}

// Empties the squares for the player but keeps their solution digit, so a count that read the
// solution of a cell that is no clue would come out too low.
void leaveOut(Board& board, const std::vector<Square>& squares) {
  for (const auto& [row, column] : squares) {
    board[boxMajor(row, column)].clue = false;
    board[boxMajor(row, column)].label = 0;
  }
}

// Each row, column and box of the solution digits holds 1 to 9 once.
::testing::AssertionResult isCompleteSolution(const Board& board) {
  if (board.size() != static_cast<std::size_t>(sudoku::kCells)) {
    return ::testing::AssertionFailure() << board.size() << " records";
  }
  // Digits are limited to 1 to 9 and each set gets nine inserts, so if none repeats, every set
  // ends up full.
  std::array<std::set<int>, 9> rows, columns, boxes;
  for (int i = 0; i < sudoku::kCells; ++i) {
    const int digit = board[i].solution;
    if (digit < 1 || digit > 9) return ::testing::AssertionFailure() << "cell " << i << " holds " << digit;
    // insert gives false for a digit already there. The && may leave the remaining sets without
    // this digit, which does not matter because the function then returns.
    const bool once = rows[rowOf(i)].insert(digit).second && columns[columnOf(i)].insert(digit).second &&
                      boxes[boxOf(i)].insert(digit).second;
    if (!once) return ::testing::AssertionFailure() << digit << " repeats in the row, column or box of cell " << i;
  }
  return ::testing::AssertionSuccess();
}

// Hands out scripted values in order, then `rest`, and notes every range asked.
struct ScriptedDraw {
  explicit ScriptedDraw(std::deque<int> values) : script(std::move(values)) {}

  std::deque<int> script;
  int rest = 1;
  std::vector<std::pair<int, int>> asked;

  // The returned function points back at this object, so the object must stay in place and outlive
  // it. In return a test can read `asked` after the call.
  sudoku::IntDraw draw() {
    return [this](int min, int max) {
      asked.emplace_back(min, max);
      int value = rest;
      if (!script.empty()) {
        value = script.front();
        script.pop_front();
      }
      // max is exclusive: a digit from 1 to 9 is asked for as 1 and 10. A scripted value out of
      // range fails the test but is still handed on.
      EXPECT_TRUE(min <= value && value < max) << value << " outside [" << min << ", " << max << ")";
      return value;
    };
  }
};

// Keeps a reference, so successive draws advance the caller's engine, which must live as long as
// the function does.
sudoku::IntDraw seededDraw(std::mt19937& engine) {
  // The distribution includes both ends, hence max - 1. How it turns engine output into numbers is
  // up to the standard library, so tests with seeds cannot expect particular digits.
  return [&engine](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(engine); };
}

// The solved grid's digits in fill order, so that a pass drawing them takes each one.
std::deque<int> solvedInFillOrder() {
  std::deque<int> digits;
  // A pass visits the cells by index, so box 0 comes first, as 5 3 4 6 7 2 1 9 8.
  for (int i = 0; i < sudoku::kCells; ++i) digits.push_back(solvedDigit(rowOf(i), columnOf(i)));
  return digits;
}

// Box 0 holds 1 to 9, box 1 starts 4 5 7 / 1 2 3; cell 15 can only take 6,
// and then cell 16 sees 7 8 9 6 in its row and the rest in its box.
const std::deque<int> kDeadEndAt16 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 5, 7, 1, 2, 3, 1, 1};

// ---------------------------------------------------------------------------
// The groups.

struct GroupCase {
  const char* name;
  int index;
  int row;
  int column;
  // Each of the three sets includes the cell itself.
  std::set<int> rowCells;
  std::set<int> columnCells;
  std::set<int> boxCells;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in a failure instead of
// the struct's bytes.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// Leaves the order of a group open. A group that named one cell twice would give a set that is too
// short and still fail.
std::set<int> asSet(const sudoku::Group& group) { return {group.begin(), group.end()}; }

// The parameterized tests register as Examples/SudokuGroups, so the plain TEST under the same name
// further down is a suite of its own and needs no fixture.
class SudokuGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(SudokuGroups, AreTheCellsOfTheGridRowColumnAndBox) {
  const GroupCase& c = GetParam();
  EXPECT_EQ(sudoku::gridRow(c.index), c.row);
  EXPECT_EQ(sudoku::gridColumn(c.index), c.column);
  // The way back has to land on the same index: 13 gives row 1 and column 4, and those give 13
  // again.
  EXPECT_EQ(sudoku::indexAt(c.row, c.column), c.index);
  EXPECT_EQ(asSet(sudoku::rowGroup(c.index)), c.rowCells);
  EXPECT_EQ(asSet(sudoku::columnGroup(c.index)), c.columnCells);
  EXPECT_EQ(asSet(sudoku::boxGroup(c.index)), c.boxCells);
}

// The cells are listed rather than computed, so a mistake made in both sets of formulas would
// still show. In this numbering a grid row is three runs of three, such as 3 to 5, 12 to 14 and 21
// to 23 for row 1.
INSTANTIATE_TEST_SUITE_P(
    Examples, SudokuGroups,
    ::testing::Values(GroupCase{"first_cell", 0, 0, 0, {0, 1, 2, 9, 10, 11, 18, 19, 20}, {0, 3, 6, 27, 30, 33, 54, 57, 60},
                                {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                      GroupCase{"middle_of_the_top_box", 13, 1, 4, {3, 4, 5, 12, 13, 14, 21, 22, 23},
                                {10, 13, 16, 37, 40, 43, 64, 67, 70}, {9, 10, 11, 12, 13, 14, 15, 16, 17}},
                      GroupCase{"left_box_of_the_middle_band", 30, 4, 0, {30, 31, 32, 39, 40, 41, 48, 49, 50},
                                {0, 3, 6, 27, 30, 33, 54, 57, 60}, {27, 28, 29, 30, 31, 32, 33, 34, 35}},
                      GroupCase{"top_right_of_the_top_right_box", 20, 0, 8, {0, 1, 2, 9, 10, 11, 18, 19, 20},
                                {20, 23, 26, 47, 50, 53, 74, 77, 80}, {18, 19, 20, 21, 22, 23, 24, 25, 26}},
                      GroupCase{"last_cell", 80, 8, 8, {60, 61, 62, 69, 70, 71, 78, 79, 80},
                                {20, 23, 26, 47, 50, 53, 74, 77, 80}, {72, 73, 74, 75, 76, 77, 78, 79, 80}}),
    testing_support::ByName{});

TEST(SudokuGroups, EveryCellMatchesTheIndexFormulas) {
  for (int n = 0; n < sudoku::kCells; ++n) {
    std::set<int> row, column, box;
    // Builds the three groups from scratch by comparing all 81 cells with cell n. Cell n matches
    // itself, so the model's groups must contain it too.
    for (int m = 0; m < sudoku::kCells; ++m) {
      if (rowOf(m) == rowOf(n)) row.insert(m);
      if (columnOf(m) == columnOf(n)) column.insert(m);
      if (boxOf(m) == boxOf(n)) box.insert(m);
    }
    EXPECT_EQ(asSet(sudoku::rowGroup(n)), row) << n;
    EXPECT_EQ(asSet(sudoku::columnGroup(n)), column) << n;
    EXPECT_EQ(asSet(sudoku::boxGroup(n)), box) << n;
    EXPECT_EQ(sudoku::gridRow(n), rowOf(n)) << n;
    EXPECT_EQ(sudoku::gridColumn(n), columnOf(n)) << n;
    EXPECT_EQ(sudoku::indexAt(rowOf(n), columnOf(n)), n);
  }
}

// ---------------------------------------------------------------------------
// Whether a digit may stand: one digit 5 or its label somewhere, asked of the
// centre cell (row 4, column 4).

struct PlacementCase {
  const char* name;
  // The one square that gets digits; the rest of the board stays blank.
  Square holder;
  int solution;
  int label;
  // Chooses the field that is read: the solution when false, the label when true.
  bool checkingClues;
  bool row, column, box;  // what horizontal, vertical and box say of a 5
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class SudokuPlacement : public ::testing::TestWithParam<PlacementCase> {};

// True means that the 5 may stand. A 5 at row 4, column 5 shares the centre's row and box but not
// its column, so horizontal and box must say false and vertical true.
TEST_P(SudokuPlacement, OnlyAnotherMemberOfTheGroupBlocks) {
  const PlacementCase& c = GetParam();
  Board board(sudoku::kCells);
  // Solution and label are set apart, so a case can put the 5 in just one of them and show which
  // one counts.
  board[boxMajor(c.holder.first, c.holder.second)].solution = c.solution;
  board[boxMajor(c.holder.first, c.holder.second)].label = c.label;
  const int centre = boxMajor(4, 4);
  EXPECT_EQ(sudoku::horizontal(board, 5, centre, c.checkingClues), c.row);
  EXPECT_EQ(sudoku::vertical(board, 5, centre, c.checkingClues), c.column);
  EXPECT_EQ(sudoku::box(board, 5, centre, c.checkingClues), c.box);
}

// A 5 only in the label at row 4, column 0 leaves the fill free to place a 5, yet blocks the row
// once checkingClues is on. The centre holding a 5 blocks nothing in either mode; otherwise a
// filled cell would clash with itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SudokuPlacement,
    ::testing::Values(PlacementCase{"same_row_other_box", {4, 0}, 5, 0, false, false, true, true},
                      PlacementCase{"same_column_other_box", {8, 4}, 5, 0, false, true, false, true},
                      PlacementCase{"same_box_only", {3, 3}, 5, 0, false, true, true, false},
                      PlacementCase{"same_row_and_box", {4, 5}, 5, 0, false, false, true, false},
                      PlacementCase{"same_column_and_box", {5, 4}, 5, 0, false, true, false, false},
                      PlacementCase{"no_shared_group", {0, 0}, 5, 5, false, true, true, true},
                      PlacementCase{"another_digit", {4, 0}, 6, 6, false, true, true, true},
                      PlacementCase{"the_cell_itself", {4, 4}, 5, 5, false, true, true, true},
                      PlacementCase{"the_cell_itself_checking_clues", {4, 4}, 5, 5, true, true, true, true},
                      PlacementCase{"label_ignored_for_the_fill", {4, 0}, 6, 5, false, true, true, true},
                      PlacementCase{"label_blocks_checking_clues", {4, 0}, 6, 5, true, false, true, true},
                      PlacementCase{"solution_ignored_checking_clues", {3, 4}, 5, 0, true, true, true, true},
                      PlacementCase{"label_in_box_checking_clues", {3, 4}, 0, 5, true, true, false, false}),
    testing_support::ByName{});

// ---------------------------------------------------------------------------
// getNumber: the digits blocked through each group of the cell, and the draw.

struct NumberCase {
  const char* name;
  int index;
  // The search for a free digit starts from this value.
  int drawn;
  const char* inRow;     // placed in its row, outside its box
  const char* inColumn;  // placed in its column, outside its box
  const char* inBox;     // placed in the rest of its box
  int expected;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class SudokuGetNumber : public ::testing::TestWithParam<NumberCase> {};

// The blocked digits are spread over the three groups, so leaving out one check gives a wrong
// answer. For cell 13 and a draw of 6, the digits 6 to 9 are blocked, the search wraps to 1,
// passes 1, 2 and 3 and stops at 4.
TEST_P(SudokuGetNumber, TakesTheFirstFreeDigitFromTheDrawWrappingToOne) {
  const NumberCase& c = GetParam();
  Board board(sudoku::kCells);
  const int row = rowOf(c.index);
  const int column = columnOf(c.index);
  std::vector<int> rowCells, columnCells, boxCells;
  for (int k = 0; k < 9; ++k) {
    // Leaving out the cell's own box keeps the sources apart, so that a digit placed here can
    // block through the row alone.
    if (k / 3 != column / 3) rowCells.push_back(boxMajor(row, k));
    if (k / 3 != row / 3) columnCells.push_back(boxMajor(k, column));
    const int inBox = 9 * boxOf(c.index) + k;
    if (inBox != c.index) boxCells.push_back(inBox);
  }
  auto place = [&](const char* digits, const std::vector<int>& where) {
    // at() throws when a case names more digits than there are cells: six for the row or the
    // column, eight for the box.
    for (std::size_t k = 0; digits[k] != '\0'; ++k) board[where.at(k)].solution = digits[k] - '0';
  };
  place(c.inRow, rowCells);
  place(c.inColumn, columnCells);
  place(c.inBox, boxCells);

  ScriptedDraw draws({c.drawn});
  EXPECT_EQ(sudoku::getNumber(board, c.index, draws.draw()), c.expected);
  // Exactly one draw is asked, even when the digit is blocked or nothing fits. The draw counts in
  // the fill tests rest on this.
  EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{1, 10}}));
}

// The digit just below the draw is the last one tried: with 5 drawn and only 4 free, the search
// goes through 5 to 9 and 1 to 3 before it finds it. With all nine blocked it has to end after one
// round and give kNoDigit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SudokuGetNumber,
    ::testing::Values(NumberCase{"free_board_takes_the_draw", 40, 5, "", "", "", 5},
                      NumberCase{"drawn_digit_blocked_takes_the_next", 40, 5, "5", "", "", 6},
                      NumberCase{"climbs_to_nine", 0, 3, "34", "56", "78", 9},
                      NumberCase{"wraps_to_one", 80, 5, "56", "78", "9", 1},
                      NumberCase{"wraps_past_blocked_low_digits", 13, 6, "12", "36", "789", 4},
                      NumberCase{"only_the_digit_below_the_draw", 30, 5, "123", "567", "89", 4},
                      NumberCase{"draw_nine_free", 44, 9, "1234", "", "5678", 9},
                      NumberCase{"draw_nine_wraps", 44, 9, "", "234567", "89", 1},
                      NumberCase{"draw_one_only_nine_free", 20, 1, "12", "345", "678", 9},
                      NumberCase{"blocked_only_through_the_column", 60, 2, "", "234567", "", 8},
                      NumberCase{"eight_in_the_box_one_in_the_row", 40, 4, "9", "", "12345678", sudoku::kNoDigit},
                      NumberCase{"all_blocked_draw_one", 0, 1, "123", "456", "789", sudoku::kNoDigit},
                      NumberCase{"all_blocked_draw_seven", 50, 7, "918", "273", "645", sudoku::kNoDigit},
                      NumberCase{"all_blocked_draw_nine", 76, 9, "135792", "468", "", sudoku::kNoDigit}),
    testing_support::ByName{});

// Each digit is on the board where it must not count: 5 as the cell's own solution, 6 as a mere
// label in the same row, 7 in a square that shares no group. So each draw comes back unchanged.
TEST(SudokuGetNumber, LabelsTheCellItselfAndUnrelatedCellsBlockNothing) {
  const int centre = boxMajor(4, 4);
  Board board(sudoku::kCells);
  board[centre].solution = 5;
  board[boxMajor(4, 0)].label = 6;
  board[boxMajor(0, 0)].solution = 7;
  for (const int digit : {5, 6, 7}) {
    ScriptedDraw draws({digit});
    EXPECT_EQ(sudoku::getNumber(board, centre, draws.draw()), digit);
  }
}

// ---------------------------------------------------------------------------
// The fill.

TEST(SudokuFill, APassThatDrawsASolutionsDigitsTakesEachOne) {
  // All the scripted digits come from one solved grid, so each is legal after those before it and
  // no cell has to move on from its draw.
  Board board(sudoku::kCells);
  ScriptedDraw draws(solvedInFillOrder());
  // The result tells whether the pass got stuck: false here, true in the dead-end test below.
  EXPECT_FALSE(sudoku::regenerate(board, draws.draw()));
  EXPECT_EQ(draws.asked.size(), 81u) << "one draw per cell";
  const Board solved = solvedBoard();
  for (int i = 0; i < sudoku::kCells; ++i) {
    EXPECT_EQ(board[i].solution, solved[i].solution) << i;
    EXPECT_TRUE(board[i].clue) << i;
    EXPECT_EQ(board[i].gridIndex, boxOf(i)) << i;
  }
}

TEST(SudokuFill, ADeadEndStopsThePassAndKeepsTheCellsBeforeIt) {
  Board board(sudoku::kCells);
  for (cell& c : board) c.label = 3;
  ScriptedDraw draws(kDeadEndAt16);
  EXPECT_TRUE(sudoku::regenerate(board, draws.draw()));
  // Cell 16 draws before it finds every digit blocked, so the count is 16 placed cells plus one.
  EXPECT_EQ(draws.asked.size(), 17u) << "no draw after the dead end";
  // Cell 15 ends up with 6 although 1 is drawn, because 7, 8 and 9 are in its row and 1 to 5 in
  // its box.
  const int expected[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 5, 7, 1, 2, 3, 6};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(board[i].solution, expected[i]) << i;
    EXPECT_TRUE(board[i].clue) << i;
    EXPECT_EQ(board[i].gridIndex, boxOf(i)) << i;
  }
  EXPECT_EQ(board[16].solution, 0) << "the dead end holds no digit";
  // The clue flag and the box number are written even for the cell where no digit fits.
  EXPECT_TRUE(board[16].clue);
  EXPECT_EQ(board[16].gridIndex, 1);
  // Later cells still look like those of a blank board, so the pass returned at once.
  for (int i = 17; i < sudoku::kCells; ++i) {
    EXPECT_EQ(board[i].solution, 0) << i;
    EXPECT_FALSE(board[i].clue) << i;
    EXPECT_EQ(board[i].gridIndex, 0) << i;
  }
  for (const cell& c : board) EXPECT_EQ(c.label, 3) << "the pass leaves labels alone";
}

TEST(SudokuFill, GenerateStartsAgainFromFreshRecordsAfterADeadEnd) {
  // More records than a board, with digits left from an earlier game.
  Board board(100, cell{4, 9, false, 7});
  ScriptedDraw draws(kDeadEndAt16);
  // Queued right behind the 17 values of the dead end. One draw more or fewer in the first pass
  // would shift every digit of the second.
  for (const int digit : solvedInFillOrder()) draws.script.push_back(digit);
  sudoku::generate(board, draws.draw());
  EXPECT_EQ(draws.asked.size(), 17u + 81u);
  // An ASSERT, because the loop reads 81 records; the 100 given have to be cut down to a board.
  ASSERT_EQ(board.size(), 81u);
  const Board solved = solvedBoard();
  for (int i = 0; i < sudoku::kCells; ++i) {
    EXPECT_EQ(board[i].solution, solved[i].solution) << i;
    // The old records had nonzero digits, so 0 shows that they were replaced and not reused.
    EXPECT_EQ(board[i].label, 0) << i;
    EXPECT_TRUE(board[i].clue) << i;
    EXPECT_EQ(board[i].gridIndex, boxOf(i)) << i;
  }
}

TEST(SudokuFill, ANewSolutionKeepsTheRecordsAndStartsEachPassFromNoDigits) {
  Board board = solvedBoard();
  for (int i = 0; i < sudoku::kCells; ++i) {
    // Each box gets 1 to 9 in some order, as 7 and 9 have no common factor. Left in place, these
    // digits would block cell 0 completely: 2 to 9 in its box and the 1 of cell 9 in its row.
    board[i].solution = 1 + (i * 7) % 9;  // another game's digits
    // Labels that vary from cell to cell show that this call keeps the records, where generate
    // resets them.
    board[i].label = 1 + i % 9;
    board[i].clue = false;
  }
  ScriptedDraw draws(kDeadEndAt16);
  for (const int digit : solvedInFillOrder()) draws.script.push_back(digit);
  sudoku::drawNewSolution(board, draws.draw());
  // The digits of the failed pass must be cleared as well, or they would block digits of the
  // solved grid in the second pass and change this count.
  EXPECT_EQ(draws.asked.size(), 17u + 81u);
  ASSERT_EQ(board.size(), 81u);
  const Board solved = solvedBoard();
  for (int i = 0; i < sudoku::kCells; ++i) {
    EXPECT_EQ(board[i].solution, solved[i].solution) << i;
    EXPECT_EQ(board[i].label, 1 + i % 9) << i;
    EXPECT_TRUE(board[i].clue) << i;
  }
}

TEST(SudokuFill, SeededFillsAreCompleteSolutions) {
  std::set<std::vector<int>> distinct;
  for (unsigned seed = 0; seed < 100; ++seed) {
    std::mt19937 engine(seed);
    Board board(90, cell{5, 5, false, 3});
    sudoku::generate(board, seededDraw(engine));
    // Also confirms the size, which the loop below depends on.
    ASSERT_TRUE(isCompleteSolution(board)) << "seed " << seed;
    std::vector<int> digits;
    for (int i = 0; i < sudoku::kCells; ++i) {
      EXPECT_TRUE(board[i].clue) << "seed " << seed << " cell " << i;
      EXPECT_EQ(board[i].gridIndex, i / 9) << "seed " << seed << " cell " << i;
      EXPECT_EQ(board[i].label, 0) << "seed " << seed << " cell " << i;
      digits.push_back(board[i].solution);
    }
    distinct.insert(digits);

    std::mt19937 again(seed + 1000);
    // Runs on the full board of the first fill and with another seed, so a new solution is also
    // drawn on a board already in use.
    sudoku::drawNewSolution(board, seededDraw(again));
    EXPECT_TRUE(isCompleteSolution(board)) << "new solution, seed " << seed;
  }
  // There are more than 10^21 solved grids, so a repeat among a hundred would point to a fill that
  // ignores the draw, not to chance.
  EXPECT_EQ(distinct.size(), 100u) << "the draw decides the solution";
}

// ---------------------------------------------------------------------------
// The count of completions: the clue cells give their solution digit, every
// other cell is empty whatever its label shows.

struct CountCase {
  const char* name;
  // A plain function pointer, so the lambdas below may capture nothing. They can still use
  // kRectangle because it is at namespace scope.
  void (*setup)(Board&);
  // Counting stops here, so the expected value is the smaller of the limit and the number of
  // completions.
  int limit;
  int expected;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class SudokuCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(SudokuCount, CountsTheCompletionsOfTheClues) {
  const CountCase& c = GetParam();
  Board board = solvedBoard();
  c.setup(board);
  EXPECT_EQ(sudoku::countSolutions(board, c.limit), c.expected);
}

// With three corners out, the 6 left at row 3, column 4 forces a 7 above it and so settles the
// other two. Only with all four out can 6 and 7 swap, and the limit of 10 shows that 2 is the full
// count and not just where counting stopped.
INSTANTIATE_TEST_SUITE_P(
    Cases, SudokuCount,
    ::testing::Values(
        CountCase{"every_cell_a_clue", [](Board&) {}, 2, 1},
        CountCase{"three_corners_of_a_rectangle_out", [](Board& b) { leaveOut(b, {{0, 3}, {0, 4}, {3, 3}}); }, 2, 1},
        CountCase{"swappable_rectangle_out", [](Board& b) { leaveOut(b, kRectangle); }, 2, 2},
        CountCase{"swappable_rectangle_out_higher_limit", [](Board& b) { leaveOut(b, kRectangle); }, 10, 2},
        CountCase{"swappable_rectangle_out_limit_one", [](Board& b) { leaveOut(b, kRectangle); }, 1, 1},
        CountCase{"two_rectangles_out",
                  [](Board& b) {
                    // The rectangles have no group in common, so every arrangement of one goes
                    // with every arrangement of the other: 2 * 2 = 4.
                    leaveOut(b, kRectangle);
                    leaveOut(b, kOtherRectangle);
                  },
                  10, 4},
        // The old fault: digits left in the labels of cells that are no
        // longer clues pinned the rectangle to one completion.
        CountCase{"rectangle_out_its_labels_still_showing_the_solution",
                  [](Board& b) {
                    leaveOut(b, kRectangle);
                    for (const auto& [r, c] : kRectangle) b[boxMajor(r, c)].label = solvedDigit(r, c);
                  },
                  10, 2},
        CountCase{"rectangle_out_its_labels_showing_the_swap",
                  [](Board& b) {
                    // The swap, 7 6 over 6 7, is legal too. Taking these labels as given would
                    // cause no clash but would cut the count from 2 to 1.
                    leaveOut(b, kRectangle);
                    b[boxMajor(0, 3)].label = 7;
                    b[boxMajor(0, 4)].label = 6;
                    b[boxMajor(3, 3)].label = 6;
                    b[boxMajor(3, 4)].label = 7;
                  },
                  10, 2},
        CountCase{"non_clue_label_clashing_with_a_clue",
                  [](Board& b) {
                    // Row 4 then lacks only the 5, which leaves one completion. With the label
                    // taken as given there would be none.
                    leaveOut(b, {{4, 4}});
                    b[boxMajor(4, 4)].label = 4;  // 4 is already in row 4
                  },
                  2, 1},
        CountCase{"clues_showing_no_label", [](Board& b) { for (cell& c : b) c.label = 0; }, 2, 1},
        CountCase{"clues_labelled_with_the_wrong_digits",
                  [](Board& b) {
                    leaveOut(b, kRectangle);
                    // Gives every clue the label 1 and leaves the emptied cells at 0. Read as
                    // digits, the ones would clash and give 0, so the 2 has to come from the
                    // solution field.
                    for (cell& c : b) c.label = c.label == 0 ? 0 : 1;
                  },
                  10, 2},
        CountCase{"clashing_clues", [](Board& b) { b[boxMajor(0, 0)].solution = 3; }, 2, 0},
        CountCase{"clashing_clues_around_empty_cells",
                  [](Board& b) {
                    // The clash lies between clues, away from the gaps. 6 and 7 still fit the
                    // rectangle in two ways, so a count that checked only the digits it places
                    // would give 2.
                    leaveOut(b, kRectangle);
                    b[boxMajor(8, 8)].solution = 3;  // 3 is already in row 8
                  },
                  2, 0},
        CountCase{"no_clues_stops_at_the_limit", [](Board& b) { for (cell& c : b) c.clue = false; }, 2, 2},
        CountCase{"no_clues_limit_seven", [](Board& b) { for (cell& c : b) c.clue = false; }, 7, 7}),
    testing_support::ByName{});

TEST(SudokuCount, AnySingleCellLeftOutHasOneCompletion) {
  for (int i = 0; i < sudoku::kCells; ++i) {
    Board board = solvedBoard();
    board[i].clue = false;
    board[i].label = 0;
    EXPECT_EQ(sudoku::countSolutions(board), 1) << i;
    // Goes to the next digit, with 9 going to 1, so it always differs from the solution. It is
    // already in the cell's row, and taking it as given would leave no completion.
    board[i].label = 1 + board[i].solution % 9;  // a stale, wrong digit
    EXPECT_EQ(sudoku::countSolutions(board), 1) << i;
  }
}

// ---------------------------------------------------------------------------
// Conflicts and the solved board, judged on the labels alone.

enum class Base { empty, solved, hiddenSolution };

// The board is made from `base` first and the labels are written over it, so a case lists only
// what differs.
struct ConflictCase {
  const char* name;
  Base base;
  std::vector<std::array<int, 3>> labels;  // row, column, label
  // Every square of a repeat, the first one as well as the later ones.
  std::set<Square> marked;
  bool solved;
};
void PrintTo(const ConflictCase& c, std::ostream* os) { *os << c.name; }

class SudokuConflicts : public ::testing::TestWithParam<ConflictCase> {};

TEST_P(SudokuConflicts, MarkEachRepeatedLabel) {
  const ConflictCase& c = GetParam();
  Board board(sudoku::kCells);
  if (c.base != Base::empty) board = solvedBoard();
  if (c.base == Base::hiddenSolution) {
    // Hides the digits but keeps the solution and the clue flags, so a mark that came from those
    // would show.
    for (cell& each : board) each.label = 0;
  }
  for (const auto& [row, column, label] : c.labels) board[boxMajor(row, column)].label = label;

  const std::vector<bool> marks = sudoku::conflicts(board);
  ASSERT_EQ(marks.size(), 81u);
  for (int i = 0; i < sudoku::kCells; ++i) {
    EXPECT_EQ(marks[i], c.marked.count({rowOf(i), columnOf(i)}) == 1) << "row " << rowOf(i) << " column " << columnOf(i);
  }
  // Solved means full and without repeats: the solved grid with one cell emptied has no marks and
  // is still not solved.
  EXPECT_EQ(sudoku::solved(board), c.solved);
}

// The empty board shows that repeated zeros are no conflict. The three 7s on the diagonal are in
// boxes 0, 4 and 8 and share no row or column, so nothing is marked. In the last case the 3 meets
// another 3 only among the solution digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SudokuConflicts,
    ::testing::Values(ConflictCase{"solved_board", Base::solved, {}, {}, true},
                      ConflictCase{"one_cell_empty", Base::solved, {{4, 4, 0}}, {}, false},
                      ConflictCase{"empty_board", Base::empty, {}, {}, false},
                      ConflictCase{"repeat_in_a_row", Base::empty, {{2, 0, 5}, {2, 8, 5}}, {{2, 0}, {2, 8}}, false},
                      ConflictCase{"repeat_in_a_column", Base::empty, {{0, 6, 9}, {8, 6, 9}}, {{0, 6}, {8, 6}}, false},
                      ConflictCase{"repeat_in_a_box_only", Base::empty, {{3, 3, 4}, {5, 5, 4}}, {{3, 3}, {5, 5}}, false},
                      ConflictCase{"three_in_a_row",
                                   Base::empty,
                                   {{6, 0, 1}, {6, 4, 1}, {6, 8, 1}},
                                   {{6, 0}, {6, 4}, {6, 8}},
                                   false},
                      ConflictCase{"same_digit_sharing_no_group", Base::empty, {{0, 0, 7}, {4, 4, 7}, {8, 8, 7}}, {}, false},
                      ConflictCase{"different_digits_in_a_row", Base::empty, {{1, 1, 2}, {1, 5, 3}}, {}, false},
                      // 3 is at row 0 column 1 (row and box) and at row 8 column 0.
                      ConflictCase{"full_board_with_one_wrong_digit",
                                   Base::solved,
                                   {{0, 0, 3}},
                                   {{0, 0}, {0, 1}, {8, 0}},
                                   false},
                      ConflictCase{"solution_digits_do_not_count", Base::hiddenSolution, {{0, 0, 3}}, {}, false}),
    testing_support::ByName{});

}  // namespace
