/*
 * Holds the labels of the player's profile views in six languages. profileTexts wraps each one in
 * a wording that picks its text by language code when asked, so nothing here depends on the
 * current language.
 */
#include "shell/ProfileTexts.h"

#include "shell/Language.h"

namespace shell {

namespace {

// Every text in the order es, fr, de, it, pt, en.
constexpr Localized kLeaderboards{{"Clasificaciones", "Classements", "Bestenlisten", "Classifiche", "Classificações",
                                   "Leaderboards"}};
constexpr Localized kAchievements{{"Logros", "Succès", "Erfolge", "Obiettivi", "Conquistas", "Achievements"}};
constexpr Localized kTime{{"Tiempo", "Temps", "Zeit", "Tempo", "Tempo", "Time"}};
constexpr Localized kScore{{"Puntos", "Points", "Punkte", "Punti", "Pontos", "Score"}};
constexpr Localized kDate{{"Fecha", "Date", "Datum", "Data", "Data", "Date"}};
// The line break is part of the text and parts the statement from the advice in all six languages.
constexpr Localized kNoResults{{"Aún no hay resultados.\nGana una partida para aparecer aquí.",
                                "Pas encore de résultats.\nGagne une partie pour apparaître ici.",
                                "Noch keine Ergebnisse.\nGewinne ein Spiel, um hier zu erscheinen.",
                                "Ancora nessun risultato.\nVinci una partita per comparire qui.",
                                "Ainda sem resultados.\nVença uma partida para aparecer aqui.",
                                "No results yet.\nWin a game to appear here."}};
// Both placeholders leave here unfilled. Every translation must keep {earned} and {total} spelled
// this way, though their order in the sentence may differ.
constexpr Localized kProgress{{"{earned} de {total} logrados", "{earned} sur {total} obtenus",
                               "{earned} von {total} erreicht", "{earned} su {total} ottenuti",
                               "{earned} de {total} obtidas", "{earned} of {total} earned"}};
constexpr Localized kEarned{{"✓ Logrado", "✓ Obtenu", "✓ Erreicht", "✓ Ottenuto", "✓ Obtida", "✓ Earned"}};
constexpr Localized kLocked{{"Bloqueado", "Verrouillé", "Gesperrt", "Bloccato", "Bloqueada", "Locked"}};

}  // namespace

platform::ProfileTexts profileTexts() {
  // Filled by position: the order must follow the members of ProfileTexts, or a label would land
  // on another one's place.
  return {wording(kLeaderboards), wording(kAchievements), wording(kTime),   wording(kScore), wording(kDate),
          wording(kNoResults),    wording(kProgress),     wording(kEarned), wording(kLocked)};
}

}  // namespace shell
