/*
 * Wires the main menu when it starts and answers its taps. A table ties each button to its picture
 * and action, and start() walks it once; the actions go to the GameManager found in the tree or
 * back to this class for game services. The sign-in state decides which game-services buttons
 * show, first in start() and later in LoginResultButton().
 */
#include "menus/Botones.h"

#include <array>

#include "platform/Engine.h"
#include "shell/GameManager.h"
#include "shell/Keys.h"
#include "shell/Language.h"
#include "shell/ScreenNames.h"

namespace menus {

namespace {

using shell::GameManager;
namespace keys = shell::keys;

// The field is a pointer to member, so the table exists without any menu and is applied to one
// through this->*. The actions are lambdas without captures, stored as plain function pointers, so
// all they work on arrives as parameters.
struct MenuButton {
  platform::Element Botones::*field;
  std::string_view picturePrefix;  // empty: the design's picture stays
  void (*action)(Botones& menu, GameManager& manager, int storedLevel);
};

// In the order the buttons are wired; the first six show localised pictures.
constexpr std::array<MenuButton, 10> kButtons{{
    {&Botones::botonEasy, "botoneasy_", [](Botones&, GameManager& m, int) { m.nivelEasy(); }},
    {&Botones::botonMedium, "botonmedium_", [](Botones&, GameManager& m, int) { m.nivelMedium(); }},
    {&Botones::botonHard, "botonhard_", [](Botones&, GameManager& m, int) { m.nivelHard(); }},
    {&Botones::botonVeryHard, "botonveryhard_", [](Botones&, GameManager& m, int) { m.nivelVeryhard(); }},
    // A saved ladder (level 1 or more) offers the choice to continue it.
    {&Botones::botonExtra, "botonextra_",
     [](Botones&, GameManager& m, int level) { level >= 1 ? m.selectLevel() : m.nivelExtraNew(); }},
    {&Botones::botonRecords, "botonscores_", [](Botones&, GameManager& m, int) { m.cambiarEscena(shell::screens::records); }},
    {&Botones::botonSettings, "", [](Botones&, GameManager& m, int) { m.cambiarEscena(shell::screens::settings); }},
    {&Botones::botonGameServices, "", [](Botones& b, GameManager&, int) { b.LoginGameServices(); }},
    {&Botones::botonMarcadores, "", [](Botones& b, GameManager&, int) { b.MostrarMarcadores(); }},
    {&Botones::botonLogros, "", [](Botones& b, GameManager&, int) { b.MostrarLogros(); }},
}};

}  // namespace

void Botones::start() {
  // Read once and copied into the handlers: botonExtra decides by the level stored when the menu
  // started, not at the tap.
  const int storedLevel = prefs().getInt(keys::memoryPuzzleLevel);
  gameManager = engine().tree().findBehaviour<GameManager>();
  if (gameManager == nullptr) log().error("The main menu found no GameManager; its buttons will do nothing");

  const std::string pictures = shell::pictureLanguage(prefs().getString(keys::idioma), log());
  for (const MenuButton& entry : kButtons) {
    const platform::Element button = this->*entry.field;
    // An element the design left unset is passed over, with neither handler nor picture.
    if (!button) continue;
    // Holding entry by reference is sound because it names an element of the static table, not a
    // loop copy. The null test covers the whole table, so without a GameManager even the
    // game-services buttons, whose actions ignore it, stay idle.
    button.onClick(guard([this, &entry, storedLevel](platform::Element) {
      if (gameManager != nullptr) entry.action(*this, *gameManager, storedLevel);
    }));
    if (entry.picturePrefix.empty()) continue;
    button.setPicture(picture(shell::localizedPicture(entry.picturePrefix, pictures)));
  }

  // The sign-in and leaderboards buttons are laid out at the same spot, so one of them has to be
  // hidden from the start.
  if (engine().gameServices().signedIn()) {
    botonGameServices.setActive(false);
  } else {
    botonMarcadores.setActive(false);
    botonLogros.setActive(false);
  }
  titulo.setPicture(picture(shell::localizedPicture("titulo_", pictures)));
}

void Botones::update() {
  if (input().backPressed()) screens().quit();
}

void Botones::LoginGameServices() {
  engine().gameServices().signIn(guard([this](bool success) { LoginResultButton(success); }));
}

// A failed sign-in is stored as off but leaves the buttons alone, so the player can tap sign-in
// again.
void Botones::LoginResultButton(bool success) {
  prefs().setString(keys::gameservices, success ? keys::on : keys::off);
  if (success) {
    botonGameServices.setActive(false);
    botonMarcadores.setActive(true);
    botonLogros.setActive(true);
  }
  log().info("Login success: " + platform::formatBool(success));
}

void Botones::MostrarMarcadores() { engine().gameServices().showLeaderboards(); }

void Botones::MostrarLogros() { engine().gameServices().showAchievements(); }

}  // namespace menus
