/*
 * Drives the main menu, the screen named "Inicio", through a TestHost and checks which screen
 * opens, which preferences change and which elements show. A test first fills a preference store
 * and picks the registered screens, then builds the host and boots it, because start-up reads
 * both. After that it taps elements by name, lets a frame run and looks at the result.
 * Parameterised suites cover the stored ladder, the plain buttons, the languages and the canvas
 * shapes, while fixtures supply a menu that is already booted, signed in or signed out.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "StandInScreens.h"
#include "TestHost.h"
#include "platform/local/SqlitePrefs.h"

namespace {

using testing_support::HostOptions;
using testing_support::TestHost;

// With no store given, options.prefs stays null and the host brings a store of its own, which the
// MainMenu tests read through host.prefs(). A test that assigns its own screens function replaces
// the one set here, so it has to call addMissingMenuStandIns itself.
HostOptions menuOptions(std::shared_ptr<platform::Prefs> prefs = nullptr) {
  HostOptions options;
  options.prefs = std::move(prefs);
  options.screens = testing_support::addMissingMenuStandIns;
  return options;
}

// Runs fill before any host sees the store, so the values are in place when boot() reads them. The
// log comes in by reference, and callers declare it ahead of the store and the host so that it is
// destroyed after them.
std::shared_ptr<platform::Prefs> storeWith(platform::Log& log, const std::function<void(platform::Prefs&)>& fill) {
  std::shared_ptr<platform::Prefs> store(platform::local::SqlitePrefs::inMemory(log));
  fill(*store);
  return store;
}

// The host is booted in the constructor, so a test body starts with the menu on screen. Values
// that must exist before start-up cannot be set from the body; SignedOutMenu shows how to do that.
class MainMenu : public ::testing::Test {
 protected:
  MainMenu() : host(menuOptions()) { host.boot(); }
  TestHost host;
};

struct ExtraCase {
  const char* name;
  // An empty optional leaves the key unwritten, which is a different case from a stored 0 even
  // though both should start a new ladder.
  std::optional<int> storedLevel;
  const char* opens;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExtraCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const ExtraCase& c, std::ostream* os) { *os << c.name; }

class ExtraButton : public ::testing::TestWithParam<ExtraCase> {};

// A saved ladder (level 1 or more) leads to the choice; otherwise a new ladder starts at once.
TEST_P(ExtraButton, ChoosesBySavedLadder) {
  platform::Log storeLog;
  auto store = storeWith(storeLog, [&](platform::Prefs& p) {
    if (GetParam().storedLevel) p.setInt("Memory Puzzle Level", *GetParam().storedLevel);
    // The score is stored in every case, as a marker: 40 afterwards means the ladder was left
    // alone, 0 means it was reset.
    p.setInt("Memory Puzzle Score", 40);
  });
  TestHost host(menuOptions(store));
  host.boot();
  host.tap("botonExtra");
  host.frame();
  EXPECT_EQ(host.screen(), GetParam().opens);
  // The expected values follow from the screen. "negative" stores -3 and opens the levels, so
  // level and score must both read 0; "twelve" opens the choice, so 12 and 40 must survive. The
  // std::string is needed because comparing two const char* would compare addresses.
  const bool newLadder = std::string(GetParam().opens) == "Memory game levels";
  EXPECT_EQ(host.prefs().getInt("Memory Puzzle Score"), newLadder ? 0 : 40);
  EXPECT_EQ(host.prefs().getInt("Memory Puzzle Level"), newLadder ? 0 : GetParam().storedLevel.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(StoredLevels, ExtraButton,
                         ::testing::Values(ExtraCase{"absent", std::nullopt, "Memory game levels"},
                                           ExtraCase{"zero", 0, "Memory game levels"},
                                           ExtraCase{"negative", -3, "Memory game levels"},
                                           ExtraCase{"one", 1, "SelectLevel"},
                                           ExtraCase{"twelve", 12, "SelectLevel"}),
                         testing_support::ByName{});

struct ButtonCase {
  const char* name;
  const char* button;
  const char* opens;
  int nivel;  // 0: none stored
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the MainMenu fixture through WithParamInterface, because TestWithParam
// brings its own ::testing::Test base and the class would then have two.
class MenuButton : public MainMenu, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButton, OpensItsScreen) {
  host.tap(GetParam().button);
  host.frame();
  EXPECT_EQ(host.screen(), GetParam().opens);
  EXPECT_EQ(host.prefs().getInt("nivel"), GetParam().nivel) << "0: nothing stored";
}

// The four difficulty buttons open the same screen, so only the stored "nivel", 1 to 4, tells them
// apart. Records and Settings must store none.
INSTANTIATE_TEST_SUITE_P(Buttons, MenuButton,
                         ::testing::Values(ButtonCase{"easy", "botonEasy", "Memory game", 1},
                                           ButtonCase{"medium", "botonMedium", "Memory game", 2},
                                           ButtonCase{"hard", "botonHard", "Memory game", 3},
                                           ButtonCase{"veryhard", "botonVeryHard", "Memory game", 4},
                                           ButtonCase{"records", "botonRecords", "Records", 0},
                                           ButtonCase{"settings", "botonSettings", "Settings", 0}),
                         testing_support::ByName{});

TEST_F(MainMenu, SignedInAtStartShowsLeaderboardsAndAchievementsOnly) {
  ASSERT_TRUE(host.games().signedInNow) << "start-up signed in";
  EXPECT_FALSE(host.visible("botonGameServices"));
  EXPECT_TRUE(host.visible("botonMarcadores"));
  EXPECT_TRUE(host.visible("botonLogros"));
  host.tap("botonMarcadores");
  host.tap("botonLogros");
  // Counting one entry makes a doubled call fail while other recorded calls do not matter.
  EXPECT_EQ(std::count(host.games().calls.begin(), host.games().calls.end(), "showLeaderboards"), 1);
  EXPECT_EQ(std::count(host.games().calls.begin(), host.games().calls.end(), "showAchievements"), 1);
}

// The members are initialised in the order they are declared, whatever the initialiser list says:
// the store needs storeLog and the host needs the store. Moving one of them would hand over an
// object that is not built yet. The stored "off" is what keeps start-up from signing in.
class SignedOutMenu : public ::testing::Test {
 protected:
  SignedOutMenu() : store(storeWith(storeLog, [](platform::Prefs& p) { p.setString("gameservices", "off"); })),
                    host(menuOptions(store)) {
    host.boot();
  }
  platform::Log storeLog;
  std::shared_ptr<platform::Prefs> store;
  TestHost host;
};

TEST_F(SignedOutMenu, ShowsOnlyTheSignInButton) {
  EXPECT_TRUE(host.visible("botonGameServices"));
  EXPECT_FALSE(host.visible("botonMarcadores"));
  EXPECT_FALSE(host.visible("botonLogros"));
}

TEST_F(SignedOutMenu, SuccessfulSignInFlipsTheButtonsWithoutAReload) {
  // This handle is taken before the sign-in. A reload would build new elements and leave it dead,
  // so alive() at the end proves that the same screen changed its buttons.
  const platform::Element menu = host.find("menu");
  host.tap("botonGameServices");
  EXPECT_EQ(host.games().signInCount(), 1);
  host.frame();
  EXPECT_FALSE(host.visible("botonGameServices"));
  EXPECT_TRUE(host.visible("botonMarcadores"));
  EXPECT_TRUE(host.visible("botonLogros"));
  EXPECT_EQ(host.prefs().getString("gameservices"), "on");
  EXPECT_TRUE(host.logged("Login success: True"));
  EXPECT_TRUE(menu.alive()) << "the screen was not reloaded";
}

TEST_F(SignedOutMenu, FailedSignInChangesNoButtonAndStoresOff) {
  // The fixture stored "off", so the value is turned to "on" after boot; the "off" checked below
  // can then only come from the failed sign-in.
  host.prefs().setString("gameservices", "on");
  host.games().signInResults = {false};
  host.tap("botonGameServices");
  host.frame();
  EXPECT_TRUE(host.visible("botonGameServices"));
  EXPECT_FALSE(host.visible("botonMarcadores"));
  EXPECT_EQ(host.prefs().getString("gameservices"), "off");
  EXPECT_TRUE(host.logged("Login success: False"));
}

TEST_F(SignedOutMenu, ResultArrivingAfterTheMenuWasLeftIsDropped) {
  host.tap("botonGameServices");
  host.tap("botonSettings");  // the result is delivered on this tap's frames
  host.frame();
  EXPECT_EQ(host.screen(), "Settings");
  EXPECT_TRUE(host.errorLines().empty());
}

struct LanguageCase {
  const char* name;
  const char* code;       // stored as "idioma"; an integer when null
  const char* pictures;   // the code the pictures are named with
  bool fallsBack = false;  // to English, with one error line
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class MenuPictures : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(MenuPictures, FollowTheStoredLanguage) {
  platform::Log storeLog;
  const LanguageCase& c = GetParam();
  TestHost host(menuOptions(storeWith(storeLog, [&](platform::Prefs& p) {
    if (c.code == nullptr) {
      p.setInt("idioma", 5);
    } else {
      p.setString("idioma", c.code);
    }
  })));
  host.boot();
  // Pairs an element with the start of its picture name, to which the language code is added:
  // "botonEasy" with "de" must show "botoneasy_de". The two names can differ, as with botonRecords
  // and "botonscores_".
  const std::pair<const char*, const char*> pictures[] = {
      {"botonEasy", "botoneasy_"},   {"botonMedium", "botonmedium_"}, {"botonHard", "botonhard_"},
      {"botonVeryHard", "botonveryhard_"}, {"botonExtra", "botonextra_"}, {"botonRecords", "botonscores_"},
      {"titulo", "titulo_"}};
  for (const auto& [element, prefix] : pictures) {
    EXPECT_EQ(host.picture(element), std::string(prefix) + c.pictures) << element;
  }
  EXPECT_EQ(host.picture("botonSettings"), "boton_settings") << "not localised";
  int fallbackLines = 0;
  // rfind with position 0 matches only at the start of the line, so this is a prefix test, and
  // each match adds 1. An unknown code such as "xx" affects seven pictures but must log a single
  // line.
  for (const std::string& line : host.errorLines()) fallbackLines += line.rfind("No pictures for the language", 0) == 0;
  EXPECT_EQ(fallbackLines, c.fallsBack ? 1 : 0);
}

// "upper_case" fixes that codes are matched with their case: "DE" is not "de" and falls back to
// English with an error line.
INSTANTIATE_TEST_SUITE_P(Languages, MenuPictures,
                         ::testing::Values(LanguageCase{"en", "en", "en"}, LanguageCase{"es", "es", "es"},
                                           LanguageCase{"fr", "fr", "fr"}, LanguageCase{"de", "de", "de"},
                                           LanguageCase{"it", "it", "it"}, LanguageCase{"pt", "pt", "pt"},
                                           LanguageCase{"empty", "", "en", true}, LanguageCase{"unknown", "xx", "en", true},
                                           LanguageCase{"upper_case", "DE", "en", true},
                                           // Not a string: read as absent, so start-up writes the device's language.
                                           LanguageCase{"integer", nullptr, "en"}),
                         testing_support::ByName{});

TEST_F(MainMenu, BackKeyQuits) {
  EXPECT_TRUE(host.frontEnd().running());
  host.pressBack();
  EXPECT_FALSE(host.frontEnd().running());
}

TEST_F(MainMenu, BackKeyGoesToAnOpenModalViewInstead) {
  // A modal view on the overlay root takes the back key before the menu does, so the program must
  // still be running afterwards.
  host.engine().tree().overlayRoot().addChild("view").setModal(true);
  host.pressBack();
  EXPECT_TRUE(host.frontEnd().running());
}

TEST(MainMenuShortcuts, PuzzleShortcutsStayHiddenWithoutTheirScreens) {
  HostOptions options = menuOptions();
  options.screens = [](platform::ScreenRegistry& registry) {
    testing_support::addMissingMenuStandIns(registry);
    testing_support::removePuzzleScreens(registry);
  };
  TestHost host(options);
  host.boot();
  for (const char* name : {"botonSliding", "botonSudoku", "botonTicTacToe", "botonWordSearch"}) {
    EXPECT_FALSE(host.visible(name)) << name;
  }
}

TEST(MainMenuShortcuts, ShortcutOpensItsPuzzleOnceTheScreenExists) {
  HostOptions options = menuOptions();
  options.screens = [](platform::ScreenRegistry& registry) {
    testing_support::addMissingMenuStandIns(registry);
    testing_support::removePuzzleScreens(registry);
    // Has to come after the removal, which would otherwise take "Sudoku" out again.
    testing_support::addStandIns(registry, {"Sudoku"});
  };
  TestHost host(options);
  host.boot();
  EXPECT_TRUE(host.visible("botonSudoku"));
  EXPECT_FALSE(host.visible("botonSliding"));
  host.tap("botonSudoku");
  host.frame();
  EXPECT_EQ(host.screen(), "Sudoku");
}

TEST(MainMenuAlone, WithoutAGameManagerTheButtonsDoNothing) {
  TestHost host(menuOptions());
  // Loads the screen directly and skips boot(), which leaves the menu without a GameManager.
  host.load("Inicio");
  host.frame();
  EXPECT_TRUE(host.loggedError("The main menu found no GameManager; its buttons will do nothing"));
  host.tap("botonEasy");
  host.frame();
  EXPECT_EQ(host.screen(), "Inicio");
  // findInt tells a missing key from a stored 0, which getInt would report alike.
  EXPECT_FALSE(host.prefs().findInt("nivel"));
}

struct ShapeCase {
  const char* name;
  platform::Vec2 canvas;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class MenuShape : public ::testing::TestWithParam<ShapeCase> {};

// Every button lies on the canvas, above the banner strip, and apart from the others.
TEST_P(MenuShape, ButtonsFitAboveTheBannerWithoutOverlapping) {
  HostOptions options = menuOptions();
  options.canvas = GetParam().canvas;
  TestHost host(options);
  host.boot();
  host.frame();
  std::vector<platform::Rect> placed;
  for (const char* name : {"botonEasy", "botonMedium", "botonHard", "botonVeryHard", "botonExtra", "botonRecords",
                           "botonSettings", "botonMarcadores", "botonLogros", "titulo"}) {
    const platform::Rect r = host.find(name).worldRect();
    // y is the lower edge and grows upwards, so the banner strip takes the range from 0 to
    // kBannerHeight at the bottom of the canvas.
    EXPECT_GE(r.y, platform::kBannerHeight) << name;
    EXPECT_GE(r.x, 0) << name;
    EXPECT_LE(r.x + r.width, GetParam().canvas.x) << name;
    EXPECT_LE(r.y + r.height, GetParam().canvas.y) << name;
    for (const platform::Rect& other : placed) {
      // Two rectangles are apart when one lies wholly to one side of the other on either axis.
      // Touching edges pass: with x 0 and width 100, a neighbour at x 100 gives 100 >= 100.
      const bool apart = r.x >= other.x + other.width || other.x >= r.x + r.width || r.y >= other.y + other.height ||
                         other.y >= r.y + r.height;
      EXPECT_TRUE(apart) << name << " overlaps another button";
    }
    // Added only after its own checks, so an element is never compared with itself; the ten names
    // give 45 pairs.
    placed.push_back(r);
  }
}

// The width stays at 1080 while the height runs from 1080 to 2400, so "square" leaves the least
// room above the banner.
INSTANTIATE_TEST_SUITE_P(Windows, MenuShape,
                         ::testing::Values(ShapeCase{"tall9x16", {1080, 1920}}, ShapeCase{"tablet3x4", {1080, 1440}},
                                           ShapeCase{"phone9x20", {1080, 2400}},
                                           ShapeCase{"square", {1080, 1080}}),
                         testing_support::ByName{});

}  // namespace
