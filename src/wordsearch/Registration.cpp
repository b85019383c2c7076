/*
 * Adds the word-search screen builder to the game catalogue under the shell's name for it.
 */
#include "wordsearch/Registration.h"

#include "shell/ScreenNames.h"
#include "wordsearch/WordSearchScreen.h"

namespace wordsearch {

void registerGame(platform::GameCatalogue& catalogue) {
  catalogue.screens.add(std::string(shell::screens::wordSearch), wordSearchScreen);
}

}  // namespace wordsearch
