#pragma once

#include <string>

namespace sudoku {

// A solve time as m:ss, whole seconds; minutes grow past 59.
std::string timeText(double seconds);

}  // namespace sudoku
