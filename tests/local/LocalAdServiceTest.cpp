/*
 * Checks the local advert service's banner, interstitial and rewarded video: when each is ready,
 * when it can be closed, what its callback reports and which words it shows. A test builds a host,
 * loads a screen, initializes the service and then moves time on with advance() and frame(),
 * tapping adverts by element name. Results arrive a frame after an advert closes, so a test runs
 * one more frame before it reads them. The later tests repeat the wording checks for each stored
 * language code, and the last one changes the language while a banner is up.
 */
#include <gtest/gtest.h>

#include "BlankScreen.h"
#include "CaseNames.h"
#include "platform/local/AdViews.h"

namespace {

using platform::local::AdAvailability;
using platform::local::LocalAdService;
using testing_support::HostOptions;
using testing_support::TestHost;

// Shared by the tests on the blank screen; the banner test at the end needs the Settings screen
// and builds its own options.
HostOptions adverts(AdAvailability availability) {
  HostOptions options = testing_support::withBlankScreen();
  options.localServices = true;
  options.adAvailability = availability;
  return options;
}

class Adverts : public ::testing::Test {
 protected:
  // GoogleTest builds a TEST_F fixture without arguments, so another availability needs a derived
  // class, as NetworkAdverts shows.
  explicit Adverts(AdAvailability availability = AdAvailability::Always) : host(adverts(availability)) {
    host.load("Test");
    ads().initialize();
  }
  LocalAdService& ads() { return host.localAds(); }
  TestHost host;
};

class NetworkAdverts : public Adverts {
 protected:
  NetworkAdverts() : Adverts(AdAvailability::Network) {}
};

TEST_F(NetworkAdverts, ReadyAFewSecondsAfterStartAndAfterEachShowing) {
  EXPECT_FALSE(ads().interstitialReady());
  EXPECT_FALSE(ads().rewardedVideoReady());
  // Stops 0.1 s short of the load time; the 0.2 s below then ends 0.1 s past it, so neither check
  // sits on the exact moment.
  host.advance(LocalAdService::kLoadSeconds - 0.1);
  EXPECT_FALSE(ads().interstitialReady());
  host.advance(0.2);
  EXPECT_TRUE(ads().interstitialReady());
  EXPECT_TRUE(ads().rewardedVideoReady());

  ads().showInterstitial([] {});
  EXPECT_FALSE(ads().interstitialReady()) << "not while one is on screen";
  // Longer than the two seconds the close button takes to appear, so the tap finds it.
  host.advance(2.5);
  host.tap("AdClose");
  EXPECT_FALSE(ads().interstitialReady()) << "the next one is still loading";
  EXPECT_TRUE(ads().rewardedVideoReady()) << "each kind of advert loads on its own";
  // A whole load time counted from the close, which is enough even if loading starts only then.
  host.advance(LocalAdService::kLoadSeconds + 0.1);
  EXPECT_TRUE(ads().interstitialReady());
}

TEST(AdvertsNever, AreNeverReadyAndShowingOneEndsAtOnce) {
  TestHost host(adverts(AdAvailability::Never));
  host.load("Test");
  host.localAds().initialize();
  host.advance(10);
  EXPECT_FALSE(host.localAds().interstitialReady());
  EXPECT_FALSE(host.localAds().rewardedVideoReady());
  int closed = 0;
  // Empty until the callback runs, so a call that never came cannot pass for an answer of false.
  std::optional<bool> watched;
  host.localAds().showInterstitial([&] { ++closed; });
  host.localAds().showRewardedVideo([&](bool w) { watched = w; });
  EXPECT_EQ(closed, 0) << "never inside the call";
  // One frame delivers both results. A caller waiting for an advert is thus answered even when
  // there are none, and the video reports false, so nothing is paid.
  host.frame();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(watched, false);
  EXPECT_FALSE(host.engine().tree().modalOpen());
}

TEST_F(Adverts, InterstitialCloseButtonComesAfterTwoSecondsAndTheResultAFrameLater) {
  int closed = 0;
  ads().showInterstitial([&] { ++closed; });
  host.frame();
  EXPECT_TRUE(host.engine().tree().modalOpen());
  EXPECT_FALSE(host.visible("AdClose"));
  // Pressed before the button shows, this must be dropped and not kept for later: the advert is
  // still open when the button appears at two seconds.
  host.pressBack();
  EXPECT_TRUE(host.visible("AdInterstitial")) << "the back key waits for the close button too";
  // 1.8 s is still short of the two seconds, and the next 0.2 s reaches them.
  host.advance(1.8);
  EXPECT_FALSE(host.visible("AdClose"));
  host.advance(0.2);
  EXPECT_TRUE(host.visible("AdClose"));
  host.tap("AdClose");
  // The tap itself must not run the callback; it waits for the next frame.
  EXPECT_EQ(closed, 0);
  host.frame();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(host.engine().tree().modalOpen());
}

TEST_F(Adverts, InterstitialKeepsTheScreenOutOfReach) {
  int clicks = 0;
  platform::Element play = platform::design::button(host.engine().tree().screenRoot(), "play",
                                                    platform::RectTransform::at({0.5f, 0.5f}, {0, 0}, {400, 200}), {});
  play.onClick([&](platform::Element) { ++clicks; });
  ads().showInterstitial([] {});
  // Lands on the advert lying over the button.
  host.tap("play");
  EXPECT_EQ(clicks, 0);
  host.advance(2.1);
  host.pressBack();
  host.frame();
  // The same tap gets through once the advert is gone, which shows that the advert stopped the
  // first one and not a button that never worked.
  host.tap("play");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Adverts, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  std::optional<bool> watched;
  ads().showRewardedVideo([&](bool w) { watched = w; });
  host.frame();
  // The count rounds the remaining time up: 5 at the start, and 3 when 2.5 s are left.
  EXPECT_EQ(host.text("AdCountdown"), "Reward in 5");
  host.advance(2.5);
  // Half of the five seconds. The margin of 0.02 is 0.1 s of video, which leaves room for the
  // frame already run.
  EXPECT_NEAR(host.find("AdProgress").fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(host.text("AdCountdown"), "Reward in 3");
  EXPECT_FALSE(host.visible("AdContinue"));
  host.advance(2.5);
  EXPECT_TRUE(host.visible("AdContinue"));
  EXPECT_EQ(host.text("AdCountdown"), "Reward earned!");
  host.tap("AdContinue");
  host.frame();
  EXPECT_EQ(watched, true);
}

TEST_F(Adverts, RewardedVideoClosedEarlyEarnsNothing) {
  std::optional<bool> watched;
  ads().showRewardedVideo([&](bool w) { watched = w; });
  // Four of the five seconds earn no part of the reward.
  host.advance(4);
  host.tap("AdClose");
  host.frame();
  EXPECT_EQ(watched, false);
  ads().showRewardedVideo([&](bool w) { watched = w; });
  host.advance(1);
  host.pressBack();
  host.frame();
  EXPECT_EQ(watched, false) << "the back key is a close";
}

TEST_F(Adverts, BannerStaysOneStripAtTheBottomAndTakesItsTaps) {
  ads().showBanner(platform::BannerPosition::Bottom, platform::BannerType::Adaptive);
  // Asking again must not lay a second strip over the first, hence the single child below.
  ads().showBanner(platform::BannerPosition::Bottom, platform::BannerType::Adaptive);
  host.frame();
  EXPECT_EQ(host.engine().tree().overlayRoot().childCount(), 1);
  const platform::Element banner = host.find("AdBanner");
  const platform::Rect strip = banner.worldRect();
  // The canvas counts y upwards from the bottom, so 0 puts the strip on the lower edge.
  EXPECT_EQ(strip.y, 0);
  EXPECT_EQ(strip.height, platform::kBannerHeight);
  EXPECT_EQ(strip.width, host.engine().tree().canvasSize().x);
  // A point 80 units above the lower edge, within the strip: the banner takes the tap, not the
  // screen beneath.
  EXPECT_EQ(host.engine().tree().hitTest({540, 80}), banner);
  EXPECT_FALSE(host.engine().tree().modalOpen()) << "the banner leaves the screen usable";
  // Kept as a copy, because the element stays the same while its picture changes.
  const std::string first = banner.picture().name;
  host.advance(platform::local::BannerView::kRotateSeconds + 0.1);
  EXPECT_NE(banner.picture().name, first) << "house adverts take turns";
}

// The adverts' words, in the language stored when each opens -------------------------

// What one language's adverts say; the first advert shown is the memory game's.
struct AdvertWords {
  const char* name;  // the stored code
  const char* bannerTitle;
  const char* tagline;
  const char* play;
  const char* tag;
  const char* advertName;
  const char* playFree;
  const char* countdownAtThree;
  const char* earned;
  const char* collect;
};

constexpr AdvertWords kEnglishAdverts{"en", "Zelquor Memory Puzzle", "Find every pair!", "PLAY", "ADVERT",
                                      "Memory Puzzle", "PLAY FREE", "Reward in 3", "Reward earned!", "Continue"};

// Pairs a code that has no translation with the English words: the code is what gets stored, the
// words are what must show. With "ja" stored, the banner must still say "PLAY". "de_DE" belongs
// here too, as only the exact code "de" selects German.
AdvertWords englishFor(const char* code) {
  AdvertWords words = kEnglishAdverts;
  words.name = code;
  return words;
}

class AdvertsInTheStoredLanguage : public ::testing::TestWithParam<AdvertWords> {
 protected:
  AdvertsInTheStoredLanguage() : host(adverts(AdAvailability::Always)) {
    host.load("Test");
    // Stored before any advert opens, since each one takes its language at that moment.
    host.prefs().setString("idioma", GetParam().name);
    host.localAds().initialize();
  }
  TestHost host;
};

TEST_P(AdvertsInTheStoredLanguage, Banner) {
  host.localAds().showBanner(platform::BannerPosition::Bottom, platform::BannerType::Adaptive);
  host.frame();
  EXPECT_EQ(host.text("AdTitle"), GetParam().bannerTitle);
  EXPECT_EQ(host.text("AdTagline"), GetParam().tagline);
  EXPECT_EQ(host.text("AdPlay"), GetParam().play);
  EXPECT_EQ(host.find("AdTag").findText().text(), GetParam().tag);
}

TEST_P(AdvertsInTheStoredLanguage, Interstitial) {
  host.localAds().showInterstitial([] {});
  host.frame();
  EXPECT_EQ(host.text("AdName"), GetParam().advertName);
  EXPECT_EQ(host.text("AdTagline"), GetParam().tagline);
  EXPECT_EQ(host.text("AdPlayFree"), GetParam().playFree);
  EXPECT_EQ(host.find("AdTag").findText().text(), GetParam().tag);
}

TEST_P(AdvertsInTheStoredLanguage, RewardedVideoCountsDownAndPaysOut) {
  // The result is dropped because payment is tested above; only the wording counts here.
  host.localAds().showRewardedVideo([](bool) {});
  host.frame();
  host.advance(2.5);
  EXPECT_EQ(host.text("AdCountdown"), GetParam().countdownAtThree);
  host.advance(2.5);
  EXPECT_EQ(host.text("AdCountdown"), GetParam().earned);
  EXPECT_EQ(host.find("AdContinue").findText().text(), GetParam().collect);
}

// Each of the nine rows runs through the three tests above, 27 cases in all. The strings are
// matched to AdvertWords by position, so a new field there needs a value in each row, in the same
// place.
INSTANTIATE_TEST_SUITE_P(
    Languages, AdvertsInTheStoredLanguage,
    ::testing::Values(
        AdvertWords{"de", "Zelquor Memory-Spiel", "Finde alle Paare!", "SPIELEN", "ANZEIGE", "Memory-Spiel",
                    "GRATIS SPIELEN", "Belohnung in 3", "Belohnung verdient!", "Weiter"},
        AdvertWords{"fr", "Zelquor Jeu de Mémoire", "Trouve toutes les paires !", "JOUER", "ANNONCE", "Jeu de Mémoire",
                    "JOUE GRATIS", "Récompense dans 3", "Récompense obtenue !", "Continuer"},
        AdvertWords{"es", "Zelquor Juego de Memoria", "¡Encuentra todas las parejas!", "JUGAR", "ANUNCIO",
                    "Juego de Memoria", "JUEGA GRATIS", "Recompensa en 3", "¡Recompensa ganada!", "Continuar"},
        AdvertWords{"it", "Zelquor Gioco di Memoria", "Trova tutte le coppie!", "GIOCARE", "ANNUNCIO",
                    "Gioco di Memoria", "GIOCA GRATIS", "Ricompensa tra 3", "Ricompensa ottenuta!", "Continua"},
        AdvertWords{"pt", "Zelquor Jogo da Memória", "Encontre todos os pares!", "JOGAR", "ANÚNCIO", "Jogo da Memória",
                    "JOGUE GRÁTIS", "Recompensa em 3", "Recompensa ganha!", "Continuar"},
        kEnglishAdverts,
        // The screens' rule: any other code, the empty one too, reads English.
        englishFor("ja"), englishFor(""), englishFor("de_DE")),
    testing_support::ByName{});

// The banner outlives the screens; the next screen that shows it brings the new language.
TEST(BannerLanguage, FollowsAChoiceInTheSettings) {
  // No advert is requested in this test: the Settings screen puts the banner up itself.
  HostOptions options;
  options.localServices = true;
  TestHost host(options);
  host.prefs().setString("idioma", "en");
  host.boot();
  host.load("Settings");
  // Stops the test if the banner is missing or not in English, since the checks after the tap
  // would then prove nothing.
  ASSERT_EQ(host.text("AdPlay"), "PLAY");
  // Held across the change of language, to tell a strip with new words from a replacement that
  // looks the same.
  const platform::Element banner = host.find("AdBanner");
  host.tap("botonDE");
  host.frame();
  EXPECT_TRUE(banner.alive()) << "the same strip, not a new one";
  EXPECT_EQ(host.text("AdPlay"), "SPIELEN");
  EXPECT_EQ(host.text("AdTitle"), "Zelquor Memory-Spiel");
  EXPECT_EQ(host.find("AdTag").findText().text(), "ANZEIGE");
}

}  // namespace
