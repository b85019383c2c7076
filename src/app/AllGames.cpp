/*
 * Builds one platform::GameCatalogue: the shell, the menus and the declared games add their parts
 * in that order, then the shell supplies the house adverts, the texts and the shown language.
 */
#include "app/AllGames.h"

#include "menus/MenuScreens.h"
#include "shell/HouseAdverts.h"
#include "shell/Language.h"
#include "shell/ProfileTexts.h"
#include "shell/StartupScreen.h"

namespace app {

platform::GameCatalogue allGames() {
  platform::GameCatalogue catalogue;
  shell::registerScreens(catalogue.screens);
  menus::registerScreens(catalogue.screens);
  registerDeclaredGames(catalogue);
  catalogue.houseAdverts = shell::houseAdverts();
  catalogue.advertTexts = shell::advertTexts();
  catalogue.profileTexts = shell::profileTexts();
  catalogue.shownLanguage = shell::storedLanguage;
  return catalogue;
}

}  // namespace app
