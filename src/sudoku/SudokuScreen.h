/*
 * Declares the builder that fills a root element with the sudoku screen.
 */
#pragma once

#include "platform/Element.h"

namespace platform {
class Engine;
}

namespace sudoku {

void sudokuScreen(platform::Element root, platform::Engine& engine);

}  // namespace sudoku
