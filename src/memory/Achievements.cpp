/*
 * Builds the list of achievements, each with an id, a name and a description in six languages, and
 * a test that says whether it has been earned. The tests keep no progress of their own: they work
 * it out from the player's records each time they are asked, and one also reads a stored
 * preference. Four ask whether a fixed leaderboard has a result, the others compare a best or a
 * count with a limit. Those limits are also written out in the descriptions, so text and test must
 * change together.
 */
#include "memory/Achievements.h"

#include <algorithm>

#include "memory/Results.h"
#include "shell/Keys.h"
#include "shell/Language.h"

namespace memory {

namespace {

using platform::PlayerRecords;
using platform::Prefs;
using shell::Localized;

// Asks whether a best exists, not how large it is, so a best of 0 counts as a win too.
bool won(const PlayerRecords& records, std::string_view leaderboard) { return records.bestOf(leaderboard).has_value(); }

// The profile's names and descriptions, in the order es, fr, de, it, pt, en.
constexpr Localized kFirstPairs{{"Primeras parejas", "Premières paires", "Erste Paare", "Prime coppie",
                                 "Primeiros pares", "First Pairs"}};
// The description that goes with kFirstPairs. A wording's place in the list is what tells its
// language, so a new text must keep the order given above.
constexpr Localized kWinEasy{{"Gana una partida fácil", "Gagne une partie facile", "Gewinne ein leichtes Spiel",
                              "Vinci una partita facile", "Vença uma partida fácil", "Win an easy game"}};
constexpr Localized kSharpMemory{{"Memoria aguda", "Mémoire vive", "Scharfes Gedächtnis", "Memoria di ferro",
                                  "Memória afiada", "Sharp Memory"}};
constexpr Localized kWinMedium{{"Gana una partida media", "Gagne une partie moyenne", "Gewinne ein mittleres Spiel",
                                "Vinci una partita media", "Vença uma partida média", "Win a medium game"}};
// Italian and Portuguese happen to share their words here, but each still needs its own entry, or
// the English name would move into the wrong place.
constexpr Localized kToughNut{{"Hueso duro", "Dur à cuire", "Harte Nuss", "Osso duro", "Osso duro", "Tough Nut"}};
constexpr Localized kWinHard{{"Gana una partida difícil", "Gagne une partie difficile", "Gewinne ein schweres Spiel",
                              "Vinci una partita difficile", "Vença uma partida difícil", "Win a hard game"}};
constexpr Localized kGrandMaster{{"Gran maestro", "Grand maître", "Großmeister", "Gran maestro", "Grão-mestre",
                                  "Grand Master"}};
constexpr Localized kWinVeryHard{{"Gana una partida muy difícil", "Gagne une partie très difficile",
                                  "Gewinne ein sehr schweres Spiel", "Vinci una partita molto difficile",
                                  "Vença uma partida muito difícil", "Win a very hard game"}};
constexpr Localized kSpeedRunner{{"Velocista", "Éclair", "Blitzschnell", "Fulmine", "Velocista", "Speed Runner"}};
// The 30 seconds are the 30000 in the test of ach_speedrunner, which counts in milliseconds. The
// comparison is strict, as the text says "under": a best of 29999 earns it and 30000 does not.
// With no result yet, the value assumed is 30000 itself, which fails.
constexpr Localized kWinEasyQuickly{{"Gana una partida fácil en menos de 30 segundos",
                                     "Gagne une partie facile en moins de 30 secondes",
                                     "Gewinne ein leichtes Spiel in unter 30 Sekunden",
                                     "Vinci una partita facile in meno di 30 secondi",
                                     "Vença uma partida fácil em menos de 30 segundos",
                                     "Win an easy game in under 30 seconds"}};
constexpr Localized kLadderClimber{{"Escalador", "Grimpeur", "Kletterer", "Scalatore", "Escalador",
                                    "Ladder Climber"}};
// The test counts the results on the ladder's leaderboard, so the fifth one recorded there earns
// this.
constexpr Localized kWinFiveLevels{{"Gana 5 niveles del modo extra", "Gagne 5 niveaux du mode extra",
                                    "Gewinne 5 Stufen im Extra-Modus", "Vinci 5 livelli della modalità extra",
                                    "Vença 5 níveis do modo extra", "Win 5 levels of the extra ladder"}};
constexpr Localized kHighScorer{{"Gran puntuación", "As du score", "Punktejäger", "Asso del punteggio",
                                 "Craque dos pontos", "High Scorer"}};
// Here a higher best is better, unlike the time above, and exactly 500 is enough.
constexpr Localized kScore500{{"Consigue 500 puntos en el modo extra", "Marque 500 points en mode extra",
                               "Erziele 500 Punkte im Extra-Modus", "Fai 500 punti nella modalità extra",
                               "Faça 500 pontos no modo extra", "Score 500 points on the extra ladder"}};
constexpr Localized kDedicated{{"Constante", "Assidu", "Ausdauernd", "Costante", "Dedicado", "Dedicated"}};
// The count behind this is the total of all results, not that of one leaderboard.
constexpr Localized kWin25Games{{"Gana 25 partidas", "Gagne 25 parties", "Gewinne 25 Spiele", "Vinci 25 partite",
                                 "Vença 25 partidas", "Win 25 games"}};

}  // namespace

std::vector<platform::AchievementInfo> achievements() {
  // Boards 1 to 4 run from easy to very hard. The tests below capture these names as views, which
  // copy no characters, so the text that fixedLeaderboard returns must outlive the list.
  const std::string_view easy = fixedLeaderboard(1);
  const std::string_view medium = fixedLeaderboard(2);
  const std::string_view hard = fixedLeaderboard(3);
  const std::string_view veryHard = fixedLeaderboard(4);
  using shell::wording;
  // The id is separate from the name shown: ach_hardnut carries kToughNut. Rewording a name
  // therefore leaves its id alone.
  return {
      {"ach_firstpairs", wording(kFirstPairs), wording(kWinEasy),
       [easy](const PlayerRecords& r, Prefs&) { return won(r, easy); }},
      {"ach_sharpmemory", wording(kSharpMemory), wording(kWinMedium),
       [medium](const PlayerRecords& r, Prefs&) { return won(r, medium); }},
      {"ach_hardnut", wording(kToughNut), wording(kWinHard),
       [hard](const PlayerRecords& r, Prefs&) { return won(r, hard); }},
      {"ach_grandmaster", wording(kGrandMaster), wording(kWinVeryHard),
       [veryHard](const PlayerRecords& r, Prefs&) { return won(r, veryHard); }},
      {"ach_speedrunner", wording(kSpeedRunner), wording(kWinEasyQuickly),
       [easy](const PlayerRecords& r, Prefs&) { return r.bestOf(easy).value_or(30000) < 30000; }},
      {"ach_ladderclimber", wording(kLadderClimber), wording(kWinFiveLevels),
       [](const PlayerRecords& r, Prefs&) { return r.resultsOf(kLadderLeaderboard) >= 5; }},
      // The stored record counts too: it may predate the profile's scores.
      {"ach_highscorer", wording(kHighScorer), wording(kScore500),
       [](const PlayerRecords& r, Prefs& prefs) {
         // Held as a 64-bit integer because std::max needs both its arguments to have the same
         // type.
         const std::int64_t stored = prefs.getInt(shell::keys::scorearcade);
         // Either source is enough by itself: with no result on the leaderboard and 620 stored,
         // the larger of 0 and 620 passes.
         return std::max(r.bestOf(kLadderLeaderboard).value_or(0), stored) >= 500;
       }},
      {"ach_dedicated", wording(kDedicated), wording(kWin25Games),
       [](const PlayerRecords& r, Prefs&) { return r.allResults >= 25; }},
  };
}

}  // namespace memory
