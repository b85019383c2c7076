#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ServiceTexts.h"

namespace platform::local {

// The house adverts: the games they show, in turn, by the names in their
// pictures ("ad_banner_<name>", "ad_interstitial_<name>").
using HouseAdverts = std::vector<HouseAdvert>;

// The bottom strip: shows the next house advert every minute, as an advert
// network refreshes its banners; a faster turn would catch the eye off the
// game and wake a still screen.
class BannerView : public BehaviourOf<BannerView> {
 public:
  static constexpr double kRotateSeconds = 60;
  BannerView(HouseAdverts adverts, AdvertTexts texts, std::string language, int first)
      : adverts_(std::move(adverts)), texts_(std::move(texts)), language_(std::move(language)), advert_(first) {}
  void start() override;
  void update() override;
  // The strip outlives the screens, so it learns of a new language when the next one asks for it.
  void speak(std::string language);
  // The current advert in the current language.
  void show();

 private:
  HouseAdverts adverts_;
  AdvertTexts texts_;
  std::string language_;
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
  RewardedVideoView(std::string countdown, std::string earned, std::function<void(bool watched)> onFinish)
      : countdown_(std::move(countdown)), earned_(std::move(earned)), onFinish_(std::move(onFinish)) {}
  void start() override;
  void update() override;
  void finish(bool watched);

 private:
  double elapsed() const;
  std::string countdown_;  // with "{seconds}" in it
  std::string earned_;
  std::function<void(bool)> onFinish_;
  double shownAt_ = 0;
  bool done_ = false;
};

// The views themselves, built on the overlay, speaking the language given.
Element buildBanner(Element overlay, Engine& engine, const HouseAdverts& adverts, const AdvertTexts& texts,
                    const std::string& language, int first);
Element buildInterstitial(Element overlay, Engine& engine, const HouseAdverts& adverts, const AdvertTexts& texts,
                          std::string_view language, int advert, std::function<void()> onClose);
Element buildRewardedVideo(Element overlay, Engine& engine, const AdvertTexts& texts, std::string_view language,
                           std::function<void(bool)> onFinish);

}  // namespace platform::local
