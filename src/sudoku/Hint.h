#pragma once

#include <string>
#include <string_view>

#include "sudoku/HintSearch.h"

namespace sudoku {

// The hint in one short line, in the language of that code ("es", "fr",
// "de", "it", "pt"; English for any other), such as "Only 7 fits in this
// cell" or "This 5 does not belong here".
std::string hintLine(const Hint& hint, std::string_view language);

}  // namespace sudoku
