// A turned device lays the sudoku out as the screen opened at the new shape
// would be, whatever the player is doing, and the game goes on as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SudokuHarness.h"
#include "sudoku/Groups.h"

namespace {

using platform::Color;
using sudoku_testing::Element;
using sudoku_testing::Hand;
using sudoku_testing::SudokuScreen;
using sudoku_testing::SudokuSetup;
using sudoku_testing::Vec2;

constexpr Vec2 kPhone{1080, 1920};
constexpr Vec2 kTablet{1080, 1440};
constexpr Vec2 kTallPhone{1080, 2340};

struct Turn {
  const char* name;
  Vec2 from;
  Vec2 to;
};

constexpr Turn kTurns[] = {
    {"phone to tablet", kPhone, kTablet},
    {"tablet to phone", kTablet, kPhone},
    {"tablet to a tall phone", kTablet, kTallPhone},
};

SudokuSetup at(Vec2 canvas) {
  SudokuSetup setup;
  setup.canvas = canvas;
  return setup;
}

bool sameRect(const platform::Rect& a, const platform::Rect& b) {
  constexpr float kClose = 0.01f;
  return std::abs(a.x - b.x) < kClose && std::abs(a.y - b.y) < kClose && std::abs(a.width - b.width) < kClose &&
         std::abs(a.height - b.height) < kClose;
}

float fontSize(Element label) { return label.view<platform::Text>()->fontSize; }

// What a screen opened at that canvas shows once its numbers are out: the
// cells, the size of their digits, the numbers at home and the reach of a drop.
void expectLaidOutAsOpenedAt(SudokuScreen& turned, Vec2 canvas, const std::string& what) {
  SudokuScreen opened(at(canvas));
  opened.open();
  opened.waitForReveal();
  for (int i = 0; i < sudoku::kCells; ++i) {
    EXPECT_TRUE(sameRect(turned.cellAt(i).worldRect(), opened.cellAt(i).worldRect())) << what << ": cell " << i;
    EXPECT_FLOAT_EQ(fontSize(turned.cellAt(i).child(0)), fontSize(opened.cellAt(i).child(0))) << what << ": cell " << i;
  }
  for (int digit = 0; digit <= 9; ++digit) {
    EXPECT_TRUE(platform::samePosition(turned.dragger(digit).home(), opened.dragger(digit).home()))
        << what << ": number " << digit;
    EXPECT_TRUE(platform::samePosition(turned.number(digit).worldPosition(), opened.number(digit).worldPosition()))
        << what << ": number " << digit << " at home";
    EXPECT_FLOAT_EQ(turned.dragger(digit).maxDropDistance, opened.dragger(digit).maxDropDistance) << what;
  }
}

// How each cell looks: its digit, the digit's colour and the background's.
struct CellLook {
  std::string digit;
  Color ink;
  Color background;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

std::vector<CellLook> looks(SudokuScreen& screen) {
  std::vector<CellLook> all;
  for (int i = 0; i < sudoku::kCells; ++i) {
    const Element cell = screen.cellAt(i);
    all.push_back({cell.child(0).text(), cell.child(0).textColor(), cell.imageColor()});
  }
  return all;
}

// A digit given elsewhere in the cell's box: dropped there it stands in conflict.
int clashingDigit(SudokuScreen& screen, int index) {
  for (const int other : sudoku::boxGroup(index)) {
    if (screen.game().cells[other].clue) return screen.game().cells[other].solution;
  }
  return 0;
}

TEST(TurnedSudoku, TheDigitsAndTheirColoursStayAndADropOnTheNewBoardWritesItsCell) {
  for (const Turn& turn : kTurns) {
    SudokuScreen screen(at(turn.from));
    screen.open();
    screen.waitForReveal();
    const int placed = screen.firstEmptyCell();
    const int clash = clashingDigit(screen, placed);
    ASSERT_NE(clash, 0);
    screen.drop(clash, placed);
    screen.host().advance(0.4);
    const std::vector<CellLook> before = looks(screen);
    ASSERT_EQ(before[placed].ink, screen.game().conflictColor) << turn.name;

    screen.turn(turn.to);
    screen.host().advance(0.5);
    EXPECT_TRUE(looks(screen) == before) << turn.name << ": every cell keeps its digit and colours";
    EXPECT_EQ(screen.game().cells[placed].label, clash) << turn.name;

    const int next = screen.firstEmptyCell(placed);
    const int digit = screen.game().cells[next].solution;
    screen.drop(digit, next);
    EXPECT_EQ(screen.cellAt(next).child(0).text(), std::to_string(digit)) << turn.name;
    EXPECT_EQ(screen.game().cells[next].label, digit) << turn.name;
    EXPECT_LT(platform::distance(screen.number(digit).worldPosition(), screen.cellAt(next).worldPosition()), 0.01f)
        << turn.name << ": the drop shows on the cell where it now is";
    screen.host().advance(0.4);
    expectLaidOutAsOpenedAt(screen, turn.to, turn.name);
  }
}

// A turn takes the pointer away: the number goes home as after a cancelled
// touch, and the hand still held down carries nothing until it lets go.
TEST(TurnedSudoku, ADragInProgressEndsAsACancelledOneAndTheHeldPointerDoesNothing) {
  for (const bool finger : {false, true}) {
    const char* what = finger ? "a finger" : "the mouse";
    SudokuScreen screen(at(kPhone));
    screen.open();
    screen.waitForReveal();
    const int index = screen.firstEmptyCell();
    const float lift = finger ? screen.dragger(4).touchLift : 0;
    Hand hand{screen, finger};
    hand.press(screen.number(4).worldPosition());
    hand.move(screen.cellAt(index).worldPosition() - Vec2{0, lift + 20});
    hand.move(screen.cellAt(index).worldPosition() - Vec2{0, lift});
    ASSERT_TRUE(screen.cellAt(index).outlineShown()) << what;

    screen.turn(kTablet);
    EXPECT_TRUE(screen.dragger(4).gliding()) << what << ": it glides home";
    for (int i = 0; i < sudoku::kCells; ++i) EXPECT_FALSE(screen.cellAt(i).outlineShown()) << what << ": cell " << i;

    const Vec2 over = screen.cellAt(index).worldPosition() - Vec2{0, lift};
    hand.move(over + Vec2{0, 20});
    hand.move(over);
    hand.release(over);
    EXPECT_EQ(screen.cellAt(index).child(0).text(), "") << what;
    EXPECT_EQ(screen.game().cells[index].label, 0) << what;
    screen.host().advance(1);
    EXPECT_FALSE(screen.dragger(4).gliding()) << what;
    expectLaidOutAsOpenedAt(screen, kTablet, what);

    screen.drop(4, index);
    EXPECT_EQ(screen.cellAt(index).child(0).text(), "4") << what << ": the next drag takes the number as ever";
  }
}

TEST(TurnedSudoku, ANumberShowingItsDropOrGlidingHomeLandsAtItsNewHome) {
  struct Case {
    const char* what;
    bool onAClue;  // refused, so it glides home
  };
  for (const Case& c : {Case{"showing its drop", false}, Case{"gliding home", true}}) {
    SudokuScreen screen(at(kTablet));
    screen.open();
    screen.waitForReveal();
    const int index = c.onAClue ? screen.firstClue() : screen.firstEmptyCell();
    const std::string shown = c.onAClue ? screen.cellAt(index).child(0).text() : "7";
    screen.drop(7, index);
    ASSERT_TRUE(c.onAClue ? screen.dragger(7).gliding() : screen.dragger(7).dropping()) << c.what;
    const Vec2 drawn = screen.number(7).worldPosition();
    const Vec2 home = screen.dragger(7).home();

    screen.turn(kTallPhone);
    const Vec2 newHome = screen.dragger(7).home();
    if (c.onAClue) {
      // On from where the panel took it, at its speed: no jump.
      const Vec2 carried = drawn + (newHome - home);
      const double oneFrame = screen.dragger(7).resetSpeed * 100.0 * screen.host().frontEnd().step();
      EXPECT_LE(platform::distance(screen.number(7).worldPosition(), carried), oneFrame + 0.01) << c.what;
    } else {
      // The cell it showed on has moved away: it is home at once.
      EXPECT_TRUE(platform::samePosition(screen.number(7).worldPosition(), newHome)) << c.what;
    }
    screen.host().advance(0.5);
    EXPECT_FALSE(screen.dragger(7).gliding()) << c.what;
    EXPECT_FALSE(screen.dragger(7).dropping()) << c.what;
    EXPECT_FALSE(screen.number(7).flag("end")) << c.what;
    EXPECT_EQ(screen.cellAt(index).child(0).text(), shown) << c.what;
    expectLaidOutAsOpenedAt(screen, kTallPhone, c.what);
  }
}

// The board is made over many frames: a turn at any of them leaves a board
// laid out for the new shape, the cells built before it and after alike.
TEST(TurnedSudoku, ATurnWhileThePuzzleIsMadeGivesTheBoardOfTheNewShape) {
  struct Case {
    const char* what;
    std::function<bool(SudokuScreen&)> reached;
  };
  const Case cases[] = {
      {"while the cells come",
       [](SudokuScreen& s) { return s.host().engine().tree().findAllWithTag("cell").size() >= 30; }},
      {"while the clues are chosen", [](SudokuScreen& s) { return s.game().selecting(); }},
  };
  for (const Case& c : cases) {
    SudokuSetup setup = at(kPhone);
    // A limit no attempt reaches keeps the choice going over many frames.
    setup.ints["max clues"] = 17;
    setup.tweak = [](sudoku::Sudoku& game) {
      game.maxAttempts = 60;
      game.attemptsPerFrame = 4;
    };
    SudokuScreen screen(setup);
    screen.open();
    for (int i = 0; i < 2000 && !c.reached(screen); ++i) screen.host().frame();
    ASSERT_TRUE(c.reached(screen)) << c.what;

    screen.turn(kTablet);
    screen.waitForReveal();
    expectLaidOutAsOpenedAt(screen, kTablet, c.what);
  }
}

}  // namespace
