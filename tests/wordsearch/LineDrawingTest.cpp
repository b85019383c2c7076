/*
 * Drives the word search's line drawing through a headless front end and checks the bars on the
 * board, the list of registered lines and the words' found flags. Board sets up a level with known
 * words, and most tests then press, move and release at cell centres, running a frame after an
 * event so that the game takes it in. A bar in progress is currentLine; a release on another
 * letter adds it to lines, while other releases discard it. CatchRadius builds its own screen
 * because its parameter picks the device, and TouchBoard reruns Board's setup with a finger.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WordSearchHarness.h"
#include "wordsearch/DrawLinesMouseInput.h"
#include "wordsearch/DrawLinesTouchInput.h"

namespace wordsearch_testing {
namespace {

using wordsearch::WordSearch;

// Every level 6 × 6 with three fixed words.
WordSearchSetup fixedBoard(bool touch) {
  // Every puzzle of every category is replaced, so whichever level a test opens, word indices 0 to
  // 2 are valid and cells run from 0 to 35.
  WordSearchSetup setup;
  setup.touch = touch;
  setup.tweak = [](WordSearch& game) {
    game.textFileWords = false;
    for (auto& category : game.categories) {
      for (auto& puzzle : category.wordPuzzles) puzzle = {6, {"CAT", "DOG", "OWL"}, 0};
    }
  };
  return setup;
}

// A level ready to draw on, by mouse or by finger.
class Board : public ::testing::Test {
 protected:
  // The order matters: the screen must be open before a category can be chosen, and the advance
  // gives the level time to come in before the first press. The default argument lets TEST_F build
  // the fixture without parameters.
  explicit Board(bool touch = false) : screen(fixedBoard(touch)) {
    screen.open();
    screen.choose(0);
    screen.host().advance(1);
  }

  WordSearch& game() { return screen.game(); }
  wordsearch::DrawLines& lines() { return screen.lines(); }
  testing_support::TestHost& host() { return screen.host(); }
  platform::headless::HeadlessFrontEnd& pointer() { return host().frontEnd(); }
  // Returns a reference into the game's own data, so a found flag read through it is the current
  // one. An index past the last word throws instead of reading beyond the list.
  const wordsearch::wordData& word(int i) { return game().allWordData().at(static_cast<std::size_t>(i)); }
  std::vector<std::string> barNames() {
    std::vector<std::string> names;
    for (const Element bar : lines().lines) names.push_back(bar.name());
    return names;
  }
  // Bars on the board: the registered ones and any in progress.
  int barsShown() {
    // The floating word's label shares the parent with the bars and is left out. Comparing this
    // count with lines().lines shows a bar that was dropped from the list but still lies on the
    // board.
    int shown = 0;
    for (const Element child : host().findOnScreen("lines").children()) shown += child.name() == "wordEffectLabel" ? 0 : 1;
    return shown;
  }
  // Two cells neither of which ends a word.
  std::pair<int, int> plainCells() {
    // Three words have at most six end cells, so at least 30 of the 36 stay free and at(0) and
    // at(1) cannot throw. The two need not be neighbours: with ends at 1 and 2 the result is {0,
    // 3}.
    std::vector<int> free;
    for (int k = 0; k < 36; ++k) {
      bool ends = false;
      for (const auto& data : game().allWordData()) ends = ends || data.startPosition == k || data.endPosition == k;
      if (!ends) free.push_back(k);
    }
    return {free.at(0), free.at(1)};
  }

  WordSearchScreen screen;
};

TEST_F(Board, TheDesktopDrawsWithTheMouse) {
  EXPECT_NE(dynamic_cast<wordsearch::DrawLinesMouseInput*>(&lines()), nullptr);
}

// The middle line joins two plain cells and finds no word, so the second undo must leave every
// found flag alone. Names are start and end index, such as "0-2" for a line from cell 0 to cell 2,
// and keep the order of drawing.
TEST_F(Board, EveryFinishedLineStaysNamedByItsEndsAndUndoTakesThemNewestFirst) {
  const auto [a, b] = plainCells();
  screen.find(0);
  screen.drawLine(a, b);
  screen.find(1);
  const std::string cat = std::to_string(word(0).startPosition) + "-" + std::to_string(word(0).endPosition);
  const std::string dog = std::to_string(word(1).startPosition) + "-" + std::to_string(word(1).endPosition);
  const std::string plain = std::to_string(a) + "-" + std::to_string(b);
  EXPECT_EQ(barNames(), (std::vector<std::string>{cat, plain, dog}));
  host().frame();
  EXPECT_EQ(barsShown(), 3);

  lines().undo();
  EXPECT_FALSE(word(1).found);
  EXPECT_TRUE(word(0).found);
  lines().undo();
  EXPECT_TRUE(word(0).found);
  EXPECT_EQ(barNames(), (std::vector<std::string>{cat}));
  lines().undo();
  EXPECT_FALSE(word(0).found);
  lines().undo();  // nothing left: nothing happens
  host().frame();
  EXPECT_EQ(barsShown(), 0);
}

TEST_F(Board, TheUndoButtonTakesBackTheNewestLine) {
  screen.find(2);
  host().tap("undo");
  EXPECT_TRUE(lines().lines.empty());
  EXPECT_FALSE(word(2).found);
}

TEST_F(Board, TheBarRunsFromCentreToCentrePlusItsEndLengthTurnedAlongTheLine) {
  const int from = 0;
  // Index 14 lies in row 2, column 2, so the line is a true diagonal and both the length and the
  // angle are put to the test.
  const int to = 6 * 2 + 2;  // two down, two right
  pointer().mouseDown(screen.cellCentre(from));
  host().frame();
  pointer().mouseMove(screen.cellCentre(to));
  host().frame();
  const Element bar = lines().currentLine;
  ASSERT_TRUE(bar);
  // The label's parent is the cell, and cell and bar positions are compared as anchored positions.
  const Vec2 s = game().labels[from].parent().anchoredPosition();
  const Vec2 e = game().labels[to].parent().anchoredPosition();
  const float cell = game().width;
  EXPECT_NEAR(bar.size().x, distance(s, e) + cell * lines().lineEndLength, 0.01f);
  EXPECT_NEAR(bar.size().y, cell, 0.01f);  // as thick as a cell
  EXPECT_NEAR(bar.anchoredPosition().x, (s.x + e.x) / 2, 0.01f);
  EXPECT_NEAR(bar.anchoredPosition().y, (s.y + e.y) / 2, 0.01f);
  // Y grows upwards, so a line going down to the right has a negative angle.
  EXPECT_NEAR(bar.localRotation().z, -45, 0.01f);
  // Translucent, in the colour the floating word will take.
  EXPECT_FLOAT_EQ(bar.imageColor().a, lines().lineTransparency);
  EXPECT_EQ(bar.imageColor(), game().lastColor);
  pointer().mouseUp(screen.cellCentre(to));
  host().frame();
}

TEST_F(Board, WithNoEndLengthTheBarEndsAtTheTwoCentres) {
  // Both settings are changed before the press, so the bar is built with them. Cell centres lie
  // one cell width plus 6 apart: with a width of 100, three steps make 318.
  lines().lineEndLength = 0;
  lines().lineWithCellWidth = false;
  pointer().mouseDown(screen.cellCentre(0));
  host().frame();
  pointer().mouseMove(screen.cellCentre(3));
  host().frame();
  EXPECT_NEAR(lines().currentLine.size().x, 3 * (game().width + 6), 0.01f);
  EXPECT_NEAR(lines().currentLine.size().y, lines().lineWidth, 0.01f);
  EXPECT_NEAR(lines().currentLine.localRotation().z, 0, 0.01f);
}

// The bar first reaches the word's last letter, where a release would find the word. Only the
// place of the release may count, not the last letter caught on the way.
TEST_F(Board, LettingGoAwayFromEveryLetterDiscardsTheBar) {
  pointer().mouseDown(screen.cellCentre(word(0).startPosition));
  host().frame();
  pointer().mouseMove(screen.cellCentre(word(0).endPosition));
  host().frame();
  pointer().mouseMove({540, 60});  // over the banner
  host().frame();
  pointer().mouseUp({540, 60});
  host().frame(2);
  EXPECT_FALSE(word(0).found);
  EXPECT_TRUE(lines().lines.empty());
  EXPECT_EQ(barsShown(), 0);
}

TEST_F(Board, APressAwayFromTheLettersStartsNothing) {
  host().drag({540, 60}, screen.cellCentre(word(0).endPosition), 0.2);
  host().frame();
  EXPECT_EQ(barsShown(), 0);
  EXPECT_FALSE(lines().drawing);
  EXPECT_FALSE(word(0).found);
}

// The bar has already covered the whole word when it returns, so this also shows that an end cell
// once reached is forgotten.
TEST_F(Board, ALineBackToItsStartIsDiscarded) {
  const int start = word(0).startPosition;
  pointer().mouseDown(screen.cellCentre(start));
  host().frame();
  pointer().mouseMove(screen.cellCentre(word(0).endPosition));
  host().frame();
  pointer().mouseMove(screen.cellCentre(start));
  host().frame();
  pointer().mouseUp(screen.cellCentre(start));
  host().frame(2);
  EXPECT_TRUE(lines().lines.empty());
  EXPECT_EQ(barsShown(), 0);
}

// Word 0 is drawn and undone first, so an end cell left over from that line would pair with the
// tapped start and find the word again.
TEST_F(Board, ATapRegistersNoLineFromTheEndOfAnEarlierOne) {
  screen.find(0);
  lines().undo();
  // Pressed and let go on a letter without moving: the end is not the last line's.
  host().tapAt(screen.cellCentre(word(0).startPosition));
  host().frame();
  EXPECT_TRUE(lines().lines.empty());
  EXPECT_FALSE(word(0).found);
  EXPECT_EQ(barsShown(), 0);
}

// No frame runs between the two events, so the game meets both at once. Finding a word afterwards
// shows that the next line still starts normally.
TEST_F(Board, APressAndReleaseInOneFrameLeavesNoBarBehind) {
  const Vec2 at = screen.cellCentre(word(1).startPosition);
  pointer().mouseDown(at);
  pointer().mouseUp(at);
  host().frame(2);
  EXPECT_FALSE(lines().drawing);
  EXPECT_EQ(barsShown(), 0);
  screen.find(1);
  EXPECT_TRUE(word(1).found);
}

// Undo works on registered lines only: it takes word 0's line while word 1's bar is still held.
// The release then registers that bar, which leaves one line.
TEST_F(Board, UndoDuringADragLeavesTheBarInProgress) {
  screen.find(0);
  pointer().mouseDown(screen.cellCentre(word(1).startPosition));
  host().frame();
  pointer().mouseMove(screen.cellCentre(word(1).endPosition));
  host().frame();
  lines().undo();
  EXPECT_TRUE(lines().currentLine);
  pointer().mouseUp(screen.cellCentre(word(1).endPosition));
  host().frame();
  EXPECT_TRUE(word(1).found);
  EXPECT_FALSE(word(0).found);
  EXPECT_EQ(lines().lines.size(), 1u);
}

// While the level runs, undo also clears the word's found flag; once it is done, only the bar
// goes, from three to two.
TEST_F(Board, UndoAfterTheLevelRemovesTheBarAndLeavesTheWords) {
  for (int i = 0; i < 3; ++i) screen.find(i);
  ASSERT_TRUE(game().levelDone());
  lines().undo();
  EXPECT_EQ(lines().lines.size(), 2u);
  EXPECT_TRUE(word(2).found);
  // The end panel covers the board: no more lines start.
  screen.find(0);
  EXPECT_EQ(lines().lines.size(), 2u);
}

// Catch radius: half a cell for the mouse, 1/1.2 of a cell for a finger.
struct CatchCase {
  bool touch;
  // Distance of the press from the cell's centre, in cell widths, measured along the diagonal.
  float offsetInCells;
  bool caught;
};

class CatchRadius : public ::testing::TestWithParam<CatchCase> {};

TEST_P(CatchRadius, APressCatchesTheLetterOnlyWithinTheRadius) {
  const CatchCase c = GetParam();
  WordSearchScreen screen(fixedBoard(c.touch));
  screen.open();
  screen.choose(0);
  screen.host().advance(1);
  // The top-left cell, pressed beyond its outer corner, where no other
  // letter is nearer.
  const float offset = c.offsetInCells * screen.game().width / std::sqrt(2.0f);
  // Dividing by the root of two gives each axis its share of the diagonal. With a width of 100 and
  // 0.55 cells, each axis moves about 38.9 and the press lies 55 away: outside the mouse's 50,
  // inside the finger's 83.3.
  const Vec2 at = screen.cellCentre(0) + Vec2{-offset, offset};
  auto& frontEnd = screen.host().frontEnd();
  if (c.touch) {
    frontEnd.touchBegin(1, at);
  } else {
    frontEnd.mouseDown(at);
  }
  screen.host().frame();
  EXPECT_EQ(screen.lines().startCharacterCell.has_value(), c.caught);
  EXPECT_EQ(screen.lines().drawing, c.caught);
}

// The cases sit closely on both sides of each limit, and 0.55 is used for both devices because
// only the finger catches there.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, CatchRadius,
                         ::testing::Values(CatchCase{false, 0.45f, true}, CatchCase{false, 0.55f, false},
                                           CatchCase{true, 0.55f, true}, CatchCase{true, 0.8f, true},
                                           CatchCase{true, 0.86f, false}));

// With a finger ----------------------------------------------------------------------

class TouchBoard : public Board {
 protected:
  TouchBoard() : Board(true) {}
};

TEST_F(TouchBoard, ATouchDeviceDrawsWithTheFingerAndFindsWords) {
  EXPECT_NE(dynamic_cast<wordsearch::DrawLinesTouchInput*>(&lines()), nullptr);
  screen.touchLine(word(0).startPosition, word(0).endPosition);
  EXPECT_TRUE(word(0).found);
  EXPECT_EQ(lines().lines.size(), 1u);
  // The mouse draws nothing here.
  screen.drawLine(word(1).startPosition, word(1).endPosition);
  EXPECT_FALSE(word(1).found);
}

// The last argument ends the touch by cancelling it on the word's final letter, where a normal
// release would have found the word.
TEST_F(TouchBoard, ACancelledTouchDiscardsTheBarInProgress) {
  screen.touchLine(word(0).startPosition, word(0).endPosition, true);
  host().frame();
  EXPECT_FALSE(word(0).found);
  EXPECT_FALSE(lines().drawing);
  EXPECT_TRUE(lines().lines.empty());
  EXPECT_EQ(barsShown(), 0);
  // The next touch draws as usual.
  screen.touchLine(word(0).startPosition, word(0).endPosition);
  EXPECT_TRUE(word(0).found);
}

// Start and end are the same cell while the finger rests, so the bar's middle is that cell's
// centre. Lifting there registers nothing.
TEST_F(TouchBoard, AFingerHeldStillKeepsTheBarOnItsStartLetter) {
  pointer().touchBegin(1, screen.cellCentre(word(2).startPosition));
  host().frame(5);
  ASSERT_TRUE(lines().currentLine);
  const Vec2 start = game().labels[word(2).startPosition].parent().anchoredPosition();
  EXPECT_NEAR(lines().currentLine.anchoredPosition().x, start.x, 0.01f);
  EXPECT_NEAR(lines().currentLine.anchoredPosition().y, start.y, 0.01f);
  pointer().touchEnd(1, screen.cellCentre(word(2).startPosition));
  host().frame();
  EXPECT_EQ(barsShown(), 0);
}

}  // namespace
}  // namespace wordsearch_testing
