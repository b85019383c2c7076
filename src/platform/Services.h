#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

enum class BannerPosition { Top, Bottom };
enum class BannerType { Standard, Adaptive };

// The banner's height in canvas units; a screen that shows it keeps its
// content clear of that strip.
inline constexpr float kBannerHeight = 160;

// The advertising network. Callbacks arrive on the main loop in a later
// frame, never inside the call that asked.
class AdService {
 public:
  virtual ~AdService() = default;

  virtual void initialize() = 0;
  virtual void setPersonalizedAds(bool allowed) = 0;
  virtual void showBanner(BannerPosition position, BannerType type) = 0;
  virtual bool interstitialReady() = 0;
  virtual void showInterstitial(std::function<void()> closed) = 0;
  virtual bool rewardedVideoReady() = 0;
  virtual void showRewardedVideo(std::function<void(bool completed)> finished) = 0;
};

// Sign-in, leaderboards and achievements. The games name their leaderboards
// in the game catalogue.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual void signIn(std::function<void(bool success)> result) = 0;
  virtual bool signedIn() = 0;
  virtual void submitScore(std::string_view leaderboard, std::int64_t value) = 0;
  virtual void showLeaderboards() = 0;
  virtual void showAchievements() = 0;
};

}  // namespace platform
