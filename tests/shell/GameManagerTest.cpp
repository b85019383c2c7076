/*
 * Calls GameManager's operations on a booted host and checks the stored values, the log lines and
 * the active screen. The fixture wraps an in-memory store in a recorder, boots, and then clears
 * the recorded writes and the log, so tests see what they caused themselves. Stored values and log
 * lines are there as soon as a call returns, while the screen is checked after a further frame.
 * The switches start-up would fill in are also tested on a host that was never booted.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "RecordingPrefs.h"
#include "StandInScreens.h"
#include "TestHost.h"
#include "platform/local/SqlitePrefs.h"
#include "shell/GameManager.h"

namespace {

using shell::GameManager;
using testing_support::HostOptions;
using testing_support::RecordingPrefs;
using testing_support::TestHost;

class GameManagerTest : public ::testing::Test {
 protected:
  // host is built from options(), which reads store, so store must be declared before host.
  GameManagerTest()
      : store(std::make_shared<RecordingPrefs>(
            std::shared_ptr<platform::Prefs>(platform::local::SqlitePrefs::inMemory(storeLog)))),
        host(options()) {
    host.boot();
    // Looked up after booting, since start-up is what brings the manager into the tree. The
    // pointer is borrowed from the host.
    manager = host.behaviour<GameManager>();
    // Booting writes defaults and logs them; without these two clears they would turn up in the
    // exact comparisons below.
    store->writes.clear();
    host.log().clear();
  }

  HostOptions options() {
    HostOptions o;
    o.prefs = store;
    o.screens = testing_support::addMenuStandIns;
    return o;
  }

  // Declared first, so it exists when the store is made with it and is destroyed after both store
  // and host.
  platform::Log storeLog;
  std::shared_ptr<RecordingPrefs> store;
  TestHost host;
  GameManager* manager = nullptr;
};

struct DifficultyCase {
  const char* name;
  // A plain function pointer; the lambdas in the cases capture nothing and so convert to it.
  void (*operation)(GameManager&);
  int nivel;
};
void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << c.name; }

// The fixture is no TestWithParam, so the parameter comes in through the separate interface.
class FixedDifficulty : public GameManagerTest, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(FixedDifficulty, StoresTheLevelAndOpensTheMemoryGame) {
  GetParam().operation(*manager);
  host.frame();
  EXPECT_EQ(host.prefs().getInt("nivel"), GetParam().nivel);
  EXPECT_EQ(host.screen(), "Memory game");
}

INSTANTIATE_TEST_SUITE_P(Difficulties, FixedDifficulty,
                         ::testing::Values(DifficultyCase{"easy", [](GameManager& m) { m.nivelEasy(); }, 1},
                                           DifficultyCase{"medium", [](GameManager& m) { m.nivelMedium(); }, 2},
                                           DifficultyCase{"hard", [](GameManager& m) { m.nivelHard(); }, 3},
                                           DifficultyCase{"veryhard", [](GameManager& m) { m.nivelVeryhard(); }, 4}),
                         testing_support::ByName{});

TEST_F(GameManagerTest, NewLadderWritesLevelThenScoreAndOpensTheLadder) {
  // Values other than zero, so that a reset which did nothing could not pass.
  host.prefs().setInt("Memory Puzzle Level", 6);
  host.prefs().setInt("Memory Puzzle Score", 310);
  // The two preparing writes were recorded as well and must not be counted.
  store->writes.clear();
  manager->nivelExtraNew();
  // Checked before the frame: the reset has to be stored by the time the call returns. The order
  // matters too, level before score.
  EXPECT_EQ(store->writes,
            (std::vector<std::string>{"setInt Memory Puzzle Level 0", "setInt Memory Puzzle Score 0"}));
  EXPECT_EQ(store->groups.back(), 2u) << "in one write, so that a crash cannot keep one without the other";
  host.frame();
  EXPECT_EQ(host.screen(), "Memory game levels");
}

TEST_F(GameManagerTest, ContinuingTheLadderLeavesItAsStored) {
  host.prefs().setInt("Memory Puzzle Level", 4);
  host.prefs().setInt("Memory Puzzle Score", 115);
  store->writes.clear();
  manager->nivelExtraContinue();
  host.frame();
  EXPECT_EQ(host.screen(), "Memory game levels");
  // Reading the values back would miss a write of the same value; an empty list rules that out as
  // well.
  EXPECT_TRUE(store->writes.empty());
  EXPECT_EQ(host.prefs().getInt("Memory Puzzle Level"), 4);
  EXPECT_EQ(host.prefs().getInt("Memory Puzzle Score"), 115);
}

TEST_F(GameManagerTest, ChangesScreenByName) {
  manager->selectLevel();
  host.frame();
  EXPECT_EQ(host.screen(), "SelectLevel");
  manager->cambiarEscena("Records");
  host.frame();
  EXPECT_EQ(host.screen(), "Records");
  // An unknown name must leave the current screen in place and log an error.
  manager->cambiarEscena("Nowhere");
  host.frame();
  EXPECT_EQ(host.screen(), "Records");
  EXPECT_TRUE(host.loggedError("Unknown screen: \"Nowhere\""));
}

TEST_F(GameManagerTest, LanguageChangeReloadsTheActiveScreenInTheNewLanguage) {
  host.load("Settings");
  // Kept across the reload: the handle tells whether the old element is gone, which the screen's
  // unchanged name cannot show.
  const platform::Element before = host.find("label");
  EXPECT_EQ(before.text(), "Settings en");
  manager->cambiarIdioma("it");
  EXPECT_EQ(host.prefs().getString("idioma"), "it");
  host.frame();
  EXPECT_EQ(host.screen(), "Settings");
  EXPECT_FALSE(before.alive()) << "the screen was built again";
  EXPECT_EQ(host.text("label"), "Settings it");
}

// languageOf() reads "ja" as English, yet the store must keep the code itself and not the language
// it falls back to.
TEST_F(GameManagerTest, LanguageCodeIsStoredAsGiven) {
  manager->cambiarIdioma("ja");
  EXPECT_EQ(host.prefs().getString("idioma"), "ja");
}

struct ToggleCase {
  const char* name;
  const char* before;
  const char* after;
};
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class Toggles : public GameManagerTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggles, SoundFlipsWithItsLogLineAndReloads) {
  host.load("Settings");
  const platform::Element label = host.find("label");
  // Set after the load, so the value is in place right before the flip.
  host.prefs().setString("sonido", GetParam().before);
  manager->cambiarSonido();
  EXPECT_EQ(host.prefs().getString("sonido"), GetParam().after);
  // Compares the whole list, so loading the screen and preparing the value must not add info lines
  // either.
  EXPECT_EQ(host.infoLines(), (std::vector<std::string>{std::string("Nuevo Sonido: ") + GetParam().after}));
  host.frame();
  EXPECT_FALSE(label.alive());
  EXPECT_EQ(host.screen(), "Settings");
}

TEST_P(Toggles, AnimationsFlipWithTheirLogLineAndReload) {
  host.load("Settings");
  const platform::Element label = host.find("label");
  host.prefs().setString("animaciones", GetParam().before);
  manager->cambiarAnimaciones();
  EXPECT_EQ(host.prefs().getString("animaciones"), GetParam().after);
  EXPECT_EQ(host.infoLines(), (std::vector<std::string>{std::string("Animaciones: ") + GetParam().after}));
  host.frame();
  EXPECT_FALSE(label.alive());
}

// Just an exact "on" turns to "off"; "off", a damaged value and an empty one all become "on".
INSTANTIATE_TEST_SUITE_P(StoredValues, Toggles,
                         ::testing::Values(ToggleCase{"on", "on", "off"}, ToggleCase{"off", "off", "on"},
                                           ToggleCase{"other", "maybe", "on"}, ToggleCase{"empty", "", "on"}),
                         testing_support::ByName{});

// Start-up always writes both switches, so call them before it has run.
TEST(GameManagerSwitches, AbsentSwitchTurnsOn) {
  HostOptions options;
  options.screens = testing_support::addMenuStandIns;
  TestHost host(options);
  // Without booting there is no manager yet, so one is attached by hand. No frame runs before the
  // calls, as that would let start-up fill the switches.
  GameManager* manager = host.engine().tree().screenRoot().addChild("GameManager").addBehaviour<GameManager>();
  manager->cambiarSonido();
  manager->cambiarAnimaciones();
  EXPECT_EQ(host.prefs().getString("sonido"), "on");
  EXPECT_EQ(host.prefs().getString("animaciones"), "on");
}

TEST_F(GameManagerTest, SignInResultIsStoredAndLogged) {
  // Failure first, so the success that follows has to replace a stored "off".
  manager->LoginResult(false);
  EXPECT_EQ(host.prefs().getString("gameservices"), "off");
  manager->LoginResult(true);
  EXPECT_EQ(host.prefs().getString("gameservices"), "on");
  EXPECT_EQ(host.infoLines(), (std::vector<std::string>{"Login success: False", "Login success: True"}));
}

}  // namespace
