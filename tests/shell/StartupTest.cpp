/*
 * Boots hosts with a chosen device language and store, and checks what a first start fills in,
 * what a later start keeps, and how sign-in and advertising begin. Tests that need an earlier
 * state write it to a store and pass that in; giving the same store to a second host plays the
 * next start. Sign-in answers in a later frame than the one that asks, so some tests step the host
 * before looking at the result.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "StandInScreens.h"
#include "StoredKey.h"
#include "TestHost.h"
#include "platform/local/SqlitePrefs.h"
#include "shell/GameManager.h"

namespace {

using testing_support::HostOptions;
using testing_support::TestHost;

// With no store given, prefs stays null and the test looks at whatever store the host uses.
HostOptions onDevice(std::string language, std::shared_ptr<platform::Prefs> prefs = nullptr) {
  HostOptions options;
  options.deviceLanguage = std::move(language);
  options.prefs = std::move(prefs);
  options.screens = testing_support::addMenuStandIns;
  return options;
}

// The callers declare the log before the store and the host, so it is destroyed last.
std::shared_ptr<platform::Prefs> freshStore(platform::Log& log) {
  return std::shared_ptr<platform::Prefs>(platform::local::SqlitePrefs::inMemory(log));
}

std::vector<std::string> firstInfoLines(const TestHost& host, std::size_t count) {
  auto lines = host.infoLines();
  // The min matters: resize alone would pad a short log with empty strings and blur the failure
  // message.
  lines.resize(std::min(count, lines.size()));
  return lines;
}

TEST(Startup, FirstStartOnAGermanDeviceFillsTheDefaults) {
  TestHost host(onDevice("de"));
  host.boot();
  EXPECT_EQ(host.screen(), "Inicio");
  EXPECT_EQ(host.prefs().getString("idioma"), "de");
  EXPECT_EQ(host.prefs().getString("sonido"), "on");
  EXPECT_EQ(host.prefs().getString("animaciones"), "off");
  // The order counts: language, sound, then animations. "Nuevo" marks a sound or language just
  // filled in.
  EXPECT_EQ(firstInfoLines(host, 3),
            (std::vector<std::string>{"Nuevo Idioma: de", "Nuevo Sonido: on", "Animaciones: off"}));
}

TEST(Startup, FreshInstallLeavesEveryOtherSharedKeyAbsent) {
  TestHost host(onDevice("en"));
  host.boot();
  for (const char* key : {"privacyconsent", "nivel", "Memory Puzzle Level", "Memory Puzzle Score", "scorearcade",
                          "levelarcade", "time1", "txttime1", "numpartidas"}) {
    // Asks whether anything is stored at all, as reading a value could not tell an absent key from
    // a default.
    EXPECT_FALSE(testing_support::storesAnything(host.prefs(), key)) << key;
  }
  EXPECT_EQ(host.prefs().getString("gameservices"), "on") << "written by the sign-in result alone";
}

struct DeviceCase {
  const char* name;
  const char* device;
  const char* stored;
};
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class FirstStartLanguage : public ::testing::TestWithParam<DeviceCase> {};

// The code must be both stored and logged, so the two cannot drift apart.
TEST_P(FirstStartLanguage, StoresTheGamesCodeForTheDevice) {
  TestHost host(onDevice(GetParam().device));
  host.boot();
  EXPECT_EQ(host.prefs().getString("idioma"), GetParam().stored);
  EXPECT_TRUE(host.logged(std::string("Nuevo Idioma: ") + GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstStartLanguage,
                         ::testing::Values(DeviceCase{"german", "de", "de"}, DeviceCase{"catalan", "ca", "en"},
                                           DeviceCase{"japanese", "ja", "en"}, DeviceCase{"english", "en", "en"},
                                           DeviceCase{"brazilian", "pt_BR.UTF-8", "pt"},
                                           DeviceCase{"none", "", "en"}),
                         testing_support::ByName{});

TEST(Startup, LaterStartKeepsTheStoredSettings) {
  platform::Log storeLog;
  auto store = freshStore(storeLog);
  // Each value differs from what a first start on this German device would store (de, on, off), so
  // an overwrite cannot go unnoticed.
  store->setString("idioma", "fr");
  store->setString("sonido", "off");
  store->setString("animaciones", "on");
  TestHost host(onDevice("de", store));
  host.boot();
  EXPECT_EQ(host.prefs().getString("idioma"), "fr");
  EXPECT_EQ(host.prefs().getString("sonido"), "off");
  EXPECT_EQ(host.prefs().getString("animaciones"), "on");
  // Without "Nuevo": these lines report values that were found, not filled in.
  EXPECT_EQ(firstInfoLines(host, 3), (std::vector<std::string>{"Idioma: fr", "Sonido: off", "Animaciones: on"}));
}

struct SignInCase {
  const char* name;
  const char* stored;  // null: absent
  bool signsIn;
};
void PrintTo(const SignInCase& c, std::ostream* os) { *os << c.name; }

class AutomaticSignIn : public ::testing::TestWithParam<SignInCase> {};

TEST_P(AutomaticSignIn, OnlyWhenAbsentOrExactlyOn) {
  platform::Log storeLog;
  auto store = freshStore(storeLog);
  // Null skips the write, which keeps the absent key apart from the stored empty string: the first
  // signs in, the second does not.
  if (GetParam().stored != nullptr) store->setString("gameservices", GetParam().stored);
  TestHost host(onDevice("en", store));
  host.boot();
  EXPECT_EQ(host.games().signInCount(), GetParam().signsIn ? 1 : 0);
}

// The comparison is exact, so "ON" and an empty value count as off.
INSTANTIATE_TEST_SUITE_P(StoredSwitch, AutomaticSignIn,
                         ::testing::Values(SignInCase{"absent", nullptr, true}, SignInCase{"on", "on", true},
                                           SignInCase{"off", "off", false}, SignInCase{"capitals", "ON", false},
                                           SignInCase{"empty", "", false}),
                         testing_support::ByName{});

TEST(Startup, FailedSignInStoresOffAndTheNextStartDoesNotTry) {
  platform::Log storeLog;
  auto store = freshStore(storeLog);
  {
    // The inner block ends this host before the next one starts on the same store.
    TestHost host(onDevice("en", store));
    // Must be set before booting, since start-up itself asks for the sign-in.
    host.games().signInResults = {false};
    host.boot();
    host.frame(2);
    EXPECT_EQ(host.prefs().getString("gameservices"), "off");
    EXPECT_TRUE(host.logged("Login success: False"));
  }
  TestHost next(onDevice("en", store));
  next.boot();
  next.frame(2);
  // The count belongs to the new host, so zero means that this start did not try.
  EXPECT_EQ(next.games().signInCount(), 0);
  EXPECT_EQ(next.prefs().getString("gameservices"), "off");
}

TEST(Startup, SignInResultArrivesInALaterFrame) {
  TestHost host(onDevice("en"));
  // boot() would be too late here: by the time it returns, the answer is already stored.
  host.load("Startup");  // the frame in which start-up runs
  EXPECT_EQ(host.games().signInCount(), 1);
  // findString tells an absent key from an empty value, so this shows that nothing was written
  // yet.
  EXPECT_FALSE(host.prefs().findString("gameservices"));
  host.frame();
  EXPECT_EQ(host.prefs().getString("gameservices"), "on");
  EXPECT_TRUE(host.logged("Login success: True"));
}

struct ConsentCase {
  const char* name;
  const char* stored;  // null: absent
  // The exact call the ad service must have recorded first.
  const char* told;
};
void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }

class ConsentAtStartup : public ::testing::TestWithParam<ConsentCase> {};

// The advertising network hears the player's answer before it starts.
TEST_P(ConsentAtStartup, TellsTheAdServiceBeforeInitialising) {
  platform::Log storeLog;
  auto store = freshStore(storeLog);
  if (GetParam().stored != nullptr) store->setString("privacyconsent", GetParam().stored);
  TestHost host(onDevice("en", store));
  host.boot();
  const auto& calls = host.ads().calls;
  // ASSERT, because the two lines below index into the list.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], GetParam().told);
  EXPECT_EQ(calls[1], "initialize");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "initialize"), 1);
}

// No answer is treated like a refusal: personalised ads stay off until "yes" is stored.
INSTANTIATE_TEST_SUITE_P(StoredConsent, ConsentAtStartup,
                         ::testing::Values(ConsentCase{"unanswered", nullptr, "setPersonalizedAds false"},
                                           ConsentCase{"accepted", "yes", "setPersonalizedAds true"},
                                           ConsentCase{"declined", "no", "setPersonalizedAds false"}),
                         testing_support::ByName{});

TEST(Startup, GameManagerSurvivesEveryLoadAndStartsOnce) {
  TestHost host(onDevice("en"));
  host.boot();
  shell::GameManager* manager = host.behaviour<shell::GameManager>();
  ASSERT_NE(manager, nullptr);
  for (const char* screen : {"Records", "Settings", "Inicio", "Memory game"}) {
    host.load(screen);
    // The same address after each load shows that the manager was kept and not built anew.
    EXPECT_EQ(host.behaviour<shell::GameManager>(), manager) << screen;
    EXPECT_TRUE(host.find("GameManager").alive());
  }
  // A start that ran again on some load would raise these counts, even with the same manager.
  EXPECT_EQ(host.games().signInCount(), 1);
  EXPECT_EQ(std::count(host.ads().calls.begin(), host.ads().calls.end(), "initialize"), 1);
}

TEST(Startup, OpensTheGamesOwnMainMenu) {
  TestHost host;
  host.boot();
  EXPECT_EQ(host.screen(), "Inicio");
  EXPECT_TRUE(host.visible("botonEasy"));
  EXPECT_TRUE(host.errorLines().empty());
}

}  // namespace
