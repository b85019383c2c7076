#include "platform/local/AdViews.h"

#include <cmath>

#include "platform/Design.h"
#include "platform/Engine.h"
#include "platform/FitToParent.h"

namespace platform::local {

namespace {

using design::fromTop;
using design::kTopLeft;
using design::kTopRight;

constexpr Color kShade = Color::rgb255(24, 28, 40, 0.96f);
constexpr Color kTrack = Color::rgb255(255, 255, 255, 0.25f);
constexpr Color kBar = Color::rgb255(236, 239, 5);
constexpr Color kSoftWhite = Color::rgb255(255, 255, 255, 0.88f);
constexpr Color kButtonInk = Color::rgb255(92, 64, 0);  // the art's dark brown on its yellow buttons
constexpr Color kTagInk = Color::rgb255(40, 48, 66);
constexpr Color kTagOnBanner = Color::rgb255(16, 20, 30, 0.5f);
constexpr Color kTagOnPoster = Color::rgb255(255, 255, 255, 0.9f);
// The interstitial's picture, whose words lie where its art leaves room for them.
constexpr Vec2 kPosterSize{1080, 1920};

// No adverts at all shows no picture rather than failing.
const HouseAdvert* advertAt(const HouseAdverts& adverts, int advert) {
  if (adverts.empty()) return nullptr;
  return &adverts[static_cast<std::size_t>(advert) % adverts.size()];
}

std::string pictureOf(std::string_view kind, const HouseAdvert* advert) {
  return advert ? std::string(kind) + advert->name : std::string();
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

// The small tag that marks an advert as one: a rounded plate with the word on it.
void advertTag(Element parent, const RectTransform& place, Color plate, Color ink, float fontSize) {
  Element tag = design::panel(parent, "AdTag", place, plate, place.sizeDelta.y * 0.3f);
  design::label(tag, "label", RectTransform::stretched(10, 0, 10, 0), "", fontSize, ink).part<Text>()->wrap = false;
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

void BannerView::speak(std::string language) {
  if (language == language_) return;
  language_ = std::move(language);
  show();
}

void BannerView::show() {
  const HouseAdvert* advert = advertAt(adverts_, advert_);
  const Element strip = element();
  strip.setPicture(picture(pictureOf("ad_banner_", advert)));
  const std::string title = advert ? advert->title.in(language_) : std::string();
  strip.findChild("AdTitle").setText(fillIn(texts_.bannerTitle.in(language_), "title", title));
  strip.findChild("AdTagline").setText(advert ? advert->tagline.in(language_) : std::string());
  strip.findChild("AdPlay").setText(texts_.play.in(language_));
  strip.findChild("AdTag").findText().setText(texts_.tag.in(language_));
}

Element buildBanner(Element overlay, Engine&, const HouseAdverts& adverts, const AdvertTexts& texts,
                    const std::string& language, int first) {
  RectTransform strip;
  strip.anchorMin = {0, 0};
  strip.anchorMax = {1, 0};
  strip.pivot = {0.5f, 0};
  strip.sizeDelta = {0, kBannerHeight};
  Element banner = design::panel(overlay, "AdBanner", strip, design::kWhite).setBlocksPointer(true);
  // Places on the banner's picture, whose art leaves room for its words.
  design::label(banner, "AdTitle", fromTop(kTopLeft, 176, 22, {600, 62}, {0, 1}), "", 46, design::kWhite,
                HorizontalAlign::Left);
  design::label(banner, "AdTagline", fromTop(kTopLeft, 176, 90, {600, 46}, {0, 1}), "", 32, kSoftWhite,
                HorizontalAlign::Left, false);
  design::label(banner, "AdPlay", fromTop(kTopLeft, 826, 62, {188, 54}, {0, 1}), "", 42, kButtonInk);
  advertTag(banner, fromTop(kTopRight, -6, 5, {168, 38}, {1, 1}), kTagOnBanner, design::kWhite, 24);
  banner.addBehaviour<BannerView>(adverts, texts, language, first)->show();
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

Element buildInterstitial(Element overlay, Engine& engine, const HouseAdverts& adverts, const AdvertTexts& texts,
                          std::string_view language, int advert, std::function<void()> onClose) {
  const HouseAdvert* shown = advertAt(adverts, advert);
  Element view = modalScreen(overlay, "AdInterstitial");
  // The words scale with the picture, so they stay where its art leaves room.
  Element poster = design::box(view, "AdPoster", RectTransform::at(design::kCenter, {0, 0}, kPosterSize));
  poster.addBehaviour<FitToParent>(kPosterSize);
  design::picture(poster, "AdPicture", RectTransform::stretched(),
                  engine.resources().picture(pictureOf("ad_interstitial_", shown)));
  design::label(poster, "AdName", fromTop(kTopLeft, 80, 960, {920, 150}, {0, 1}),
                shown ? shown->title.in(language) : std::string(), 124, design::kWhite);
  design::label(poster, "AdTagline", fromTop(kTopLeft, 80, 1130, {920, 80}, {0, 1}),
                shown ? shown->tagline.in(language) : std::string(), 58, design::kWhite, HorizontalAlign::Center,
                false);
  design::label(poster, "AdPlayFree", fromTop(kTopLeft, 244, 1450, {592, 110}, {0, 1}), texts.playFree.in(language), 90,
                kButtonInk);
  advertTag(poster, fromTop(kTopLeft, 32, 32, {230, 60}, {0, 1}), kTagOnPoster, kTagInk, 34);
  poster.findChild("AdTag").findText().setText(texts.tag.in(language));
  closeButton(view, engine, [](Element self) {
    if (auto* shownView = self.parent().behaviour<InterstitialView>()) shownView->close();
  }).setActive(false);
  view.addBehaviour<InterstitialView>(std::move(onClose));
  return view;
}

// Rewarded video ----------------------------------------------------------------------

void RewardedVideoView::start() { shownAt_ = time().realTime(); }

double RewardedVideoView::elapsed() const { return time().realTime() - shownAt_; }

void RewardedVideoView::update() {
  if (done_) return;
  const double seconds = elapsed();
  const bool watched = seconds + 1e-9 >= kVideoSeconds;
  element().findChild("AdProgress").setFillAmount(static_cast<float>(std::min(1.0, seconds / kVideoSeconds)));
  const int left = static_cast<int>(std::ceil(kVideoSeconds - seconds - 1e-9));
  element().findChild("AdCountdown").setText(watched ? earned_ : fillIn(countdown_, "seconds", std::to_string(left)));
  element().findChild("AdContinue").setActive(watched);
  if (!watched) engine().requestFrameIn(0);  // the progress bar moves on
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

Element buildRewardedVideo(Element overlay, Engine& engine, const AdvertTexts& texts, std::string_view language,
                           std::function<void(bool)> onFinish) {
  const std::string countdown = texts.rewardIn.in(language);
  Element view = modalScreen(overlay, "AdRewarded");
  design::picture(view, "AdPicture", RectTransform::stretched(), engine.resources().picture("ad_rewarded"));
  design::label(view, "AdCountdown", RectTransform::at(design::kTop, {0, -80}, {700, 90}),
                fillIn(countdown, "seconds", std::to_string(static_cast<int>(RewardedVideoView::kVideoSeconds))), 60,
                design::kWhite);
  design::panel(view, "AdProgressTrack", RectTransform::at(design::kBottom, {0, 420}, {900, 36}), kTrack, 18);
  Element bar = design::panel(view, "AdProgress", RectTransform::at(design::kBottom, {0, 420}, {900, 36}), kBar, 18);
  bar.part<Image>()->fillMethod = FillMethod::Horizontal;
  bar.setFillAmount(0);
  closeButton(view, engine, [](Element self) {
    if (auto* shown = self.parent().behaviour<RewardedVideoView>()) shown->finish(false);
  });
  Element next = design::button(view, "AdContinue", RectTransform::at(design::kBottom, {0, 200}, {460, 140}),
                                engine.resources().picture("overlay_button"));
  design::label(next, "label", RectTransform::stretched(20, 10, 20, 10), texts.collect.in(language), 56,
                design::kWhite);
  next.onClick([](Element self) {
        if (auto* shown = self.parent().behaviour<RewardedVideoView>()) shown->finish(true);
      })
      .setActive(false);
  view.addBehaviour<RewardedVideoView>(countdown, texts.rewardEarned.in(language), std::move(onFinish));
  return view;
}

}  // namespace platform::local
