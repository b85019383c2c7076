#pragma once

#include "platform/CallbackQueue.h"
#include "platform/Prefs.h"
#include "platform/ServiceTexts.h"
#include "platform/Services.h"
#include "platform/local/Achievements.h"
#include "platform/local/LocalLeaderboards.h"

namespace platform {
class Engine;
}

namespace platform::local {

// A player profile kept on this machine: sign-in succeeds when its score
// database opened on disk; the leaderboards and achievements views are drawn
// on the overlay, in the language the screens show when they open.
class LocalGameServices final : public GameServices {
 public:
  LocalGameServices(CallbackQueue& results, LocalLeaderboards leaderboards, std::vector<AchievementInfo> achievements,
                    Prefs& prefs, ProfileTexts texts, ShownLanguage language)
      : results_(results),
        leaderboards_(std::move(leaderboards)),
        achievements_(std::move(achievements)),
        prefs_(prefs),
        texts_(std::move(texts)),
        language_(std::move(language)) {}

  void attach(Engine& engine) { engine_ = &engine; }

  void signIn(std::function<void(bool)> result) override;
  bool signedIn() override { return signedIn_; }
  void submitScore(std::string_view leaderboard, std::int64_t value) override;
  void showLeaderboards() override;
  void showAchievements() override;

  LocalLeaderboards& leaderboards() { return leaderboards_; }
  PlayerRecords records();

 private:
  std::string language() const { return language_ ? language_(prefs_) : std::string(); }

  CallbackQueue& results_;
  LocalLeaderboards leaderboards_;
  std::vector<AchievementInfo> achievements_;
  Prefs& prefs_;
  ProfileTexts texts_;
  ShownLanguage language_;
  Engine* engine_ = nullptr;
  bool signedIn_ = false;
};

}  // namespace platform::local
