#include "platform/local/LocalGameServices.h"

#include <chrono>

#include "platform/Engine.h"
#include "platform/local/ProfileViews.h"

namespace platform::local {

void LocalGameServices::signIn(std::function<void(bool)> result) {
  const bool success = !leaderboards_.database().inMemory();
  results_.post([this, result = std::move(result), success] {
    signedIn_ = success;
    result(success);
  });
}

void LocalGameServices::submitScore(std::string_view leaderboard, std::int64_t value) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  leaderboards_.submit(leaderboard, value, now);
}

void LocalGameServices::showLeaderboards() {
  if (engine_ == nullptr || engine_->tree().modalOpen()) return;
  buildLeaderboards(engine_->tree().overlayRoot(), *engine_, &leaderboards_);
}

void LocalGameServices::showAchievements() {
  if (engine_ == nullptr || engine_->tree().modalOpen()) return;
  buildAchievements(engine_->tree().overlayRoot(), *engine_, achievementsFor(records()));
}

ProfileRecords LocalGameServices::records() {
  const auto best = [&](std::string_view board) -> std::optional<std::int64_t> {
    const auto entries = leaderboards_.best(board, 1);
    if (entries.empty()) return std::nullopt;
    return entries.front().value;
  };
  ProfileRecords records;
  records.bestEasy = best("Easy");
  records.bestMedium = best("Medium");
  records.bestHard = best("Hard");
  records.bestVeryHard = best("VeryHard");
  records.bestExtra = best("Extra");
  records.ladderLevelsWon = leaderboards_.count("Extra");
  records.gamesWon = leaderboards_.count();
  records.ladderRecord = prefs_.getInt("scorearcade");
  return records;
}

}  // namespace platform::local
