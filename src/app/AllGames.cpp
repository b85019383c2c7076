/*
 * Builds the catalogue by handing it or its screens to the shell, the menus and the declared games
 * in turn, then copies in the house adverts.
 */
#include "app/AllGames.h"

#include "menus/MenuScreens.h"
#include "shell/HouseAdverts.h"
#include "shell/StartupScreen.h"

namespace app {

platform::GameCatalogue allGames() {
  platform::GameCatalogue catalogue;
  shell::registerScreens(catalogue.screens);
  menus::registerScreens(catalogue.screens);
  registerDeclaredGames(catalogue);
  catalogue.houseAdverts.assign(shell::kHouseAdverts.begin(), shell::kHouseAdverts.end());
  return catalogue;
}

}  // namespace app
