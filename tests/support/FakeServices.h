#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/CallbackQueue.h"
#include "platform/Services.h"

namespace testing_support {

// An advertising network whose adverts are ready when the test says so and
// close when the test says so. Every call is recorded in order.
class FakeAdService final : public platform::AdService {
 public:
  explicit FakeAdService(platform::CallbackQueue& results) : results_(results) {}

  bool interstitialAvailable = false;
  bool rewardedAvailable = false;
  std::vector<std::string> calls;

  void initialize() override { calls.push_back("initialize"); }
  void setPersonalizedAds(bool allowed) override {
    calls.push_back(std::string("setPersonalizedAds ") + (allowed ? "true" : "false"));
  }
  void showBanner(platform::BannerPosition position, platform::BannerType type) override;
  bool interstitialReady() override {
    calls.push_back("interstitialReady");
    return interstitialAvailable;
  }
  void showInterstitial(std::function<void()> closed) override;
  bool rewardedVideoReady() override {
    calls.push_back("rewardedVideoReady");
    return rewardedAvailable;
  }
  void showRewardedVideo(std::function<void(bool)> finished) override;

  // The player closes the advert on show; its callback arrives next frame.
  void closeInterstitial();
  void finishRewardedVideo(bool completed);
  bool showing() const { return static_cast<bool>(interstitialClosed_) || static_cast<bool>(videoFinished_); }

 private:
  platform::CallbackQueue& results_;
  std::function<void()> interstitialClosed_;
  std::function<void(bool)> videoFinished_;
};

// Game services whose sign-in results the test scripts; scores are recorded.
class FakeGameServices final : public platform::GameServices {
 public:
  explicit FakeGameServices(platform::CallbackQueue& results) : results_(results) {}

  // Results of the coming sign-ins, in order; once used up, sign-ins succeed.
  std::deque<bool> signInResults;
  bool signedInNow = false;
  std::vector<std::string> calls;
  std::vector<std::pair<std::string, std::int64_t>> scores;

  void signIn(std::function<void(bool)> result) override;
  bool signedIn() override {
    calls.push_back("signedIn");
    return signedInNow;
  }
  void submitScore(std::string_view leaderboard, std::int64_t value) override;
  void showLeaderboards() override { calls.push_back("showLeaderboards"); }
  void showAchievements() override { calls.push_back("showAchievements"); }

  int signInCount() const;

 private:
  platform::CallbackQueue& results_;
};

}  // namespace testing_support
