/*
 * Fills the records screen once, when it starts, from what the memory game stored; later changes
 * to the store do not appear until it starts again. The stored language picks the captions and
 * pictures. Best times are shown as the text saved with the win, while the ladder's line is put
 * together here from its level and score. Afterwards update only watches the back key, which leads
 * to the main menu just as the back button does.
 */
#include "menus/Records.h"

#include <array>
#include <string>

#include "platform/Engine.h"
#include "platform/TextBounds.h"
#include "shell/CommonTexts.h"
#include "shell/GameManager.h"
#include "shell/Keys.h"
#include "shell/ScreenNames.h"

namespace menus {

namespace {

namespace keys = shell::keys;
using platform::Element;
using shell::Localized;

// The trailing space belongs to the caption, because the number is appended directly to it.
constexpr Localized kLevelCaption{{"Nivel: ", "Niveau: ", "Stufe: ", "Livello: ", "Nível: ", "Level: "}};
constexpr Localized kScoreCaption{
    {"\nPuntos: ", "\nPoints: ", "\nPunktestand: ", "\nPunteggio: ", "\nPontuação: ", "\nScore: "}};

struct Caption {
  Element Records::*image;
  std::string_view prefix;
};
// Pairs each picture element with the start of its picture's name; the language is joined to it in
// start, so one loop can set them all.
constexpr std::array<Caption, 6> kCaptions{{{&Records::tituloScores, "tituloscores_"},
                                            {&Records::imagenEasy, "scoreseasy_"},
                                            {&Records::imagenMedium, "scoresmedium_"},
                                            {&Records::imagenHard, "scoreshard_"},
                                            {&Records::imagenVeryHard, "scoresveryhard_"},
                                            {&Records::imagenExtra, "scoresextra_"}}};

// In order of difficulty, because the position gives the storage key: index 0 shows difficulty 1
// and index 3 difficulty 4. Reordering the entries would put times under the wrong heading.
constexpr std::array<Element Records::*, 4> kBestTimes{&Records::TimeEasy, &Records::TimeMedium, &Records::TimeHard,
                                                       &Records::TimeVeryHard};

}  // namespace

void Records::start() {
  gameManager = engine().tree().findBehaviour<shell::GameManager>();
  if (botonBack) {
    botonBack.onClick(guard([this](Element) {
      if (gameManager != nullptr) gameManager->cambiarEscena(shell::screens::inicio);
    }));
    const std::string language = prefs().getString(keys::idioma);
    botonBack.findText().setText(std::string(shell::texts::kBack.in(language)));
    txtRecord2 = kLevelCaption.in(language);
    txtRecord1 = kScoreCaption.in(language);
  }

  const std::string pictures = shell::pictureLanguage(prefs().getString(keys::idioma), log());
  for (const Caption& caption : kCaptions) {
    (this->*caption.image).setPicture(picture(shell::localizedPicture(caption.prefix, pictures)));
  }

  for (std::size_t i = 0; i < kBestTimes.size(); ++i) {
    const std::string key = keys::txttime(static_cast<int>(i) + 1);
    // A difficulty that has no stored time text shows a dash.
    const std::string time = prefs().findString(key).value_or("-");
    // The element shows the start of a damaged one; the store keeps it whole.
    if (time.size() > platform::kLongestText) {
      log().error("Stored \"" + key + "\" holds a text of " + std::to_string(time.size()) + " bytes; showing its first " +
                  std::to_string(platform::kLongestText));
    }
    (this->*kBestTimes[i]).setText(time);
  }

  // Only the score tells whether a ladder record exists.
  if (!prefs().findInt(keys::scorearcade)) {
    TimeExtra.setText("-");
    return;
  }
  // The level caption comes first and the score caption brings its own line break: in English,
  // level 4 with 85 points reads "Level: 4" with "Score: 85" beneath it.
  TimeExtra.setText(txtRecord2 + std::to_string(prefs().getInt(keys::levelarcade)) + txtRecord1 +
                    std::to_string(prefs().getInt(keys::scorearcade)));
}

void Records::update() {
  if (input().backPressed() && gameManager != nullptr) gameManager->cambiarEscena(shell::screens::inicio);
}

}  // namespace menus
