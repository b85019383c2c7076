#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/CallbackQueue.h"
#include "platform/Element.h"
#include "platform/ServiceTexts.h"
#include "platform/Services.h"
#include "platform/local/AdViews.h"

namespace platform {
class Engine;
}

namespace platform::local {

// When adverts are ready: as an advert network gives them (a few seconds
// after start-up and after each showing), always, or never.
enum class AdAvailability { Network, Always, Never };
std::optional<AdAvailability> adAvailabilityNamed(std::string_view name);  // "network", "always", "never"

// House adverts for the game's own puzzles, drawn on the overlay: a banner
// strip at the bottom, a full-screen interstitial whose close button comes
// after two seconds, and a rewarded video that pays out only when watched to
// the end. Each advert speaks the language the screens show when it opens.
class LocalAdService final : public AdService {
 public:
  static constexpr double kLoadSeconds = 3;

  LocalAdService(CallbackQueue& results, AdAvailability availability, HouseAdverts adverts, AdvertTexts texts,
                 ShownLanguage language)
      : results_(results),
        availability_(availability),
        adverts_(std::move(adverts)),
        texts_(std::move(texts)),
        language_(std::move(language)) {}

  // The engine whose overlay shows the adverts; before this nothing is shown.
  void attach(Engine& engine) { engine_ = &engine; }

  void initialize() override;
  void setPersonalizedAds(bool allowed) override { personalized_ = allowed; }
  void showBanner(BannerPosition position, BannerType type) override;
  bool interstitialReady() override { return ready(interstitial_); }
  void showInterstitial(std::function<void()> closed) override;
  bool rewardedVideoReady() override { return ready(rewarded_); }
  void showRewardedVideo(std::function<void(bool)> finished) override;

  bool personalized() const { return personalized_; }

 private:
  // One advert unit: whether one is on screen and when the next one loads.
  struct Unit {
    bool showing = false;
    double loadedAt = 0;
  };

  double now() const;
  std::string language() const;
  bool ready(const Unit& unit) const;
  void finished(Unit& unit);
  int nextHouseAdvert();

  CallbackQueue& results_;
  AdAvailability availability_;
  HouseAdverts adverts_;
  AdvertTexts texts_;
  ShownLanguage language_;
  Engine* engine_ = nullptr;
  bool initialized_ = false;
  bool personalized_ = false;
  Unit interstitial_;
  Unit rewarded_;
  Element banner_;
  int houseAdvert_ = 0;
};

}  // namespace platform::local
