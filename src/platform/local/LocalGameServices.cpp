/*
 * Connects the game's sign-in, score and profile requests to the scores kept on this machine.
 * Submitted scores are stamped with the wall clock and stored; records() reads them back as bests
 * and counts, from which the achievements are worked out afresh whenever their view opens. The two
 * views need an attached engine and do not open over another modal view.
 */
#include "platform/local/LocalGameServices.h"

#include <chrono>

#include "platform/Engine.h"
#include "platform/local/ProfileViews.h"

namespace platform::local {

void LocalGameServices::signIn(std::function<void(bool)> result) {
  const bool success = leaderboards_.lasting();
  // signedIn_ changes inside the posted callback, just before the game hears the result, so the
  // two agree.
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
  buildLeaderboards(engine_->tree().overlayRoot(), *engine_, &leaderboards_, texts_, language());
}

void LocalGameServices::showAchievements() {
  if (engine_ == nullptr || engine_->tree().modalOpen()) return;
  buildAchievements(engine_->tree().overlayRoot(), *engine_, achievementsFor(achievements_, records(), prefs_), texts_,
                    language());
}

PlayerRecords LocalGameServices::records() {
  PlayerRecords records;
  for (const LeaderboardInfo& board : leaderboards_.boards()) {
    // A board without results gets a count of 0 but no best, so a missing time cannot pass for a
    // time of zero.
    if (const auto entries = leaderboards_.best(board.name, 1); !entries.empty()) {
      records.best[board.name] = entries.front().value;
    }
    records.results[board.name] = leaderboards_.count(board.name);
  }
  records.allResults = leaderboards_.count();
  return records;
}

}  // namespace platform::local
