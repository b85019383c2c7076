#pragma once

#include <iosfwd>

#include "platform/GameCatalogue.h"

namespace sudoku {

// `zelquor --sudoku-rate`: reads puzzles from standard input, one a line as
// 81 characters in reading order ('.' or '0' for an empty cell; blank lines
// and lines from '#' are skipped), and prints for each
// "<difficulty>\t<solutions>\t<technique,...>". A line that is no puzzle
// prints "invalid\t0\t", so that the lines stay aligned, and an error naming
// its line; the status is then 1. The time taken goes to standard error.
platform::CommandLineTool rateCommand();

// The same over any streams.
int ratePuzzles(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace sudoku
