// The word search turned between shapes: laid out as the screen opened at
// the new shape, with the lines, marks and the game going on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "CaseNames.h"
#include "WordSearchHarness.h"
#include "platform/ElementParts.h"

namespace wordsearch_testing {
namespace {

using wordsearch::WordSearch;

// All three share the width 1080, so a turn changes only the height and with it the ratio: about
// 1.78, 1.33 and 2.17 high to one wide.
constexpr Vec2 kPortrait{1080, 1920};
constexpr Vec2 kWide{1080, 1440};  // a tablet, or any window wider than 3:4
constexpr Vec2 kTallPhone{1080, 2340};

// Every level 6 × 6 with three fixed words.
WordSearchSetup fixedBoard(Vec2 canvas, bool touch = false) {
  // Screens made for different canvases get the same words, which comparing a turned screen with a
  // freshly opened one relies on.
  WordSearchSetup setup;
  setup.canvas = canvas;
  setup.touch = touch;
  setup.tweak = [](WordSearch& game) {
    game.textFileWords = false;
    for (auto& category : game.categories) {
      for (auto& puzzle : category.wordPuzzles) puzzle = {6, {"CAT", "DOG", "OWL"}, 0};
    }
  };
  return setup;
}

// Resizes the canvas of the running screen, then runs one frame for the layout to follow. That
// frame moves the game on as well, so a test comparing times or positions must allow for it.
void turn(WordSearchScreen& screen, Vec2 canvas) {
  screen.host().engine().tree().setCanvasSize(canvas);
  screen.host().frame();
}

// Every shown element by its path of names: where it lies and the size of its text.
struct Place {
  platform::Rect rect;
  // Stays 0 for an element without text, so such elements compare equal here.
  float fontSize = 0;
};
using Places = std::map<std::string, Place>;

// A hidden element ends the walk for its whole subtree, so nothing beneath it is recorded.
void collect(Element element, const std::string& path, Places& places) {
  if (!element.visible()) return;
  const auto* text = element.view<platform::Text>();
  places[path] = {element.worldRect(), text != nullptr ? text->fontSize : 0};
  std::map<std::string, int> seen;
  for (const Element child : element.children()) {
    const std::string name = child.name();
    // The number counts siblings of the same name from 0, so two children "row" become "row#0" and
    // "row#1". Without it the second would overwrite the first in the map.
    collect(child, path + "/" + name + "#" + std::to_string(seen[name]++), places);
  }
}

Places placesOf(WordSearchScreen& screen) {
  Places places;
  collect(screen.host().engine().tree().screenRoot(), "screen", places);
  return places;
}

// Layout in floats by different roads may differ in the last places.
constexpr float kTolerance = 2;

// All four rectangle values and the font size must agree, each on its own; a difference of exactly
// 2 still passes.
bool near(const Place& a, const Place& b) {
  const auto close = [](float x, float y) { return std::abs(x - y) <= kTolerance; };
  return close(a.rect.x, b.rect.x) && close(a.rect.y, b.rect.y) && close(a.rect.width, b.rect.width) &&
         close(a.rect.height, b.rect.height) && close(a.fontSize, b.fontSize);
}

struct Turn {
  const char* name;
  Vec2 from;
  Vec2 to;
  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the object's
  // bytes.
  friend void PrintTo(const Turn& t, std::ostream* out) { *out << t.name; }
};

constexpr Turn kTurns[] = {
    {"PortraitToWide", kPortrait, kWide},
    {"WideToPortrait", kWide, kPortrait},
    {"WideToTallPhone", kWide, kTallPhone},
};

// What the player has done when the device turns.
struct Progress {
  const char* name;
  // Starts from a screen not yet opened. It is run on two separate screens, so it must do the same
  // thing each time and keep no state of its own.
  std::function<void(WordSearchScreen&)> play;
};

void inPlay(WordSearchScreen& screen) {
  screen.open();
  screen.choose(0);
  screen.host().advance(1);
}

// The states differ in how settled the screen is: some are turned after a long advance, others
// while a level is coming in or shortly after a word was found, when movement may still be under
// way.
const Progress kProgress[] = {
    {"ChoosingACategory", [](WordSearchScreen& screen) { screen.open(); }},
    {"LevelComingIn", [](WordSearchScreen& screen) { screen.open(); screen.choose(0); }},
    {"TwoWordsFound",
     [](WordSearchScreen& screen) {
       inPlay(screen);
       screen.find(0);
       screen.find(2);
       screen.host().advance(2);
     }},
    {"WordJustFound",
     [](WordSearchScreen& screen) {
       inPlay(screen);
       screen.find(1);
       screen.host().advance(0.3);
     }},
    {"LevelDone",
     [](WordSearchScreen& screen) {
       inPlay(screen);
       for (int word = 0; word < 3; ++word) screen.find(word);
       screen.host().advance(2);
     }},
};

struct TurnCase {
  std::string name;
  // Points into kProgress, which lives as long as the program, so copies of the case stay valid.
  const Progress* progress;
  Turn turn;
  friend void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<TurnCase> everyTurnCase() {
  std::vector<TurnCase> cases;
  // Taken by reference because its address is stored in the case; the address of a loop copy would
  // dangle. Five states times three turns give 15 cases, named like "LevelDone_WideToPortrait".
  for (const Progress& progress : kProgress) {
    for (const Turn& turn : kTurns) cases.push_back({std::string(progress.name) + "_" + turn.name, &progress, turn});
  }
  return cases;
}

class TurnedScreen : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnedScreen, LiesAsTheScreenOpenedAtTheNewShape) {
  const TurnCase& c = GetParam();
  WordSearchScreen turned(fixedBoard(c.turn.from));
  c.progress->play(turned);
  turn(turned, c.turn.to);
  // The same frames at the new shape from the start.
  WordSearchScreen opened(fixedBoard(c.turn.to));
  c.progress->play(opened);
  // Matches the frame that turn() runs, so both screens have had the same amount of time and
  // moving elements can be compared.
  opened.host().frame();

  const Places got = placesOf(turned);
  const Places want = placesOf(opened);
  // This loop finds elements that are missing or misplaced after the turn; the one after it finds
  // those left over. Both are needed, as neither map has to contain the other's paths.
  for (const auto& [path, place] : want) {
    const auto it = got.find(path);
    if (it == got.end()) {
      ADD_FAILURE() << path << " shows when opened at the new shape, not after the turn";
      // There is no place to compare, and going on would dereference the end iterator.
      continue;
    }
    EXPECT_TRUE(near(it->second, place)) << path;
  }
  for (const auto& [path, place] : got) EXPECT_TRUE(want.contains(path)) << path << " shows only after the turn";
}

INSTANTIATE_TEST_SUITE_P(EveryStateAndTurn, TurnedScreen, ::testing::ValuesIn(everyTurnCase()), testing_support::ByName());

// Play after the turn -----------------------------------------------------------------

class PlayAfterTheTurn : public ::testing::TestWithParam<Turn> {
 protected:
  // The level is already in play at the old shape when a test body starts; each test makes the
  // turn itself.
  PlayAfterTheTurn() : screen(fixedBoard(GetParam().from)) { inPlay(screen); }

  WordSearch& game() { return screen.game(); }
  const wordsearch::wordData& word(int i) { return game().allWordData().at(static_cast<std::size_t>(i)); }
  // World position, because cells and bars are compared across different parents.
  Vec2 cellPlace(int index) { return game().labels.at(static_cast<std::size_t>(index)).parent().worldPosition(); }

  WordSearchScreen screen;
};

TEST_P(PlayAfterTheTurn, LinesFoundBeforeLieOverTheirLettersAndANewLineFindsItsWord) {
  screen.find(0);
  screen.find(2);
  const float cellBefore = game().width;
  turn(screen, GetParam().to);
  // If the cells kept their size, bars left untouched could pass the size checks below, so the
  // test stops here.
  ASSERT_NE(game().width, cellBefore);

  // A reference to the live list, which is why the last check sees the third bar without fetching
  // the list again.
  const auto& bars = screen.lines().lines;
  // Gives the word for each bar in order of drawing: bars[0] belongs to word 0 and bars[1] to word
  // 2.
  const int drawn[] = {0, 2};  // bar by bar
  ASSERT_EQ(bars.size(), std::size(drawn));
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Element bar = bars[i];
    const int w = drawn[i];
    const Vec2 first = cellPlace(word(w).startPosition);
    const Vec2 last = cellPlace(word(w).endPosition);
    const Vec2 middle = (first + last) * 0.5f;
    EXPECT_NEAR(bar.worldRect().center().x, middle.x, 0.5f) << word(w).word;
    EXPECT_NEAR(bar.worldRect().center().y, middle.y, 0.5f) << word(w).word;
    // From letter to letter, half a cell less a tenth past each, as thick as a cell.
    EXPECT_NEAR(bar.size().x, distance(first, last) + 0.9f * game().width, 0.5f) << word(w).word;
    EXPECT_NEAR(bar.size().y, game().width, 0.01f) << word(w).word;
  }

  screen.find(1);
  EXPECT_TRUE(word(1).found);
  EXPECT_TRUE(game().levelDone());
  EXPECT_EQ(bars.size(), 3u);
}

// The label's height is measured from the word's last cell, since the cell itself moves with the
// turn. The same two handles are read before and after, so the turn has to move these elements
// rather than replace them.
TEST_P(PlayAfterTheTurn, TheFloatingWordRisesOnFromItsCell) {
  screen.find(1);
  screen.host().advance(0.2);
  const Element floating = screen.host().find("wordEffectLabel");
  ASSERT_TRUE(floating);
  const Element cell = game().labels[word(1).endPosition].parent();
  const float above = floating.anchoredPosition().y - cell.anchoredPosition().y;
  turn(screen, GetParam().to);
  ASSERT_TRUE(screen.host().visible("wordEffectLabel"));
  // The turn's own frame lifts the label by speed times step: at a speed of 100 and a step of 0.02
  // that would be 2 units.
  const float risenInTheTurn = game().wordEffectSpeed * static_cast<float>(screen.host().frontEnd().step());
  EXPECT_NEAR(floating.anchoredPosition().y - cell.anchoredPosition().y, above + risenInTheTurn, 0.5f);
  const platform::Rect board = screen.host().find("board").worldRect();
  EXPECT_GE(floating.worldPosition().x, board.x);
  EXPECT_LE(floating.worldPosition().x, board.x + board.width);
}

INSTANTIATE_TEST_SUITE_P(EveryTurn, PlayAfterTheTurn, ::testing::ValuesIn(kTurns), testing_support::ByName());

// A line in progress at the turn ------------------------------------------------------

// The mouse's button or a finger, held on the board.
struct Pointer {
  const char* name;
  bool touch;
  // Plain function pointers are enough, since the lambdas below capture nothing. They let one test
  // body run for both devices.
  void (*press)(platform::headless::HeadlessFrontEnd&, Vec2);
  void (*move)(platform::headless::HeadlessFrontEnd&, Vec2);
  void (*release)(platform::headless::HeadlessFrontEnd&, Vec2);
  friend void PrintTo(const Pointer& p, std::ostream* out) { *out << p.name; }
};

// The finger keeps the id 1 from press to release, so the three calls belong to one touch.
const Pointer kPointers[] = {
    {"Mouse", false, [](auto& input, Vec2 at) { input.mouseDown(at); }, [](auto& input, Vec2 at) { input.mouseMove(at); },
     [](auto& input, Vec2 at) { input.mouseUp(at); }},
    {"Finger", true, [](auto& input, Vec2 at) { input.touchBegin(1, at); },
     [](auto& input, Vec2 at) { input.touchMove(1, at); }, [](auto& input, Vec2 at) { input.touchEnd(1, at); }},
};

class LineInProgress : public ::testing::TestWithParam<Pointer> {
 protected:
  // The parameter is the pointer, not a turn, so the start is always portrait and the test turns
  // to wide itself.
  LineInProgress() : screen(fixedBoard(kPortrait, GetParam().touch)) { inPlay(screen); }

  WordSearch& game() { return screen.game(); }
  const wordsearch::wordData& word(int i) { return game().allWordData().at(static_cast<std::size_t>(i)); }
  platform::headless::HeadlessFrontEnd& input() { return screen.host().frontEnd(); }
  // A touch board takes no lines from the mouse, so the finger needs its own way to draw.
  void drawWord(int w) {
    if (GetParam().touch) {
      screen.touchLine(word(w).startPosition, word(w).endPosition);
    } else {
      screen.find(w);
    }
  }
  int barsShown() {
    int shown = 0;
    for (const Element child : screen.host().findOnScreen("lines").children()) {
      shown += child.name() == "wordEffectLabel" ? 0 : 1;
    }
    return shown;
  }

  WordSearchScreen screen;
};

// The count of bars tells the story: two with word 1's bar in progress, one after the turn, and
// still one after the held pointer has passed over the whole word and let go. Only a new press may
// start a line again.
TEST_P(LineInProgress, EndsAtTheTurnAsACancelledTouchAndTheHeldPointerDrawsNoMore) {
  const Pointer& pointer = GetParam();
  drawWord(0);
  pointer.press(input(), screen.cellCentre(word(1).startPosition));
  screen.host().frame();
  pointer.move(input(), screen.cellCentre(word(1).endPosition));
  screen.host().frame();
  ASSERT_TRUE(screen.lines().drawing);
  ASSERT_EQ(barsShown(), 2);

  turn(screen, kWide);
  EXPECT_FALSE(screen.lines().drawing);
  EXPECT_FALSE(screen.lines().currentLine);
  EXPECT_EQ(barsShown(), 1);

  // Still held, it moves over the word's letters at their new places and lets go there.
  pointer.move(input(), screen.cellCentre(word(1).startPosition));
  screen.host().frame();
  // cellCentre is asked again after the turn, so this is the letter's new place. The path would
  // find the word if the old press still counted.
  pointer.move(input(), screen.cellCentre(word(1).endPosition));
  screen.host().frame();
  pointer.release(input(), screen.cellCentre(word(1).endPosition));
  screen.host().frame();
  EXPECT_FALSE(word(1).found);
  EXPECT_EQ(screen.lines().lines.size(), 1u);
  EXPECT_EQ(barsShown(), 1);
  EXPECT_TRUE(word(0).found);

  // The next line draws as usual.
  drawWord(1);
  EXPECT_TRUE(word(1).found);
  EXPECT_EQ(screen.lines().lines.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(MouseAndFinger, LineInProgress, ::testing::ValuesIn(kPointers), testing_support::ByName());

}  // namespace
}  // namespace wordsearch_testing
