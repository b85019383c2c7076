/*
 * Enters the sudoku screen in the catalogue under the shell's name for it, along with the tools
 * that generate and rate puzzles.
 */
#include "sudoku/Registration.h"

#include "shell/ScreenNames.h"
#include "sudoku/GenerateCommand.h"
#include "sudoku/RateCommand.h"
#include "sudoku/SudokuScreen.h"

namespace sudoku {

void registerGame(platform::GameCatalogue& catalogue) {
  catalogue.screens.add(std::string(shell::screens::sudoku), sudokuScreen);
  catalogue.tools.push_back(generateCommand());
  catalogue.tools.push_back(rateCommand());
}

}  // namespace sudoku
