/*
 * Enters the memory game in the catalogue it is given: screen builders by name, then leaderboards
 * and achievements. Both lists are appended to without looking for duplicates, so a second call on
 * the same catalogue would list their entries twice.
 */
#include "memory/Registration.h"

#include "memory/Achievements.h"
#include "memory/MemoryScreens.h"
#include "memory/Results.h"
#include "shell/ScreenNames.h"

namespace memory {

void registerGame(platform::GameCatalogue& catalogue) {
  catalogue.screens.add(std::string(shell::screens::memoryGame), memoryGameScreen);
  catalogue.screens.add(std::string(shell::screens::memoryGameLevels), memoryGameLevelsScreen);
  using platform::ScoreKind;
  // The names come from the same functions and constants that Results offers, so a renamed board
  // changes in one place. Times rank the four difficulties, points the ladder.
  const platform::LeaderboardInfo boards[] = {
      {std::string(fixedLeaderboard(1)), "Easy", ScoreKind::Milliseconds},
      {std::string(fixedLeaderboard(2)), "Medium", ScoreKind::Milliseconds},
      {std::string(fixedLeaderboard(3)), "Hard", ScoreKind::Milliseconds},
      {std::string(fixedLeaderboard(4)), "Very Hard", ScoreKind::Milliseconds},
      {std::string(kLadderLeaderboard), "Extra", ScoreKind::Points},
  };
  catalogue.leaderboards.insert(catalogue.leaderboards.end(), std::begin(boards), std::end(boards));
  // A local vector of our own, so moving its elements out empties nothing that others hold.
  std::vector<platform::AchievementInfo> own = achievements();
  catalogue.achievements.insert(catalogue.achievements.end(), std::make_move_iterator(own.begin()),
                                std::make_move_iterator(own.end()));
}

}  // namespace memory
