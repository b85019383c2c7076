#include "sudoku/Registration.h"

#include "shell/ScreenNames.h"
#include "sudoku/SudokuScreen.h"

namespace sudoku {

void registerGame(platform::GameCatalogue& catalogue) {
  catalogue.screens.add(std::string(shell::screens::sudoku), sudokuScreen);
}

}  // namespace sudoku
