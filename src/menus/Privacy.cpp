/*
 * Puts the privacy question into the stored language, wires its buttons and carries out the
 * answer. Both answers pass through setPrivacyConsent(), which informs the advertising, stores the
 * answer and then leaves for the screen that start() chose.
 */
#include "menus/Privacy.h"

#include "menus/DeploymentSettings.h"
#include "menus/PrivacyTexts.h"
#include "platform/Engine.h"
#include "shell/GameManager.h"
#include "shell/Keys.h"
#include "shell/ScreenNames.h"

namespace menus {

namespace keys = shell::keys;
using platform::Element;

void Privacy::start() {
  gameManager = engine().tree().findBehaviour<shell::GameManager>();
  const privacy_texts::TextSet& texts = privacy_texts::textsFor(prefs().getString(keys::idioma));
  titulo.setText(std::string(texts.titulo));
  textoPrivacy1.setText(std::string(texts.textoPrivacy1));
  textoPrivacy2.setText(std::string(texts.textoPrivacy2));
  textoPrivacy3.setText(std::string(texts.textoPrivacy3));
  botonPrivacy.findText().setText(std::string(texts.privacyLabel));
  botonAceptar.findText().setText(std::string(texts.acceptLabel));
  botonRechazar.findText().setText(std::string(texts.declineLabel));

  botonAceptar.onClick(guard([this](Element) { setPrivacyConsent("yes"); }));
  botonRechazar.onClick(guard([this](Element) { setPrivacyConsent("no"); }));
  // The pages need nothing of this screen.
  platform::Engine& game = engine();
  botonTerms.onClick([&game](Element) { game.device().openUrl(deployment::kTermsUrl); });
  botonPrivacy.onClick([&game](Element) { game.device().openUrl(deployment::kPrivacyPolicyUrl); });

  // Chosen before an answer is stored: setPrivacyConsent() writes this same key, so a later look
  // would find it even on the first visit. Only its presence counts, so an earlier "no" leads to
  // the settings too.
  escena = std::string(prefs().findString(keys::privacyconsent) ? shell::screens::settings : shell::screens::inicio);
}

void Privacy::setPrivacyConsent(std::string_view consent) {
  // Anything other than exactly "yes" counts as a refusal and is stored as "no".
  const bool accepted = consent == "yes";
  // The advertising network follows the answer from now on.
  engine().ads().setPersonalizedAds(accepted);
  prefs().setString(keys::privacyconsent, accepted ? "yes" : "no");
  if (gameManager != nullptr) gameManager->cambiarEscena(escena);
}

}  // namespace menus
