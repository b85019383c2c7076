// The level selection, records, settings and privacy screens.
#include <gtest/gtest.h>

#include <limits>

#include "TestHost.h"
#include "menus/DeploymentSettings.h"
#include "menus/Privacy.h"
#include "menus/Records.h"
#include "platform/TextBounds.h"
#include "menus/Settings.h"
#include "platform/local/SqlitePrefs.h"

namespace {

using testing_support::HostOptions;
using testing_support::TestHost;

// The game booted with these values stored, then on the named screen.
class MenuScreen {
 public:
  // The store is filled before boot so that the game starts with these values. The initializers
  // run in the order the members are declared, so the store already exists when options() hands it
  // to the host.
  explicit MenuScreen(const std::function<void(platform::Prefs&)>& stored = {},
                      std::function<void(platform::ScreenRegistry&)> screens = {})
      : store_(platform::local::SqlitePrefs::inMemory(storeLog_)), host_(options(std::move(screens))) {
    // Set before the callback runs, so a test can replace English with another language.
    store_->setString("idioma", "en");
    if (stored) stored(*store_);
    host_.boot();
  }
  // The returned host belongs to this object and must not be used after it is gone.
  TestHost& open(std::string_view screen) {
    host_.load(screen);
    return host_;
  }
  TestHost& host() { return host_; }

 private:
  // Called while the object is still being built, before the host exists, so it may use nothing
  // declared after the store.
  HostOptions options(std::function<void(platform::ScreenRegistry&)> screens) {
    HostOptions o;
    o.prefs = store_;
    o.screens = std::move(screens);
    return o;
  }
  // Declared first because the store is created with this log; members are destroyed in reverse
  // order, so the log is still there when this object lets go of the store.
  platform::Log storeLog_;
  std::shared_ptr<platform::Prefs> store_;
  TestHost host_;
};

std::string label(TestHost& host, std::string_view button) { return host.find(button).findText().text(); }

// Level selection --------------------------------------------------------------------

TEST(SelectLevelScreen, ContinueOffersTheLevelAfterTheSavedOneOnTwoLines) {
  // The saved level is a zero-based index, so a stored 4 is offered as level 5.
  MenuScreen menu([](platform::Prefs& p) { p.setInt("Memory Puzzle Level", 4); });
  TestHost& host = menu.open("SelectLevel");
  EXPECT_EQ(label(host, "botonContinue"), "Continue Game\nLevel: 5");
  EXPECT_EQ(label(host, "botonNew"), "New Game");
  EXPECT_EQ(label(host, "botonBack"), "« Back");
}

TEST(SelectLevelScreen, NoSavedLadderOffersLevelOne) {
  // With no level stored the index counts as 0, which is offered as level 1.
  MenuScreen menu;
  EXPECT_EQ(label(menu.open("SelectLevel"), "botonContinue"), "Continue Game\nLevel: 1");
}

TEST(SelectLevelScreen, TheLargestStoredLevelDoesNotOverflow) {
  // Adding one to this index would overflow a signed 32-bit integer, so the label has to stop at
  // 2147483647.
  MenuScreen menu([](platform::Prefs& p) { p.setInt("Memory Puzzle Level", std::numeric_limits<std::int32_t>::max()); });
  EXPECT_EQ(label(menu.open("SelectLevel"), "botonContinue"), "Continue Game\nLevel: 2147483647");
}

TEST(SelectLevelScreen, FrenchTexts) {
  MenuScreen menu([](platform::Prefs& p) {
    p.setString("idioma", "fr");
    p.setInt("Memory Puzzle Level", 2);
  });
  TestHost& host = menu.open("SelectLevel");
  EXPECT_EQ(label(host, "botonBack"), "« Retour");
  EXPECT_EQ(label(host, "botonNew"), "Nouveau Jeu");
  EXPECT_EQ(label(host, "botonContinue"), "Continuer le Jeu\nNiveau: 3");
}

TEST(SelectLevelScreen, NewGameResetsTheLadderAndContinueKeepsIt) {
  // Level and score are both set to non-zero values, so that a reset of just one of them would
  // show.
  MenuScreen menu([](platform::Prefs& p) {
    p.setInt("Memory Puzzle Level", 4);
    p.setInt("Memory Puzzle Score", 115);
  });
  TestHost& host = menu.open("SelectLevel");
  host.tap("botonContinue");
  // A tap alone does not complete the change of screen; the frame after it lets the new screen
  // load before it is checked.
  host.frame();
  EXPECT_EQ(host.screen(), "Memory game levels");
  EXPECT_EQ(host.prefs().getInt("Memory Puzzle Level"), 4);
  EXPECT_EQ(host.prefs().getInt("Memory Puzzle Score"), 115);
  // The level screen counts as the button does: the stored index 4 plays as level 5.
  EXPECT_EQ(host.text("levelLabel"), "LEVEL 5");

  // The store still holds 4 and 115 here, so the zeros checked below come from the new game
  // button.
  host.load("SelectLevel");
  host.tap("botonNew");
  host.frame();
  EXPECT_EQ(host.screen(), "Memory game levels");
  EXPECT_EQ(host.prefs().getInt("Memory Puzzle Level"), 0);
  EXPECT_EQ(host.prefs().getInt("Memory Puzzle Score"), 0);
}

// Records ----------------------------------------------------------------------------------

TEST(RecordsScreen, FreshInstallShowsADashForEveryRecord) {
  MenuScreen menu;
  TestHost& host = menu.open("Records");
  // Four timed difficulties and the ladder; the row name is added to the message to tell which one
  // failed.
  for (const char* row : {"TimeEasy", "TimeMedium", "TimeHard", "TimeVeryHard", "TimeExtra"}) {
    EXPECT_EQ(host.text(row), "-") << row;
  }
}

TEST(RecordsScreen, LadderRecordOnTwoLinesInTheLanguage) {
  // Builds a callback for each language, so that the same record is shown twice with only the
  // words changing. The pointer is captured by value, which is enough because it points to a
  // string literal.
  const auto stored = [](const char* language) {
    return [language](platform::Prefs& p) {
      p.setString("idioma", language);
      p.setInt("levelarcade", 7);
      p.setInt("scorearcade", 1250);
    };
  };
  MenuScreen english(stored("en"));
  EXPECT_EQ(english.open("Records").text("TimeExtra"), "Level: 7\nScore: 1250");
  MenuScreen german(stored("de"));
  EXPECT_EQ(german.open("Records").text("TimeExtra"), "Stufe: 7\nPunktestand: 1250");
}

TEST(RecordsScreen, ScoreWithoutItsLevelShowsLevelZero) {
  // The score alone decides that there is a record; an absent level is then shown as 0 instead of
  // turning the row into a dash.
  MenuScreen menu([](platform::Prefs& p) { p.setInt("scorearcade", 300); });
  EXPECT_EQ(menu.open("Records").text("TimeExtra"), "Level: 0\nScore: 300");
}

TEST(RecordsScreen, OnlyTheStoredTimesAreShownAsStored) {
  // The digit in the key picks the row: 2 is medium. The text is shown as it is, with no number of
  // seconds needed beside it, and the other rows keep their dash.
  MenuScreen menu([](platform::Prefs& p) { p.setString("txttime2", "01:07.250"); });
  TestHost& host = menu.open("Records");
  EXPECT_EQ(host.text("TimeMedium"), "01:07.250");
  EXPECT_EQ(host.text("TimeEasy"), "-");
  EXPECT_EQ(host.text("TimeHard"), "-");
  EXPECT_EQ(host.text("TimeVeryHard"), "-");
}

// A damaged store may hold a time of millions of characters: the screen
// shows its start, says so once, and leaves the stored text as it was.
TEST(RecordsScreen, AHugeStoredTimeShowsItsStartWithAnErrorLine) {
  const std::string huge(10'000'000, '7');
  MenuScreen menu([&huge](platform::Prefs& p) { p.setString("txttime1", huge); });
  TestHost& host = menu.open("Records");
  const std::string shown = host.text("TimeEasy");
  EXPECT_LE(shown.size(), platform::kLongestText);
  // The ellipsis takes three bytes in UTF-8, so that many fewer sevens are kept and the whole
  // comes to exactly the limit.
  EXPECT_EQ(shown, std::string(platform::kLongestText - 3, '7') + "…");
  // Comparing the whole list also proves that the error is reported once and that nothing else
  // was.
  EXPECT_EQ(host.errorLines(),
            std::vector<std::string>{"Stored \"txttime1\" holds a text of 10000000 bytes; showing its first 2000"});
  // Shortening is for display alone; writing the cut text back would lose the stored one.
  EXPECT_EQ(host.prefs().getString("txttime1").size(), huge.size());
}

TEST(RecordsScreen, CaptionsAndTitleByLanguage) {
  // The captions are pictures, chosen by adding the language code to the name, while the back
  // button is a text label.
  MenuScreen menu([](platform::Prefs& p) { p.setString("idioma", "it"); });
  TestHost& host = menu.open("Records");
  EXPECT_EQ(host.picture("tituloScores"), "tituloscores_it");
  EXPECT_EQ(host.picture("imagenEasy"), "scoreseasy_it");
  EXPECT_EQ(host.picture("imagenExtra"), "scoresextra_it");
  EXPECT_EQ(label(host, "botonBack"), "« Indietro");
}

TEST(RecordsScreen, WithoutABackButtonTheLadderRecordRunsTogether) {
  MenuScreen menu(
      [](platform::Prefs& p) {
        p.setInt("levelarcade", 7);
        p.setInt("scorearcade", 1250);
      },
      [](platform::ScreenRegistry& registry) {
        // Registers a variant of the screen: it runs the real Records design first and then takes
        // the back button away, so the rest stays as in the game.
        registry.add("Bare records", [](platform::Element root, platform::Engine& engine) {
          const platform::ScreenDesign* design = engine.screens().registry().find("Records");
          (*design)(root, engine);
          // The element is removed and the behaviour's own reference to it is emptied, so the
          // screen's code sees that it has no button.
          root.findChild("botonBack").destroy();
          root.behaviour<menus::Records>()->botonBack = {};
        });
      });
  // Level 7 and score 1250 are joined with no words, space or line break between them.
  EXPECT_EQ(menu.open("Bare records").text("TimeExtra"), "71250");
}

// Settings -------------------------------------------------------------------------------

TEST(SettingsScreen, SoundButtonShowsAndFlipsTheSwitch) {
  MenuScreen menu;
  TestHost& host = menu.open("Settings");
  // Nothing is stored for the sound, which counts as switched on.
  EXPECT_EQ(host.picture("botonSound"), "botonsonido_on");
  EXPECT_EQ(label(host, "botonSound"), "Sounds: Yes");
  host.tap("botonSound");
  host.frame();
  EXPECT_EQ(host.screen(), "Settings");
  EXPECT_EQ(host.picture("botonSound"), "botonsonido_off");
  EXPECT_EQ(label(host, "botonSound"), "Sounds: No");
  // The choice must reach the store as well as the button, or it would be lost at the next start.
  EXPECT_EQ(host.prefs().getString("sonido"), "off");
}

TEST(SettingsScreen, AnimationSwitchInPortuguese) {
  MenuScreen menu([](platform::Prefs& p) { p.setString("idioma", "pt"); });
  TestHost& host = menu.open("Settings");
  // Unlike the sound, the animations count as off when nothing is stored.
  EXPECT_EQ(label(host, "botonAnimaciones"), "Animações: Não");
  host.tap("botonAnimaciones");
  host.frame();
  EXPECT_EQ(label(host, "botonAnimaciones"), "Animações: Sim");
}

TEST(SettingsScreen, ChoosingGermanReloadsTheScreenInGerman) {
  MenuScreen menu;
  TestHost& host = menu.open("Settings");
  host.tap("botonDE");
  // The new texts appear after a frame, once the screen has been loaded again with the stored
  // language.
  host.frame();
  EXPECT_EQ(host.prefs().getString("idioma"), "de");
  EXPECT_EQ(label(host, "botonBack"), "« Zurück");
  EXPECT_EQ(label(host, "botonSound"), "Geräusche: Ja");
  EXPECT_EQ(label(host, "botonPrivacy"), "Daten Privatsphäre");
  EXPECT_EQ(host.picture("tituloSettings"), "titulosettings_de");
}

TEST(SettingsScreen, ChoosingTheLanguageAlreadyChosenStillReloads) {
  MenuScreen menu;
  TestHost& host = menu.open("Settings");
  // A handle to the button of the first load. Texts cannot show a reload when the language stays
  // the same, but this element dying can.
  const platform::Element before = host.find("botonEN");
  host.tap("botonEN");
  host.frame();
  EXPECT_FALSE(before.alive());
  EXPECT_EQ(host.prefs().getString("idioma"), "en");
}

TEST(SettingsScreen, LanguageButtonsNameTheirLanguagesInThemselves) {
  // German is set so that a name translated into the current language would show up as a
  // difference, such as "Englisch" for "English".
  MenuScreen menu([](platform::Prefs& p) { p.setString("idioma", "de"); });
  TestHost& host = menu.open("Settings");
  const std::pair<const char*, const char*> buttons[] = {{"botonEN", "English"},  {"botonES", "Español"},
                                                         {"botonFR", "Français"}, {"botonDE", "Deutsch"},
                                                         {"botonIT", "Italiano"}, {"botonPT", "Português"}};
  for (const auto& [button, name] : buttons) EXPECT_EQ(label(host, button), name);
}

// The language buttons that look chosen: a tick shown on a pill of the chosen picture.
std::vector<std::string> markedLanguages(TestHost& host) {
  std::vector<std::string> marked;
  for (const char* name : {"botonEN", "botonES", "botonFR", "botonDE", "botonIT", "botonPT"}) {
    const platform::Element button = host.find(name);
    const bool ticked = button.findChild(menus::Settings::kChosenMark).visible();
    // Checked for each button, chosen or not: a tick without the blue pill fails, and so does a
    // blue pill without a tick.
    EXPECT_EQ(ticked, button.picture().name == "pill_blue") << name << ": the tick and the pill go together";
    if (ticked) marked.emplace_back(name);
  }
  return marked;
}

TEST(SettingsScreen, MarksTheButtonOfTheLanguageTheScreenShows) {
  // Includes a code without a button and an empty code; both must mark English, because the mark
  // follows the texts shown and not the stored code.
  const std::pair<const char*, const char*> cases[] = {
      {"de", "botonDE"}, {"pt", "botonPT"}, {"en", "botonEN"},
      {"ja", "botonEN"}, {"", "botonEN"},  // English texts show for any other code
  };
  for (const auto& [code, button] : cases) {
    // A new game for each code, so no case inherits the language of the one before. The init
    // capture copies the code, since a structured binding could not be captured plainly before
    // C++20.
    MenuScreen menu([code = code](platform::Prefs& p) { p.setString("idioma", code); });
    TestHost& host = menu.open("Settings");
    EXPECT_EQ(markedLanguages(host), std::vector<std::string>{button}) << "stored \"" << code << "\"";
  }
}

TEST(SettingsScreen, TheMarkMovesToTheLanguageChosen) {
  MenuScreen menu([](platform::Prefs& p) { p.setString("idioma", "de"); });
  TestHost& host = menu.open("Settings");
  host.tap("botonFR");
  host.frame();
  // The whole list is compared, so the German button must have lost its mark as the French one
  // gained it.
  EXPECT_EQ(markedLanguages(host), std::vector<std::string>{"botonFR"});
  EXPECT_EQ(label(host, "botonFR"), "Français") << "the look changes, not the label";
  EXPECT_EQ(host.find("botonDE").picture().name, "pill_white");
}

TEST(SettingsScreen, PrivacyLabelHasNineEntries) {
  // Korean, Chinese and Japanese have a label here although the screen has no button for them.
  // Chinese goes by "cn"; "zh" is unknown and falls back to English, as the empty code does.
  const std::pair<const char*, const char*> cases[] = {
      {"ko", "데이터 프라이버시"},     {"es", "Privacidad de datos"}, {"it", "Privacy dei dati"},
      {"fr", "Confidentialité des données"}, {"de", "Daten Privatsphäre"},  {"pt", "Dados privados"},
      {"cn", "数据隐私"},             {"ja", "データのプライバシー"},      {"en", "Data Privacy"},
      {"", "Data Privacy"},          {"zh", "Data Privacy"}};
  for (const auto& [code, text] : cases) EXPECT_EQ(menus::privacyButtonLabel(code), text) << code;
}

TEST(SettingsScreen, JapaneseCodeShowsTheJapanesePrivacyLabelAndEnglishElsewhere) {
  // The privacy label knows more languages than the screen's other texts, so one code can give two
  // languages side by side.
  MenuScreen menu([](platform::Prefs& p) { p.setString("idioma", "ja"); });
  TestHost& host = menu.open("Settings");
  EXPECT_EQ(label(host, "botonPrivacy"), "データのプライバシー");
  EXPECT_EQ(label(host, "botonBack"), "« Back");
  EXPECT_EQ(label(host, "botonSound"), "Sounds: Yes");
}

TEST(SettingsScreen, PrivacyButtonOpensPrivacy) {
  MenuScreen menu;
  TestHost& host = menu.open("Settings");
  host.tap("botonPrivacy");
  host.frame();
  EXPECT_EQ(host.screen(), "Privacy");
}

// Leaving ------------------------------------------------------------------------------------

class MenuScreenExit : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuScreenExit, BackButtonAndBackKeyReturnToTheMainMenu) {
  MenuScreen menu;
  TestHost& host = menu.open(GetParam());
  host.tap("botonBack");
  host.frame();
  EXPECT_EQ(host.screen(), "Inicio");
  // The screen is opened again because the button has already left it; the back key is then tried
  // from the same starting point.
  host.load(GetParam());
  host.pressBack();
  host.frame();
  EXPECT_EQ(host.screen(), "Inicio");
}

// The screen name doubles as the test's name, which works because each is made of letters only, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Screens, MenuScreenExit, ::testing::Values("SelectLevel", "Records", "Settings"),
                         [](const auto& info) { return std::string(info.param); });

// Privacy ---------------------------------------------------------------------------------

TEST(PrivacyScreen, FirstAnswerGoesToTheMainMenuAndTellsTheAdvertNetwork) {
  MenuScreen menu;
  TestHost& host = menu.open("Privacy");
  // Booting may already have called the advert network; clearing the list makes its first entry
  // the one caused by the answer.
  host.ads().calls.clear();
  host.tap("botonAceptar");
  host.frame();
  EXPECT_EQ(host.prefs().getString("privacyconsent"), "yes");
  // No answer was stored before, so this counts as part of the first start and leads on to the
  // main menu.
  EXPECT_EQ(host.screen(), "Inicio");
  EXPECT_EQ(host.ads().calls.front(), "setPersonalizedAds true");
}

TEST(PrivacyScreen, LaterAnswerGoesBackToTheSettings) {
  // A stored answer is what marks this visit as a later one, and so sends the player back to the
  // settings.
  MenuScreen menu([](platform::Prefs& p) { p.setString("privacyconsent", "yes"); });
  TestHost& host = menu.open("Privacy");
  host.ads().calls.clear();
  host.tap("botonRechazar");
  host.frame();
  EXPECT_EQ(host.prefs().getString("privacyconsent"), "no");
  EXPECT_EQ(host.screen(), "Settings");
  // The network has to be told of a refusal too, or it would go on with the earlier consent.
  EXPECT_EQ(host.ads().calls.front(), "setPersonalizedAds false");
}

TEST(PrivacyScreen, AnythingButYesIsStoredAsNo) {
  MenuScreen menu;
  TestHost& host = menu.open("Privacy");
  // Called directly because the two answer buttons give no way to send another word. An unknown
  // answer must never count as consent.
  host.behaviour<menus::Privacy>()->setPrivacyConsent("maybe");
  EXPECT_EQ(host.prefs().getString("privacyconsent"), "no");
}

TEST(PrivacyScreen, GermanTexts) {
  MenuScreen menu([](platform::Prefs& p) { p.setString("idioma", "de"); });
  TestHost& host = menu.open("Privacy");
  EXPECT_EQ(label(host, "botonRechazar"), "Nicht jetzt");
  EXPECT_EQ(label(host, "botonPrivacy"), "Datenprivatsphäre");
  EXPECT_EQ(label(host, "botonAceptar"), "Annehmen");
  EXPECT_EQ(host.text("titulo"), "Zelquor");
  EXPECT_EQ(host.text("textoPrivacy2"), "Können wir Ihre Daten weiterhin verwenden, um Anzeigen für Sie anzupassen?");
}

TEST(PrivacyScreen, JapaneseCodeShowsTheEnglishSet) {
  // This screen has no Japanese texts, even though the settings show a Japanese label on the
  // button leading here.
  MenuScreen menu([](platform::Prefs& p) { p.setString("idioma", "ja"); });
  TestHost& host = menu.open("Privacy");
  EXPECT_EQ(host.text("textoPrivacy2"), "Can we continue to use your data to tailor ads for you?");
  EXPECT_EQ(label(host, "botonPrivacy"), "Privacy Policy");
  EXPECT_EQ(label(host, "botonRechazar"), "Not Now");
}

TEST(PrivacyScreen, BackKeyDoesNothing) {
  MenuScreen menu;
  TestHost& host = menu.open("Privacy");
  host.pressBack();
  // Two frames leave time for a change of screen or a shutdown to take effect, so that either
  // would be noticed.
  host.frame(2);
  EXPECT_EQ(host.screen(), "Privacy");
  // Staying on the screen is not enough: the key must not close the game either.
  EXPECT_TRUE(host.frontEnd().running());
}

TEST(PrivacyScreen, PagesOpenInTheBrowserAndStoreNothing) {
  MenuScreen menu;
  TestHost& host = menu.open("Privacy");
  host.tap("botonTerms");
  host.tap("botonPrivacy");
  // The terms are opened a second time to show that a page can be visited again and that each tap
  // counts.
  host.tap("botonTerms");
  const std::string terms(menus::deployment::kTermsUrl), policy(menus::deployment::kPrivacyPolicyUrl);
  EXPECT_EQ(host.device().openedUrls, (std::vector<std::string>{terms, policy, terms}));
  // Looks for the key itself: reading a page is not an answer, so the key must be absent and not
  // merely hold an empty text.
  EXPECT_FALSE(host.prefs().findString("privacyconsent"));
  EXPECT_EQ(host.screen(), "Privacy");
}

}  // namespace
