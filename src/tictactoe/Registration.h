#pragma once

#include "platform/GameCatalogue.h"

namespace tictactoe {

// The tic-tac-toe screen.
void registerGame(platform::GameCatalogue& catalogue);

}  // namespace tictactoe
