/*
 * Enters the sliding puzzle's builder in the catalogue under the name used to load it.
 */
#include "sliding/Registration.h"

#include "shell/ScreenNames.h"
#include "sliding/SlidingPuzzleScreen.h"

namespace sliding {

void registerGame(platform::GameCatalogue& catalogue) {
  catalogue.screens.add(std::string(shell::screens::slidingPuzzle), slidingPuzzleScreen);
}

}  // namespace sliding
