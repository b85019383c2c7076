/*
 * Decides when an interstitial or rewarded video may open, builds the views on the engine's
 * overlay and carries their outcome back to the game. A request is checked by ready(), marks its
 * unit as showing and hands the view a callback; when that callback runs, finished() frees the
 * unit and starts its next load wait, and the answer goes out through the results queue. Each of
 * the two full-screen kinds has its own unit, while the banner and the interstitial draw on one
 * shared advert counter.
 */
#include "platform/local/LocalAdService.h"

#include "platform/Engine.h"

namespace platform::local {

std::optional<AdAvailability> adAvailabilityNamed(std::string_view name) {
  if (name == "network") return AdAvailability::Network;
  if (name == "always") return AdAvailability::Always;
  if (name == "never") return AdAvailability::Never;
  return std::nullopt;
}

// Gives 0 without an engine, so initialize() called before attach() sets both load times to 3 and
// the units become ready once the engine's clock reaches 3.
double LocalAdService::now() const { return engine_ ? engine_->time().realTime() : 0; }

std::string LocalAdService::language() const {
  return engine_ != nullptr && language_ ? language_(engine_->prefs()) : std::string();
}

void LocalAdService::initialize() {
  initialized_ = true;
  interstitial_.loadedAt = rewarded_.loadedAt = now() + kLoadSeconds;
}

// A unit on screen is refused under every setting; Always skips only the initialize() call and the
// load wait.
bool LocalAdService::ready(const Unit& unit) const {
  if (engine_ == nullptr || unit.showing) return false;
  switch (availability_) {
    case AdAvailability::Always:
      return true;
    case AdAvailability::Never:
      return false;
    case AdAvailability::Network:
      break;
  }
  return initialized_ && now() >= unit.loadedAt;
}

// The wait runs from the end of a showing: a unit finished at 20 s is ready again at 23 s.
void LocalAdService::finished(Unit& unit) {
  unit.showing = false;
  unit.loadedAt = now() + kLoadSeconds;
}

int LocalAdService::nextHouseAdvert() { return houseAdvert_++; }

// Every screen that shows the banner asks for it as it starts, so a screen
// opened in a new language finds the strip speaking it.
void LocalAdService::showBanner(BannerPosition position, BannerType) {
  if (engine_ == nullptr) return;
  if (banner_.alive()) {
    if (auto* shown = banner_.behaviour<BannerView>()) shown->speak(language());
    return;
  }
  banner_ = buildBanner(engine_->tree().overlayRoot(), *engine_, adverts_, texts_, language(), nextHouseAdvert());
  if (position == BannerPosition::Top) banner_.setAnchors({0, 1}, {1, 1}).setPivot({0.5f, 1});
}

// Asked to show what is not ready, the network shows nothing and says it is
// closed, so that the game is never left waiting.
void LocalAdService::showInterstitial(std::function<void()> closed) {
  if (!ready(interstitial_)) {
    results_.post(std::move(closed));
    return;
  }
  interstitial_.showing = true;
  buildInterstitial(engine_->tree().overlayRoot(), *engine_, adverts_, texts_, language(), nextHouseAdvert(),
                    [this, closed = std::move(closed)] {
                      // The unit is released before the answer is posted, so the game's callback
                      // no longer finds it marked as showing.
                      finished(interstitial_);
                      results_.post(closed);
                    });
}

void LocalAdService::showRewardedVideo(std::function<void(bool)> finishedWatching) {
  if (!ready(rewarded_)) {
    results_.post([finishedWatching = std::move(finishedWatching)] { finishedWatching(false); });
    return;
  }
  rewarded_.showing = true;
  buildRewardedVideo(engine_->tree().overlayRoot(), *engine_, texts_, language(),
                     [this, finishedWatching = std::move(finishedWatching)](bool watched) {
                       finished(rewarded_);
                       results_.post([finishedWatching, watched] { finishedWatching(watched); });
                     });
}

}  // namespace platform::local
