#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/WebGame.h"
#include "platform/web/WebFrontEnd.h"
#include "shell/ScreenNames.h"

// The page passes what its address asks for (?seed=N&language=xx) as
// options; anything else keeps the game's own choices.
int main(int argc, char** argv) {
  const app::ParsedCommandLine parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) std::cerr << "E zelquor: " << parsed.error << "; playing without the page's options\n";
  app::WebGame game(std::cerr, parsed.options.value_or(app::Options{}));
  game.engine().screens().load(shell::screens::startup);
  platform::web::WebFrontEnd page(game.engine(), std::string(shell::screens::inicio));
  page.run();
}
