#include "standin/Registration.h"

#include "shell/ScreenNames.h"
#include "standin/StandInPuzzle.h"

namespace standin {

void registerGame(platform::GameCatalogue& catalogue) {
  catalogue.screens.add(std::string(shell::screens::sudoku), standInScreen);
  using platform::Wording;
  catalogue.leaderboards.push_back({kLeaderboard, Wording::same("Stand-in"), platform::ScoreKind::Points});
  catalogue.achievements.push_back({"ach_standin", Wording::same("Stood In"), Wording::same("Win the stand-in puzzle"),
                                    [](const platform::PlayerRecords& records, platform::Prefs&) {
                                      // One recorded result is enough, since the score itself is
                                      // not looked at.
                                      return records.resultsOf(kLeaderboard) > 0;
                                    }});
}

}  // namespace standin
