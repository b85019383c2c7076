/*
 * Runs the rating command on text held in memory and checks its exit status, its results and its
 * messages separately. A result line has the difficulty, the solution count and the techniques,
 * split by tabs; problems and the closing summary go to the error stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sudoku/RateCommand.h"

namespace {

// The encyclopaedia's example, which singles solve, and a puzzle that
// needs a pointing pair.
constexpr const char* kEasy = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr const char* kPointing = "7.....6....8..2...6....9.2..4.9....3.....89..1......5..7..9...1...1.......9.4.8.7";

struct Rated {
  int status;
  std::string out;
  std::string err;
};

Rated rate(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = sudoku::ratePuzzles(in, out, err);
  return {status, out.str(), err.str()};
}

TEST(RateCommand, PrintsOneLinePerPuzzleAndSkipsCommentsAndBlankLines) {
  // Covers a line of mere spaces and tabs, and a puzzle with blanks around it and a carriage
  // return at its end.
  const Rated run = rate("# two puzzles\n\n" + std::string(kEasy) + "\n  \t\n  " + kPointing + " \r\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "easy\t1\tnaked-single\nmedium\t1\tnaked-single,hidden-single,pointing\n");
  EXPECT_NE(run.err.find("rated 2 puzzles in "), std::string::npos) << run.err;
}

TEST(RateCommand, KeepsItsLinesInStepWithTheInputAcrossBadLines) {
  std::string clash(kEasy);
  // The line already starts with a 5, so this puts a second one in row 1.
  clash[2] = '5';
  const Rated run = rate(std::string(kEasy) + "\nnot a puzzle\n# comment\n" + clash + "\n" + kPointing);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "easy\t1\tnaked-single\ninvalid\t0\t\ninvalid\t0\t\nmedium\t1\tnaked-single,hidden-single,pointing\n");
  EXPECT_NE(run.err.find("line 2 is no puzzle: it has 12 characters, not 81\n"), std::string::npos) << run.err;
  EXPECT_NE(
      run.err.find("line 4 is no puzzle: it has the 5 at row 1, column 1 clashing with the 5 at row 1, column 3\n"),
      std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("rated 2 puzzles"), std::string::npos) << run.err;
}

TEST(RateCommand, SaysHowManySolutionsAPuzzleHas) {
  // An empty grid has many solutions, but the count is reported as 2. Both spellings of empty must
  // give the same result, and neither is an error.
  const Rated run = rate(std::string(81, '.') + "\n" + std::string(81, '0'));
  EXPECT_EQ(run.status, 0);
  const std::string first = run.out.substr(0, run.out.find('\n'));
  EXPECT_EQ(first.substr(0, 10), "extreme\t2\t") << first;
  EXPECT_EQ(first.substr(first.size() - 6), ",guess") << first;
  EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), first + "\n");
}

TEST(RateCommand, TakesNoArguments) {
  std::ostringstream out, err;
  EXPECT_EQ(sudoku::rateCommand().run({"10"}, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("usage: zelquor --sudoku-rate"), std::string::npos);
}

}  // namespace
