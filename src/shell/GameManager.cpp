/*
 * Prepares the run and answers the menus' calls. start() settles ad consent, sign-in and the
 * missing preferences before it loads the main menu, so that screen finds language, sound and
 * animations already stored. Later calls reach other screens through the preferences: where a
 * method has a value to pass on, it stores it first and loads or reloads afterwards, so the new
 * screen can read it as it starts.
 */
#include "shell/GameManager.h"

#include "platform/Engine.h"
#include "shell/Keys.h"
#include "shell/Language.h"
#include "shell/ScreenNames.h"

namespace shell {

void GameManager::start() {
  platform::ElementTree& tree = engine().tree();
  // Must come before the load at the end of start(), or this object would go with its screen.
  tree.keepAcrossLoads(tree.find("GameManager"));

  // Ads are personalised only for a player who said yes.
  platform::AdService& ads = engine().ads();
  // Any stored text but exactly "yes" leaves personalised ads off, and the choice is made before
  // the service is initialised.
  ads.setPersonalizedAds(prefs().getString(keys::privacyconsent) == "yes");
  ads.initialize();

  // A failed sign-in turns the automatic one off until a sign-in succeeds.
  if (prefs().findString(keys::gameservices).value_or(std::string(keys::on)) == keys::on) {
    // LoginResult stores the outcome under the same key that the condition reads at the next
    // start.
    engine().gameServices().signIn(guard([this](bool success) { LoginResult(success); }));
  }

  // Asked before the default is written, since afterwards the key is present and a first start
  // could not be told apart.
  const bool firstLanguage = !prefs().findString(keys::idioma);
  if (firstLanguage) prefs().setString(keys::idioma, languageForDevice(engine().device().language()));
  log().info((firstLanguage ? "Nuevo Idioma: " : "Idioma: ") + prefs().getString(keys::idioma));

  const bool firstSound = fillDefault(keys::sonido, keys::on);
  log().info((firstSound ? "Nuevo Sonido: " : "Sonido: ") + prefs().getString(keys::sonido));

  fillDefault(keys::animaciones, keys::off);
  log().info("Animaciones: " + prefs().getString(keys::animaciones));

  screens().load(screens::inicio);
}

bool GameManager::fillDefault(std::string_view key, std::string_view value) {
  if (prefs().findString(key)) return false;
  prefs().setString(key, value);
  return true;
}

void GameManager::playFixedDifficulty(int nivel) {
  prefs().setInt(keys::nivel, nivel);
  screens().load(screens::memoryGame);
}

void GameManager::selectLevel() { screens().load(screens::selectLevel); }

void GameManager::nivelExtraNew() {
  // A new game puts level and score back to 0 together; nivelExtraContinue() opens the same screen
  // and leaves both as stored.
  prefs().setAll({{std::string(keys::memoryPuzzleLevel), 0}, {std::string(keys::memoryPuzzleScore), 0}});
  screens().load(screens::memoryGameLevels);
}

void GameManager::nivelExtraContinue() { screens().load(screens::memoryGameLevels); }

void GameManager::cambiarEscena(std::string_view nombreEscena) { screens().load(nombreEscena); }

void GameManager::cambiarIdioma(std::string_view idioma) {
  prefs().setString(keys::idioma, idioma);
  screens().reload();
}

std::string GameManager::toggle(std::string_view key) {
  const std::string_view next = prefs().getString(key) == keys::on ? keys::off : keys::on;
  prefs().setString(key, next);
  return prefs().getString(key);
}

void GameManager::cambiarSonido() {
  log().info("Nuevo Sonido: " + toggle(keys::sonido));
  screens().reload();
}

void GameManager::cambiarAnimaciones() {
  log().info("Animaciones: " + toggle(keys::animaciones));
  screens().reload();
}

void GameManager::LoginResult(bool success) {
  prefs().setString(keys::gameservices, success ? keys::on : keys::off);
  log().info("Login success: " + platform::formatBool(success));
}

}  // namespace shell
