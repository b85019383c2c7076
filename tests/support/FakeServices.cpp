/*
 * Writes service calls down as readable lines and hands their answers to the callback queue. An
 * advert's callback is held from the show call until the test closes or finishes that advert,
 * while a sign-in posts its result at once.
 */
#include "FakeServices.h"

#include <algorithm>

namespace testing_support {

void FakeAdService::showBanner(platform::BannerPosition position, platform::BannerType type) {
  const std::string where = position == platform::BannerPosition::Bottom ? "Bottom" : "Top";
  const std::string kind = type == platform::BannerType::Adaptive ? "Adaptive" : "Standard";
  calls.push_back("showBanner " + where + " " + kind);
}

void FakeAdService::showInterstitial(std::function<void()> closed) {
  calls.push_back("showInterstitial");
  interstitialClosed_ = std::move(closed);
}

void FakeAdService::showRewardedVideo(std::function<void(bool)> finished) {
  calls.push_back("showRewardedVideo");
  videoFinished_ = std::move(finished);
}

void FakeAdService::closeInterstitial() {
  // Taking the callback out empties the member, so `showing()` no longer counts this advert and a
  // second close posts nothing.
  if (auto closed = std::exchange(interstitialClosed_, nullptr)) results_.post(std::move(closed));
}

void FakeAdService::finishRewardedVideo(bool completed) {
  if (auto finished = std::exchange(videoFinished_, nullptr)) {
    results_.post([finished = std::move(finished), completed] { finished(completed); });
  }
}

void FakeGameServices::signIn(std::function<void(bool)> result) {
  calls.push_back("signIn");
  bool success = true;
  // The outcome is fixed at the request: with {false} scripted, the first sign-in fails and the
  // second succeeds.
  if (!signInResults.empty()) {
    success = signInResults.front();
    signInResults.pop_front();
  }
  // `signedInNow` changes when the queued result runs, ahead of the caller's callback, which
  // therefore sees the new state.
  results_.post([this, result = std::move(result), success] {
    signedInNow = success;
    result(success);
  });
}

void FakeGameServices::submitScore(std::string_view leaderboard, std::int64_t value) {
  calls.push_back("submitScore " + std::string(leaderboard) + " " + std::to_string(value));
  scores.emplace_back(std::string(leaderboard), value);
}

int FakeGameServices::signInCount() const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), "signIn"));
}

}  // namespace testing_support
