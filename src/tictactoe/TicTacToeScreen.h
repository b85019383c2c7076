/*
 * Declares the single function that takes a root element and the engine for the tic-tac-toe
 * screen.
 */
#pragma once

#include "platform/Element.h"

namespace platform {
class Engine;
}

namespace tictactoe {

void ticTacToeScreen(platform::Element root, platform::Engine& engine);

}  // namespace tictactoe
