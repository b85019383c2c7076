#pragma once

#include "platform/CallbackQueue.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/local/Achievements.h"
#include "platform/local/LocalLeaderboards.h"

namespace platform {
class Engine;
}

namespace platform::local {

// A player profile kept on this machine: sign-in succeeds when its score
// database opened on disk; the leaderboards and achievements views are drawn
// on the overlay.
class LocalGameServices final : public GameServices {
 public:
  LocalGameServices(CallbackQueue& results, LocalLeaderboards leaderboards, std::vector<AchievementInfo> achievements,
                    Prefs& prefs)
      : results_(results),
        leaderboards_(std::move(leaderboards)),
        achievements_(std::move(achievements)),
        prefs_(prefs) {}

  void attach(Engine& engine) { engine_ = &engine; }

  void signIn(std::function<void(bool)> result) override;
  bool signedIn() override { return signedIn_; }
  void submitScore(std::string_view leaderboard, std::int64_t value) override;
  void showLeaderboards() override;
  void showAchievements() override;

  LocalLeaderboards& leaderboards() { return leaderboards_; }
  PlayerRecords records();

 private:
  CallbackQueue& results_;
  LocalLeaderboards leaderboards_;
  std::vector<AchievementInfo> achievements_;
  Prefs& prefs_;
  Engine* engine_ = nullptr;
  bool signedIn_ = false;
};

}  // namespace platform::local
