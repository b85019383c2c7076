#pragma once

#include "platform/Element.h"

namespace sudoku {

// A cell of the board is named by its box-major index; anything else is no
// cell and gives -1.
int cellIndexOf(platform::Element cellElement);

}  // namespace sudoku
