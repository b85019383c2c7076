/*
 * Adds the tic-tac-toe screen builder to the catalogue under its shared screen name.
 */
#include "tictactoe/Registration.h"

#include "shell/ScreenNames.h"
#include "tictactoe/TicTacToeScreen.h"

namespace tictactoe {

void registerGame(platform::GameCatalogue& catalogue) {
  catalogue.screens.add(std::string(shell::screens::ticTacToe), ticTacToeScreen);
}

}  // namespace tictactoe
