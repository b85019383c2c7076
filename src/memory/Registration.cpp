/*
 * Adds the memory game to a catalogue the caller owns: two screen builders, a leaderboard for each
 * fixed difficulty plus one for the ladder, and the achievements. Boards and achievements are
 * appended after whatever the catalogue already holds, so a second call would list them twice.
 */
#include "memory/Registration.h"

#include "memory/Achievements.h"
#include "memory/MemoryScreens.h"
#include "memory/Results.h"
#include "shell/Language.h"
#include "shell/ScreenNames.h"

namespace memory {

namespace {

using shell::Localized;

// The leaderboards' names in the profile, in the order es, fr, de, it, pt, en.
constexpr Localized kEasy{{"Fácil", "Facile", "Leicht", "Facile", "Fácil", "Easy"}};
constexpr Localized kMedium{{"Medio", "Moyen", "Mittel", "Medio", "Médio", "Medium"}};
constexpr Localized kHard{{"Difícil", "Difficile", "Schwer", "Difficile", "Difícil", "Hard"}};
constexpr Localized kVeryHard{{"Muy difícil", "Très difficile", "Sehr schwer", "Molto difficile", "Muito difícil",
                               "Very Hard"}};
constexpr Localized kExtra{{"Extra", "Extra", "Extra", "Extra", "Extra", "Extra"}};

}  // namespace

void registerGame(platform::GameCatalogue& catalogue) {
  catalogue.screens.add(std::string(shell::screens::memoryGame), memoryGameScreen);
  catalogue.screens.add(std::string(shell::screens::memoryGameLevels), memoryGameLevelsScreen);
  using platform::ScoreKind;
  using shell::wording;
  // The arguments must stay within 1 to 4, since fixedLeaderboard gives an empty name for anything
  // else. Times are declared as milliseconds to match what a win submits: 12.5 seconds goes in as
  // 12500. The ladder submits its points.
  const platform::LeaderboardInfo boards[] = {
      {std::string(fixedLeaderboard(1)), wording(kEasy), ScoreKind::Milliseconds},
      {std::string(fixedLeaderboard(2)), wording(kMedium), ScoreKind::Milliseconds},
      {std::string(fixedLeaderboard(3)), wording(kHard), ScoreKind::Milliseconds},
      {std::string(fixedLeaderboard(4)), wording(kVeryHard), ScoreKind::Milliseconds},
      {std::string(kLadderLeaderboard), wording(kExtra), ScoreKind::Points},
  };
  catalogue.leaderboards.insert(catalogue.leaderboards.end(), std::begin(boards), std::end(boards));
  // Kept in a named local so that both iterators belong to one vector; its entries are moved out,
  // so it must not be read afterwards.
  std::vector<platform::AchievementInfo> own = achievements();
  catalogue.achievements.insert(catalogue.achievements.end(), std::make_move_iterator(own.begin()),
                                std::make_move_iterator(own.end()));
}

}  // namespace memory
