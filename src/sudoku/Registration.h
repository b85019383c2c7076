#pragma once

#include "platform/GameCatalogue.h"

namespace sudoku {

// The sudoku screen.
void registerGame(platform::GameCatalogue& catalogue);

}  // namespace sudoku
