/*
 * Offers a new ladder or the saved one, with labels in the stored language. start() wires
 * whichever buttons the screen has set and writes their texts; the clicks and the back key are
 * then passed to the GameManager, which does the actual work. Without a GameManager they do
 * nothing.
 */
#include "menus/SelectLevel.h"

#include "platform/Engine.h"
#include "platform/SaturatingMath.h"
#include "shell/CommonTexts.h"
#include "shell/GameManager.h"
#include "shell/Keys.h"
#include "shell/ScreenNames.h"

namespace menus {

namespace {

namespace keys = shell::keys;
using shell::Localized;

constexpr Localized kNewGame{{"Nuevo Juego", "Nouveau Jeu", "Neues Spiel", "Nuovo Gioco", "Novo Jogo", "New Game"}};
constexpr Localized kContinue{{"Continuar el Juego\nNivel: ", "Continuer le Jeu\nNiveau: ", "Weiterspielen\nStufe: ",
                               "Continua il Gioco\nLivello: ", "Continuar o Jogo\nNível: ", "Continue Game\nLevel: "}};

}  // namespace

void SelectLevel::start() {
  // The stored level counts from zero and the label from one, so a stored 0 reads "Level: 1". The
  // saturating addition keeps the largest int from overflowing.
  const int shownLevel = platform::saturatingAdd(prefs().getInt(keys::memoryPuzzleLevel), 1);
  gameManager = engine().tree().findBehaviour<shell::GameManager>();
  const auto language = [this] { return prefs().getString(keys::idioma); };
  // Takes a plain function pointer, so the actions passed in cannot capture anything. The manager
  // is checked when the click comes, not when the handler is made.
  const auto withManager = [this](void (*action)(shell::GameManager&)) {
    return guard([this, action](platform::Element) {
      if (gameManager != nullptr) action(*gameManager);
    });
  };

  if (botonBack) {
    botonBack.onClick(withManager([](shell::GameManager& m) { m.cambiarEscena(shell::screens::inicio); }));
    botonBack.findText().setText(std::string(shell::texts::kBack.in(language())));
  }
  if (botonNew) {
    botonNew.onClick(withManager([](shell::GameManager& m) { m.nivelExtraNew(); }));
    botonNew.findText().setText(std::string(kNewGame.in(language())));
  }
  if (botonContinue) {
    botonContinue.onClick(withManager([](shell::GameManager& m) { m.nivelExtraContinue(); }));
    botonContinue.findText().setText(std::string(kContinue.in(language())) + std::to_string(shownLevel));
  }
}

void SelectLevel::update() {
  if (input().backPressed() && gameManager != nullptr) gameManager->cambiarEscena(shell::screens::inicio);
}

}  // namespace menus
