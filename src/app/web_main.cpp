#include <iostream>
#include <string>

#include "app/WebGame.h"
#include "platform/web/WebFrontEnd.h"
#include "shell/ScreenNames.h"

int main() {
  app::WebGame game(std::cerr);
  game.engine().screens().load(shell::screens::startup);
  platform::web::WebFrontEnd page(game.engine(), std::string(shell::screens::inicio));
  page.run();
}
