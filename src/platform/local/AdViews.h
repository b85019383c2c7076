#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"

namespace platform::local {

// The house adverts: the games they show, in turn, by the names in their
// pictures ("ad_banner_<name>", "ad_interstitial_<name>").
using HouseAdverts = std::vector<std::string>;

// The bottom strip: shows the next house advert every minute, as an advert
// network refreshes its banners; a faster turn would catch the eye off the
// game and wake a still screen.
class BannerView : public BehaviourOf<BannerView> {
 public:
  static constexpr double kRotateSeconds = 60;
  BannerView(HouseAdverts adverts, int first) : adverts_(std::move(adverts)), advert_(first) {}
  void start() override;
  void update() override;

 private:
  void show();
  HouseAdverts adverts_;
  int advert_;
  double shownAt_ = 0;
};

// A full-screen advert; its close button appears after two seconds of real time.
class InterstitialView : public BehaviourOf<InterstitialView> {
 public:
  static constexpr double kCloseAfterSeconds = 2;
  explicit InterstitialView(std::function<void()> onClose) : onClose_(std::move(onClose)) {}
  void start() override;
  void update() override;
  void close();

 private:
  std::function<void()> onClose_;
  double shownAt_ = 0;
  bool closed_ = false;
};

// A video of five seconds with a countdown and a progress bar. Closing it
// early earns nothing; once it has run, a continue button collects the reward.
class RewardedVideoView : public BehaviourOf<RewardedVideoView> {
 public:
  static constexpr double kVideoSeconds = 5;
  explicit RewardedVideoView(std::function<void(bool watched)> onFinish) : onFinish_(std::move(onFinish)) {}
  void start() override;
  void update() override;
  void finish(bool watched);

 private:
  double elapsed() const;
  std::function<void(bool)> onFinish_;
  double shownAt_ = 0;
  bool done_ = false;
};

// The views themselves, built on the overlay.
Element buildBanner(Element overlay, Engine& engine, const HouseAdverts& adverts, int first);
Element buildInterstitial(Element overlay, Engine& engine, const HouseAdverts& adverts, int advert,
                          std::function<void()> onClose);
Element buildRewardedVideo(Element overlay, Engine& engine, std::function<void(bool)> onFinish);

}  // namespace platform::local
