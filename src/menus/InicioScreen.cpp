/*
 * Builds the main menu on the shared sheet. Most elements are handed to Botones through its public
 * fields, and its start() later gives them handlers and, where needed, pictures in the player's
 * language. The puzzle shortcuts bypass Botones: each carries its own OpenScreenButton.
 */
#include "menus/MenuScreens.h"

#include "menus/Botones.h"
#include "menus/MenuLayout.h"
#include "menus/OpenScreenButton.h"
#include "platform/Design.h"
#include "shell/Banners.h"
#include "shell/ScreenNames.h"

namespace menus {

namespace {

using platform::Element;
using platform::RectTransform;
using platform::Vec2;
namespace design = platform::design;

using layout::onSheet;

struct PuzzleShortcut {
  const char* element;
  const char* picture;
  std::string_view screen;
  float x;
};

// The x values are centres 230 apart for buttons 210 wide, which leaves gaps of 20 and a row from
// -450 to 450.
constexpr PuzzleShortcut kPuzzles[] = {
    {"botonSliding", "boton_sliding", shell::screens::slidingPuzzle, -345},
    {"botonSudoku", "boton_sudoku", shell::screens::sudoku, -115},
    {"botonTicTacToe", "boton_tictactoe", shell::screens::ticTacToe, 115},
    {"botonWordSearch", "boton_wordsearch", shell::screens::wordSearch, 345},
};

}  // namespace

void inicioScreen(Element root, platform::Engine& engine) {
  platform::Resources& art = engine.resources();
  Element sheet = layout::menuSheet(root, engine);

  // Botones::start() skips buttons that are unset, so the fields have to be filled before it runs.
  auto* menu = root.addBehaviour<Botones>();
  // The default "" is caught by testing its first character and gives an empty picture instead of
  // a lookup without a name.
  const auto button = [&](const char* name, RectTransform place, const char* picture = "") {
    return design::button(sheet, name, place, *picture ? art.picture(picture) : platform::Picture{});
  };

  menu->botonGameServices = button("botonGameServices", onSheet(-440, 95, {150, 150}), "boton_signin");
  menu->botonMarcadores = button("botonMarcadores", onSheet(-440, 95, {150, 150}), "boton_leaderboards");
  menu->botonLogros = button("botonLogros", onSheet(-270, 95, {150, 150}), "boton_achievements");
  menu->botonSettings = button("botonSettings", onSheet(440, 95, {150, 150}), "boton_settings");

  menu->titulo = design::picture(sheet, "titulo", onSheet(0, 345, {900, 320}), {});
  menu->botonEasy = button("botonEasy", onSheet(-240, 625, {450, 190}));
  menu->botonMedium = button("botonMedium", onSheet(240, 625, {450, 190}));
  menu->botonHard = button("botonHard", onSheet(-240, 845, {450, 190}));
  menu->botonVeryHard = button("botonVeryHard", onSheet(240, 845, {450, 190}));
  // As wide as the two columns above: their centres at -240 and 240 with widths of 450 reach from
  // -465 to 465, which is 930.
  menu->botonExtra = button("botonExtra", onSheet(0, 1065, {930, 190}));
  menu->botonRecords = button("botonRecords", onSheet(0, 1270, {930, 160}));

  // Places are fixed, so a shortcut that hides itself leaves its gap in the row.
  for (const PuzzleShortcut& puzzle : kPuzzles) {
    button(puzzle.element, onSheet(puzzle.x, 1465, {210, 150}), puzzle.picture)
        .addBehaviour<OpenScreenButton>(std::string(puzzle.screen));
  }

  root.addBehaviour<shell::Banners>();
}

}  // namespace menus
