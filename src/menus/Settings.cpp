/*
 * Dresses the settings screen from the stored preferences and turns its clicks into GameManager
 * calls. start() does nearly all the work once: it looks up the manager, hooks up each button it
 * was given, and picks texts and pictures by the stored language and switches. Nothing here writes
 * a preference; a click only calls the manager. update() just watches for the back key.
 */
#include "menus/Settings.h"

#include <array>
#include <utility>

#include "platform/Engine.h"
#include "shell/CommonTexts.h"
#include "shell/GameManager.h"
#include "shell/Keys.h"
#include "shell/Language.h"
#include "shell/ScreenNames.h"

namespace menus {

namespace {

namespace keys = shell::keys;
using platform::Element;
using shell::Localized;

// The six texts stand in the order Spanish, French, German, Italian, Portuguese, English, and
// carry no codes, so a text added or moved here must keep that order in all four tables.
constexpr Localized kSoundOn{{"Sonidos: Sí", "Sons: Oui", "Geräusche: Ja", "Suoni: Sì", "Sons: Sim", "Sounds: Yes"}};
constexpr Localized kSoundOff{{"Sonidos: No", "Sons: Non", "Geräusche: Nein", "Suoni: No", "Sons: Não", "Sounds: No"}};
constexpr Localized kAnimationsOn{{"Animaciones: Sí", "Animations: Oui", "Animationen: Ja", "Animazioni: Sì",
                                   "Animações: Sim", "Animations: Yes"}};
constexpr Localized kAnimationsOff{{"Animaciones: No", "Animations: Non", "Animationen: Nein", "Animazioni: No",
                                    "Animações: Não", "Animations: No"}};

// Besides the game's languages, three codes that no button stores.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kPrivacyLabels{{
    {"ko", "데이터 프라이버시"},
    {"es", "Privacidad de datos"},
    {"it", "Privacy dei dati"},
    {"fr", "Confidentialité des données"},
    {"de", "Daten Privatsphäre"},
    {"pt", "Dados privados"},
    {"cn", "数据隐私"},
    {"ja", "データのプライバシー"},
}};

// Ties a button to its language code. The member pointer lets a constant table name fields of a
// Settings that does not exist yet; start() applies it with this->*.
struct LanguageButton {
  Element Settings::*button;
  std::string_view code;
};
constexpr std::array<LanguageButton, 6> kLanguageButtons{{{&Settings::botonEN, "en"},
                                                          {&Settings::botonES, "es"},
                                                          {&Settings::botonFR, "fr"},
                                                          {&Settings::botonDE, "de"},
                                                          {&Settings::botonIT, "it"},
                                                          {&Settings::botonPT, "pt"}}};

}  // namespace

// Compares whole codes, so "en" and a longer tag such as "pt-BR" both fall through to the English
// label. The view points at a literal and stays valid.
std::string_view privacyButtonLabel(std::string_view code) {
  for (const auto& [known, label] : kPrivacyLabels) {
    if (known == code) return label;
  }
  return "Data Privacy";
}

void Settings::start() {
  gameManager = engine().tree().findBehaviour<shell::GameManager>();
  const auto language = [this] { return prefs().getString(keys::idioma); };
  // The action is guarded because it reaches gameManager through this, and it reads the field at
  // click time. Without a manager the buttons still get their labels, but clicks do nothing.
  const auto onClick = [this](Element button, auto action) {
    button.onClick(guard([this, action](Element) {
      if (gameManager != nullptr) action(*gameManager);
    }));
  };

  if (botonBack) {
    onClick(botonBack, [](shell::GameManager& m) { m.cambiarEscena(shell::screens::inicio); });
    botonBack.findText().setText(std::string(shell::texts::kBack.in(language())));
  }
  if (botonSound) {
    onClick(botonSound, [](shell::GameManager& m) { m.cambiarSonido(); });
    // Any stored value but keys::on, an empty one included, gives the "No" label.
    const std::string sound = prefs().getString(keys::sonido);
    botonSound.setPicture(picture("botonsonido_" + keys::switchState(sound)));
    botonSound.findText().setText(std::string((sound == keys::on ? kSoundOn : kSoundOff).in(language())));
  }
  if (botonPrivacy) {
    onClick(botonPrivacy, [](shell::GameManager& m) { m.cambiarEscena(shell::screens::privacy); });
    botonPrivacy.findText().setText(std::string(privacyButtonLabel(language())));
  }
  if (botonAnimaciones) {
    onClick(botonAnimaciones, [](shell::GameManager& m) { m.cambiarAnimaciones(); });
    const bool on = prefs().getString(keys::animaciones) == keys::on;
    botonAnimaciones.findText().setText(std::string((on ? kAnimationsOn : kAnimationsOff).in(language())));
  }
  // The button of the language the texts show in: English for a code the game has no texts for.
  const shell::Language shown = shell::languageOf(language());
  for (const LanguageButton& entry : kLanguageButtons) {
    const Element button = this->*entry.button;
    if (!button) continue;
    const std::string_view code = entry.code;
    // Hooked up before the test below, so the chosen language's button clicks too. The captured
    // view points into the constant table and outlives the loop.
    onClick(button, [code](shell::GameManager& m) { m.cambiarIdioma(code); });
    if (shell::languageOf(code) != shown) continue;
    button.setPicture(chosenPicture);
    button.findText().setTextColor(chosenInk);
    // The mark is still hidden here; findChild finds it all the same, since it skips only elements
    // being destroyed.
    button.findChild(kChosenMark).setActive(true);
  }
  tituloSettings.setPicture(picture(shell::localizedPicture("titulosettings_", shell::pictureLanguage(language(), log()))));
}

void Settings::update() {
  if (input().backPressed() && gameManager != nullptr) gameManager->cambiarEscena(shell::screens::inicio);
}

}  // namespace menus
