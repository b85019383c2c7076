/*
 * Builds adverts as elements on the overlay and gives each a behaviour that runs it: a rotating
 * banner, an interstitial and a rewarded video. start() notes the real time, and update() works
 * out from it what is due and asks for a frame when something has to change. Real time ignores the
 * time scale, so a paused game does not hold an advert up. Children are looked up by name, so the
 * names in the builders and in update() must agree.
 */
#include "platform/local/AdViews.h"

#include <cmath>

#include "platform/Design.h"
#include "platform/Engine.h"

namespace platform::local {

namespace {

constexpr Color kShade = Color::rgb255(24, 28, 40, 0.96f);
constexpr Color kTrack = Color::rgb255(255, 255, 255, 0.25f);
constexpr Color kBar = Color::rgb255(236, 239, 5);

// No adverts at all shows no picture rather than failing.
std::string advertName(std::string_view kind, const HouseAdverts& adverts, int advert) {
  if (adverts.empty()) return {};
  // The index wraps round, so a counter may simply keep rising: with three adverts, number 4 shows
  // the one at index 1. The check above also keeps the remainder from dividing by zero.
  return std::string(kind) + adverts[static_cast<std::size_t>(advert) % adverts.size()];
}

// A full-screen modal: nothing under it can be reached while it is shown.
Element modalScreen(Element overlay, std::string name) {
  Element screen = design::box(overlay, std::move(name), RectTransform::stretched());
  design::veil(screen, "AdShade", kShade);
  return screen.setModal(true).setBlocksPointer(true);
}

Element closeButton(Element parent, Engine& engine, ClickAction action) {
  return design::button(parent, "AdClose", RectTransform::at(design::kTopRight, {-40, -40}, {110, 110}),
                        engine.resources().picture("overlay_close"))
      .onClick(std::move(action));
}

}  // namespace

// Banner -----------------------------------------------------------------------------

void BannerView::start() {
  shownAt_ = time().realTime();
  show();
}

void BannerView::update() {
  const double shownFor = time().realTime() - shownAt_;
  if (shownFor < kRotateSeconds) {
    // Asks for a frame just when the next change is due, so that the rotation does not need one in
    // between.
    engine().requestFrameIn(kRotateSeconds - shownFor);
    return;
  }
  // Counts from this frame and not from the moment the change was due, so after a long gap the
  // banner moves on by one advert instead of racing through several.
  shownAt_ = time().realTime();
  ++advert_;
  show();
}

void BannerView::show() { element().setPicture(picture(advertName("ad_banner_", adverts_, advert_))); }

Element buildBanner(Element overlay, Engine& engine, const HouseAdverts& adverts, int first) {
  // The anchors run from 0 to 1 across with no extra width, so the strip is as wide as the
  // overlay. Both vertical anchors and the pivot are 0, which holds it to the bottom edge at
  // kBannerHeight.
  RectTransform strip;
  strip.anchorMin = {0, 0};
  strip.anchorMax = {1, 0};
  strip.pivot = {0.5f, 0};
  strip.sizeDelta = {0, kBannerHeight};
  Element banner = design::panel(overlay, "AdBanner", strip, design::kWhite).setBlocksPointer(true);
  // Sets the first picture here too, so that the banner does not depend on the behaviour's start()
  // for it.
  banner.part<Image>()->picture = engine.resources().picture(advertName("ad_banner_", adverts, first));
  banner.addBehaviour<BannerView>(adverts, first);
  return banner;
}

// Interstitial ------------------------------------------------------------------------

void InterstitialView::start() { shownAt_ = time().realTime(); }

void InterstitialView::update() {
  Element closeButton = element().findChild("AdClose");
  // The tiny addition absorbs rounding, so that a frame asked for at the due moment does not fall
  // just short of it and leave the button hidden.
  const double shownFor = time().realTime() - shownAt_ + 1e-9;
  if (!closeButton.activeSelf() && shownFor >= kCloseAfterSeconds) closeButton.setActive(true);
  // Tested again because the line above may just have shown the button; only a hidden one needs
  // another frame, and the time left is then above zero.
  if (!closeButton.activeSelf()) engine().requestFrameIn(kCloseAfterSeconds - shownFor);
  // The back key works only once the button is visible, so it cannot skip the waiting time.
  if (closeButton.activeSelf() && input().modalBackPressed()) close();
}

void InterstitialView::close() {
  if (closed_) return;
  // Set before the callback runs, so that a second close(), even one made from inside it, does
  // nothing and onClose_ is called once.
  closed_ = true;
  element().destroy();
  // Called after destroy(), so this behaviour has to outlive that call.
  onClose_();
}

Element buildInterstitial(Element overlay, Engine& engine, const HouseAdverts& adverts, int advert,
                          std::function<void()> onClose) {
  Element view = modalScreen(overlay, "AdInterstitial");
  design::picture(view, "AdPicture", RectTransform::stretched(),
                  engine.resources().picture(advertName("ad_interstitial_", adverts, advert)));
  // The handler receives the button and looks up the behaviour on its parent when clicked. That is
  // why the button can be built before the behaviour is added, and why it must stay a direct child
  // of the view.
  closeButton(view, engine, [](Element self) {
    if (auto* shown = self.parent().behaviour<InterstitialView>()) shown->close();
  }).setActive(false);
  view.addBehaviour<InterstitialView>(std::move(onClose));
  return view;
}

// Rewarded video ----------------------------------------------------------------------

void RewardedVideoView::start() { shownAt_ = time().realTime(); }

double RewardedVideoView::elapsed() const { return time().realTime() - shownAt_; }

void RewardedVideoView::update() {
  // After finish() an update may no longer touch the children or report a result.
  if (done_) return;
  const double seconds = elapsed();
  const bool watched = seconds + 1e-9 >= kVideoSeconds;
  element().findChild("AdProgress").setFillAmount(static_cast<float>(std::min(1.0, seconds / kVideoSeconds)));
  // Rounds up, so 3.2 seconds left shows 4. The small subtraction keeps exactly 3 seconds from
  // showing as 4 through a rounding error.
  const int left = static_cast<int>(std::ceil(kVideoSeconds - seconds - 1e-9));
  element().findChild("AdCountdown").setText(watched ? "Reward earned!" : "Reward in " + std::to_string(left));
  element().findChild("AdContinue").setActive(watched);
  if (!watched) engine().requestFrameIn(0);  // the progress bar moves on
  // Going back early reports false; once the time is up it reports true.
  if (input().modalBackPressed()) finish(watched);
}

// Takes the caller's word for whether the video was watched and does not check the time. As in
// InterstitialView::close(), the flag comes first so that the callback runs once.
void RewardedVideoView::finish(bool watched) {
  if (done_) return;
  done_ = true;
  element().destroy();
  onFinish_(watched);
}

Element buildRewardedVideo(Element overlay, Engine& engine, std::function<void(bool)> onFinish) {
  Element view = modalScreen(overlay, "AdRewarded");
  design::picture(view, "AdPicture", RectTransform::stretched(), engine.resources().picture("ad_rewarded"));
  design::label(view, "AdCountdown", RectTransform::at(design::kTop, {0, -80}, {700, 90}), "Reward in 5", 60,
                design::kWhite);
  design::panel(view, "AdProgressTrack", RectTransform::at(design::kBottom, {0, 420}, {900, 36}), kTrack, 18);
  // Has the same place and size as the track and is added after it, so the fill grows over the
  // track from 0 to its full width.
  Element bar = design::panel(view, "AdProgress", RectTransform::at(design::kBottom, {0, 420}, {900, 36}), kBar, 18);
  bar.part<Image>()->fillMethod = FillMethod::Horizontal;
  bar.setFillAmount(0);
  closeButton(view, engine, [](Element self) {
    if (auto* shown = self.parent().behaviour<RewardedVideoView>()) shown->finish(false);
  });
  Element next = design::button(view, "AdContinue", RectTransform::at(design::kBottom, {0, 200}, {460, 140}),
                                engine.resources().picture("overlay_button"));
  design::label(next, "label", RectTransform::stretched(20, 10, 20, 10), "Continue", 56, design::kWhite);
  // This click reports true whatever the time, so the button must stay inactive until update()
  // finds the video watched.
  next.onClick([](Element self) {
        if (auto* shown = self.parent().behaviour<RewardedVideoView>()) shown->finish(true);
      })
      .setActive(false);
  view.addBehaviour<RewardedVideoView>(std::move(onFinish));
  return view;
}

}  // namespace platform::local
