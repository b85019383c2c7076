#pragma once

#include "platform/GameCatalogue.h"

namespace sudoku {

// `zelquor --sudoku-generate N [--max-clues L] [--strategy simple|efficient|automatic] [--seed S]`:
// N puzzles made as the screen makes them, one a line as 81 characters in
// reading order ('.' for an empty cell); the time taken goes to standard error.
platform::CommandLineTool generateCommand();

}  // namespace sudoku
