/*
 * Checks how a line of 81 characters becomes box-major digits, and the exact problem text when it
 * is refused. One test sets a few digits and compares the whole result; the table pairs bad lines
 * with their messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
#include "sudoku/PuzzleLine.h"

namespace {

// The index formula, written out here rather than taken from the model.
int at(int row, int column) { return 9 * (3 * (row / 3) + column / 3) + 3 * (row % 3) + column % 3; }

// The start may have at most 81 characters: the subtraction is unsigned and would wrap beyond
// that.
std::string emptyBut(std::string start) { return start + std::string(81 - start.size(), '.'); }

TEST(PuzzleLines, GoFromReadingOrderToBoxMajorCells) {
  // The background is '0' and one later place is '.', so both spellings of an empty cell are read.
  std::string line(81, '0');
  line[0] = '1';
  line[5] = '9';   // row 0, column 5: box 1
  line[10] = '2';  // row 1, column 1
  line[31] = '4';  // row 3, column 4: box 4
  line[80] = '3';
  line[79] = '.';
  const sudoku::PuzzleLine read = sudoku::readPuzzleLine(line);
  // Stops the test here on failure, because the givens are dereferenced below.
  ASSERT_TRUE(read.givens) << read.problem;
  sudoku::Digits expected{};
  expected[at(0, 0)] = 1;
  expected[at(0, 5)] = 9;
  expected[at(1, 1)] = 2;
  expected[at(3, 4)] = 4;
  expected[at(8, 8)] = 3;
  EXPECT_EQ(*read.givens, expected);
  EXPECT_EQ(read.problem, "");
}

struct BadLine {
  const char* name;
  std::string text;
  std::string problem;
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class BadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLines, SayWhatIsWrong) {
  const sudoku::PuzzleLine read = sudoku::readPuzzleLine(GetParam().text);
  EXPECT_FALSE(read.givens);
  EXPECT_EQ(read.problem, GetParam().problem);
}

// Messages count from 1. In the column case the second 7 is at index 2 + 62 = 64, which is row 8,
// column 2. In the box case the 3s are at indexes 10 and 20, sharing neither row nor column.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLines,
    ::testing::Values(
        BadLine{"empty", "", "has 0 characters, not 81"},
        BadLine{"short", std::string(80, '.'), "has 80 characters, not 81"},
        BadLine{"long", std::string(82, '.'), "has 82 characters, not 81"},
        BadLine{"a_letter", emptyBut("123456789...x"), "has 'x' as character 13: a cell is '.', '0' or a digit 1 to 9"},
        BadLine{"a_tab", emptyBut("12\t"), "has byte 0x09 as character 3: a cell is '.', '0' or a digit 1 to 9"},
        BadLine{"a_clash_in_a_row", emptyBut("5.......5"),
                "has the 5 at row 1, column 1 clashing with the 5 at row 1, column 9"},
        BadLine{"a_clash_in_a_column", emptyBut(".7" + std::string(62, '.') + "7"),
                "has the 7 at row 1, column 2 clashing with the 7 at row 8, column 2"},
        BadLine{"a_clash_in_a_box",
                emptyBut("........."
                         ".3........."
                         "3"),
                "has the 3 at row 2, column 2 clashing with the 3 at row 3, column 3"}),
    testing_support::ByName{});

}  // namespace
