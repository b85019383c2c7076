/*
 * Drives the sliding puzzle through a simulated host and checks that the board model, the elements
 * on screen and the stored settings agree. Each test puts stored values, canvas, seed or tweaks
 * into a SlidingSetup, builds a SlidingScreen from it and normally calls open(), after which the
 * shuffled tiles can be played. Input goes in as mouse, touch or tap events, and the host then has
 * to run frames or advance its clock before the results are read. The level and the mode live in
 * the host's preferences, which the screen reads at the start and writes during play, so many
 * tests look there as well as at the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SlidingHarness.h"
#include "shell/ScreenNames.h"
#include "sliding/Geometry.h"
#include "sliding/Keys.h"
#include "sliding/Levels.h"
#include "sliding/Shuffle.h"

namespace {

using platform::Element;
using platform::Vec2;
using sliding_testing::SlidingScreen;
using sliding_testing::SlidingSetup;

// Stores the level before the screen exists, because it is read when the screen starts. Levels are
// stored from zero and shown from one: a stored 4 appears as "- Level 5 -".
SlidingSetup withLevel(int level) {
  SlidingSetup setup;
  setup.ints[std::string(sliding::keys::level)] = level;
  return setup;
}

// Mode 1 starts the game with slide off, so a press moves a tile without a drag. With nothing
// stored the game starts in drag mode.
SlidingSetup tapMode() {
  SlidingSetup setup;
  setup.ints[std::string(sliding::keys::mode)] = 1;
  return setup;
}

// Reads the preferences afresh on each call, so it tells what has been written and not which
// picture is on screen.
int storedLevel(SlidingScreen& screen) { return screen.host().prefs().getInt(sliding::keys::level); }

// Start ----------------------------------------------------------------------------

struct LevelCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and made of
  // letters, digits or underscores.
  const char* name;
  bool stored;
  // Ignored when stored is false; the test then starts with an empty setup.
  int level;
  std::string label;
  // Tiles along one side. A size of 3 means 8 tiles, since one of the 9 slots stays free.
  int size;
};

class LevelAtStart : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelAtStart, ShowsTheStoredPictureAndItsLabel) {
  const LevelCase& c = GetParam();
  SlidingScreen screen(c.stored ? withLevel(c.level) : SlidingSetup{});
  screen.open();
  EXPECT_EQ(screen.host().text("levelLabel"), c.label);
  EXPECT_EQ(screen.game().size, c.size);
  EXPECT_EQ(static_cast<int>(screen.game().tiles.size()), c.size * c.size - 1);
  EXPECT_TRUE(screen.host().errorLines().empty());
}

// The sizes of the fifth and last pictures come from the level table, so the table can change
// without touching these cases. The first picture is pinned to 3, and every stored value outside 0
// to 9 has to fall back to it.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelAtStart,
    testing::Values(LevelCase{"Missing", false, 0, "- Level 1 -", 3}, LevelCase{"First", true, 0, "- Level 1 -", 3},
                    LevelCase{"Fifth", true, 4, "- Level 5 -", sliding::kLevels[4].size},
                    LevelCase{"Last", true, 9, "- Level 10 -", sliding::kLevels[9].size},
                    // After the last picture, and for a value that was never a level: the first picture.
                    LevelCase{"PastTheLast", true, 10, "- Level 1 -", 3},
                    LevelCase{"FarPast", true, 1 << 30, "- Level 1 -", 3},
                    LevelCase{"Negative", true, -3, "- Level 1 -", 3}),
    [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// Checks the link between a tile's index, its number and its part of the picture. Names and slots
// count from 0 while numbers count from 1, so the tile named "4" shows 5 and belongs in the middle
// slot.
TEST(SlidingStart, CutsThePictureIntoNamedTilesWithTheBottomRightSlotFree) {
  SlidingScreen screen;
  screen.open();
  auto& game = screen.game();
  ASSERT_EQ(game.tiles.size(), 8u);
  ASSERT_EQ(game.baseTiles.size(), 9u);
  // The test host's pictures are 256 pixels square: pieces of 85, the last
  // pixel column and row never shown.
  for (int count = 0; count < 8; ++count) {
    // The order of game.tiles is the solved order, not the shuffled one, so the index alone gives
    // the home slot and the expected piece.
    const sliding::tile& each = game.tiles[static_cast<std::size_t>(count)];
    SCOPED_TRACE(count);
    EXPECT_EQ(each.mainTile.name(), std::to_string(count));
    EXPECT_EQ(each.number, count + 1);
    EXPECT_EQ(each.originalBaseTile, game.baseTiles[static_cast<std::size_t>(count)]);
    EXPECT_EQ(each.mainTile.child(0).child(0).text(), std::to_string(count + 1));
    const platform::Picture piece = each.mainTile.picture();
    EXPECT_EQ(piece.name, "sliding_picture_1");
    // Picture regions are measured from the bottom, while slots are counted from the top, hence 2
    // - row. Index 5 is row 1, column 2, so its piece starts at x 170, y 85; index 0 starts at x
    // 0, y 170.
    const int row = count / 3, column = count % 3;
    EXPECT_EQ(piece.region, (platform::PixelRect{85 * column, 85 * (2 - row), 85, 85}));
    EXPECT_EQ(each.mainTile.size(), (Vec2{game.cellWidth, game.cellWidth}));
  }
  // The board model marks the free slot with 0.
  EXPECT_EQ(screen.board().tileAt(8), 0);
  EXPECT_FALSE(screen.board().solved());
  EXPECT_EQ(screen.host().findOnScreen("tilesPanel").childCount(), 8) << "no tile made for a rejected shuffle";
}

// Runs twelve seeds, since one lucky shuffle would prove little. On a board three wide a sideways
// move leaves the reading order alone and an up or down move carries a tile past two others, so
// the parity of the inversions cannot change. The solved order has none, so an odd count, such as
// the single one in 2 1 3 4 5 6 7 8, could not be solved.
TEST(SlidingStart, EveryShownArrangementCanBeSolved) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    SlidingSetup setup;
    setup.seed = seed;
    SlidingScreen screen(setup);
    screen.open();
    const std::vector<int> shown = screen.shownReadingOrder();
    ASSERT_EQ(shown.size(), 8u) << "every tile on a slot of its own";
    EXPECT_EQ(sliding::inversions(shown) % 2, 0);
    EXPECT_FALSE(screen.board().solved());
    // The elements stand where the board model says.
    for (int k = 0; k < 9; ++k) {
      // An empty element means no tile stands there, as on the free slot, and there is no position
      // to compare.
      if (const Element tile = screen.tileOn(k)) {
        EXPECT_TRUE(platform::samePosition(tile.anchoredPosition(), screen.slot(k).anchoredPosition()));
      }
    }
  }
}

// The expected values are worked out from the element's real size and the live layout with the
// same geometry functions, so the test pins that the screen applies them without fixing any pixel
// numbers.
TEST(SlidingStart, FitsTheCellsAndCentresTheBoardVertically) {
  SlidingScreen screen;
  screen.open();
  auto& game = screen.game();
  const auto& layout = *game.element().view<platform::GridLayout>();
  const Vec2 side = game.element().size();
  const sliding::GridMetrics metrics{side.x, side.y, layout.spacing.x, layout.spacing.y, layout.padding.left,
                                     layout.padding.right};
  EXPECT_FLOAT_EQ(game.cellWidth, sliding::cellWidth(metrics, 3));
  EXPECT_EQ(layout.cellSize, (Vec2{game.cellWidth, game.cellWidth}));
  EXPECT_EQ(layout.padding.top, sliding::centredTopPadding(metrics, game.cellWidth, 3));
}

TEST(SlidingStart, WithoutVerticalCentringTheTopPaddingStaysAsDesigned) {
  SlidingSetup setup;
  // Both changes go in through the setup, because the switch has to be off before the layout is
  // fitted. After open() it would be too late to keep the padding from being replaced.
  setup.tweak = [](sliding::SlidingPuzzle& game) {
    game.centerVertically = false;
    game.element().part<platform::GridLayout>()->padding.top = 37;
  };
  SlidingScreen screen(setup);
  screen.open();
  EXPECT_EQ(screen.game().element().view<platform::GridLayout>()->padding.top, 37);
}

// Loads the screen by hand instead of calling open(), so that the clock can be stopped between one
// tile and the next.
TEST(SlidingSpawn, ShowsOneTileAtATimeWithTintedBorders) {
  SlidingScreen screen;
  auto& host = screen.host();
  host.load(shell::screens::slidingPuzzle);
  host.frame();  // the slots are placed; the tiles are cut
  auto& game = screen.game();
  // The effect's time is shared among all nine slots, but only eight hold a tile, so the loop
  // below needs eight steps to bring up the whole board.
  const double step = game.spawnEffectTime / 9;
  // Counts active tiles and not the length of game.tiles, because all eight tiles already exist,
  // hidden, before the first one is shown.
  const auto shown = [&] {
    int count = 0;
    for (const auto& each : game.tiles) count += each.mainTile.activeSelf() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(shown(), 0);
  for (int expected = 1; expected <= 8; ++expected) {
    host.advance(step);
    EXPECT_EQ(shown(), expected);
  }
  for (const auto& each : game.tiles) {
    // Children 1 and 2 of a tile are its borders and child 0 holds its number. The order of the
    // children matters here, as they are reached by index.
    EXPECT_EQ(each.mainTile.child(1).imageColor(), game.borderEffectColor);
    EXPECT_EQ(each.mainTile.child(2).imageColor(), game.borderEffectColor);
    EXPECT_TRUE(each.mainTile.child(0).activeSelf()) << "numbers shown";
  }
}

// Hiding the numbers must not skip the tinting, although both concern children of the same tile.
TEST(SlidingSpawn, WithoutNumbersTheBordersAreStillTinted) {
  SlidingSetup setup;
  setup.tweak = [](sliding::SlidingPuzzle& game) { game.displayNumbers = false; };
  SlidingScreen screen(setup);
  screen.open();
  for (const auto& each : screen.game().tiles) {
    EXPECT_FALSE(each.mainTile.child(0).activeSelf());
    EXPECT_EQ(each.mainTile.child(1).imageColor(), screen.game().borderEffectColor);
  }
}

// Drag mode ------------------------------------------------------------------------

// A tile whose free neighbour lies to its right or left, and the way to it.
struct Sideways {
  int slot;
  float direction;  // +1 right, −1 left
};

// Gives the slot of a tile that can move sideways, and which way. On a fresh board the free slot
// is 8, so the result is slot 7 and +1. If neither side has a tile the slot is negative, so
// callers have to check it before using it as an index.
Sideways horizontalMove(SlidingScreen& screen) {
  // The free slot starts bottom-right: the tile left of it moves right.
  const int slot = screen.tileSlotWithStep(1);
  if (slot >= 0) return {slot, 1};
  return {screen.tileSlotWithStep(-1), -1};
}

struct DragCase {
  const char* name;
  // Multiplied by the direction in the test, so a positive value leads toward the free slot
  // whichever side that is on. One whole reach brings the tile onto it.
  float along;   // in reaches, toward the free slot
  float across;  // in reaches, upward
  bool moves;
};

class DragMode : public testing::TestWithParam<DragCase> {};

// Compares the tile's place on screen with the board model after the release, so a tile drawn in
// one slot but recorded in another fails. From slot 7 with the free slot at 8, 0.6 of a reach
// lands on 8 and 0.4 goes back to 7.
TEST_P(DragMode, TheTileLandsOnTheNearerSlot) {
  const DragCase& c = GetParam();
  SlidingScreen screen;
  screen.open();
  const auto [from, direction] = horizontalMove(screen);
  ASSERT_GE(from, 0);
  // Neighbours in a row differ by one in slot number, so the direction doubles as the step.
  const int to = from + static_cast<int>(direction);
  const Element tile = screen.tileOn(from);
  const float r = screen.reach();
  screen.dragFrom(from, {c.along * r * direction, c.across * r});
  const int landed = c.moves ? to : from;
  EXPECT_TRUE(platform::samePosition(tile.anchoredPosition(), screen.slot(landed).anchoredPosition()));
  EXPECT_EQ(screen.tileOn(landed), tile);
  // A tile that returns to where it came from counts as no move and plays no sound.
  EXPECT_EQ(screen.game().moves(), c.moves ? 1 : 0);
  EXPECT_EQ(tile.localScale(), (platform::Vec3{1, 1, 1}));
  EXPECT_EQ(screen.host().audio().played.size(), c.moves ? 1u : 0u);
}

// The cases at 0.6 and 0.4 lie on either side of the halfway point. The last two add movement
// across the row: a drift of 0.2 does not spoil a drag of 0.8, while a drag that is mostly across
// leaves the tile at home.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragMode,
    testing::Values(DragCase{"MoreThanHalf", 0.6f, 0, true}, DragCase{"LessThanHalf", 0.4f, 0, false},
                    DragCase{"AllTheWay", 1, 0, true},
                    // Past the free slot the tile stays at its last allowed place: there.
                    DragCase{"PastOneSlot", 1.5f, 0, true}, DragCase{"WrongSide", -0.8f, 0, false},
                    DragCase{"MostlyAcross", 0.3f, 0.7f, false}, DragCase{"SlightlyAcross", 0.8f, 0.2f, true}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Moves the pointer step by step with a frame after each event, so that the tile can be looked at
// while it is still held.
TEST(SlidingDrag, TheTileGrowsWhileHeldAndFollowsOnlyItsAxis) {
  SlidingScreen screen;
  screen.open();
  auto& host = screen.host();
  const auto [from, direction] = horizontalMove(screen);
  const Element tile = screen.tileOn(from);
  // Taken before the press, because the expected positions below are offsets from where the tile
  // rested.
  const Vec2 home = tile.anchoredPosition();
  const Vec2 start = screen.slotCentre(from);
  const float r = screen.reach();
  host.frontEnd().mouseDown(start);
  host.frame();
  EXPECT_TRUE(screen.game().dragging());
  EXPECT_EQ(tile.localScale(), screen.game().dragTileScale);
  // The movement along the row outweighs the 0.1 across it, so the tile follows by 0.3 and the
  // upward part is dropped.
  host.frontEnd().mouseMove(start + Vec2{0.3f * r * direction, 0.1f * r});
  host.frame();
  EXPECT_FLOAT_EQ(tile.anchoredPosition().x, home.x + 0.3f * r * direction);
  EXPECT_FLOAT_EQ(tile.anchoredPosition().y, home.y) << "only along the row";
  // Now the movement across, 0.5, outweighs the 0.1 along the row. The tile is not pulled back to
  // 0.1 but keeps its last accepted place at 0.3.
  host.frontEnd().mouseMove(start + Vec2{0.1f * r * direction, 0.5f * r});
  host.frame();
  EXPECT_FLOAT_EQ(tile.anchoredPosition().x, home.x + 0.3f * r * direction) << "across: it stays";
  // A pointer beyond the free slot is not clamped to it: the tile holds at 0.3, and does not jump
  // to 1.
  host.frontEnd().mouseMove(start + Vec2{1.5f * r * direction, 0});
  host.frame();
  EXPECT_FLOAT_EQ(tile.anchoredPosition().x, home.x + 0.3f * r * direction) << "past the free slot: it stays";
  // Neither the tile's 0.3 nor the pointer's return to its starting point reaches half way, so the
  // tile goes home and loses its held scale.
  host.frontEnd().mouseUp(start);
  host.frame();
  EXPECT_EQ(tile.localScale(), (platform::Vec3{1, 1, 1}));
  EXPECT_TRUE(platform::samePosition(tile.anchoredPosition(), home));
}

TEST(SlidingDrag, AVerticalNeighbourMovesOnlyUpOrDown) {
  SlidingScreen screen;
  screen.open();
  // The free slot starts bottom-right: the tile above it moves down.
  const int from = screen.tileSlotWithStep(3);
  ASSERT_GE(from, 0);
  const Element tile = screen.tileOn(from);
  const float r = screen.reach();
  // The two refused drags come first, because the last one moves the tile away from this slot.
  // Upward is positive, so the allowed downward drag has a negative y.
  screen.dragFrom(from, {0.7f * r, 0});
  EXPECT_EQ(screen.tileOn(from), tile) << "sideways moves nothing";
  screen.dragFrom(from, {0, 0.7f * r});
  EXPECT_EQ(screen.tileOn(from), tile) << "up is the wrong side";
  screen.dragFrom(from, {0, -0.7f * r});
  EXPECT_EQ(screen.tileOn(from + 3), tile);
  EXPECT_TRUE(platform::samePosition(tile.anchoredPosition(), screen.slot(from + 3).anchoredPosition()));
}

TEST(SlidingDrag, PressesThatFindNoMoveDoNothing) {
  SlidingScreen screen;
  screen.open();
  const auto before = screen.shownReadingOrder();
  const float r = screen.reach();
  // The free slot, a tile with no free neighbour, and a point off the board.
  int blocked = -1;
  // Takes the first slot that holds a tile and has no free neighbour. With slot 8 free, 5 and 7
  // can move, so the search stops at slot 0.
  for (int k = 0; k < 9 && blocked < 0; ++k) {
    if (screen.board().tileAt(k) != 0 && !screen.board().freeStep(k)) blocked = k;
  }
  ASSERT_GE(blocked, 0);
  screen.dragFrom(8, {-r, 0});
  screen.dragFrom(blocked, {r, 0});
  screen.dragFrom(blocked, {-r, 0});
  // Starts outside the board and ends on a tile, which shows that a tile is picked by where the
  // press begins and not by what the pointer later passes over.
  screen.host().drag(screen.slotCentre(0) + Vec2{-r, r}, screen.slotCentre(0), 0.2);
  EXPECT_EQ(screen.shownReadingOrder(), before);
  EXPECT_EQ(screen.game().moves(), 0);
}

// Slots 5 and 6 are consecutive numbers but lie at opposite ends of two rows. A neighbour test on
// the numbers alone would let the tile jump across the board. Tap mode is used so that a single
// tap would be enough to show it.
TEST(SlidingDrag, ARowsEndIsNeverOfferedTheNextRowsStart) {
  SlidingScreen screen(tapMode());
  screen.open();
  // Free slot 8 → 7 → 6: the start of the bottom row is free, and the end
  // of the row above has no free neighbour of its own.
  screen.play({7, 6});
  ASSERT_EQ(screen.board().tileAt(6), 0);
  const Element endOfRow = screen.tileOn(5);
  screen.host().tapAt(screen.slotCentre(5));
  EXPECT_EQ(screen.tileOn(5), endOfRow);
  EXPECT_EQ(screen.board().tileAt(6), 0);
}

// Touch ----------------------------------------------------------------------------

TEST(SlidingTouch, AFingerDragsAsTheMouseDoes) {
  SlidingSetup setup;
  // A touch setup has to switch mouse input off in the game, which the first expectation confirms
  // before any finger is used.
  setup.touch = true;
  SlidingScreen screen(setup);
  screen.open();
  EXPECT_FALSE(screen.game().mouseInput);
  const auto [from, direction] = horizontalMove(screen);
  const Element tile = screen.tileOn(from);
  screen.touchDragFrom(from, {0.7f * screen.reach() * direction, 0});
  EXPECT_EQ(screen.tileOn(from + static_cast<int>(direction)), tile);
  EXPECT_EQ(screen.game().moves(), 1);
}

// The drag is cut off at 0.7 of a reach, past half way, so it counts as a full move. The tile also
// has to lose its held scale and the game its dragging state, or the tile would stay picked up
// with no finger on it.
TEST(SlidingTouch, ACancelledTouchEndsTheDragAsAReleaseDoes) {
  SlidingSetup setup;
  setup.touch = true;
  SlidingScreen screen(setup);
  screen.open();
  const auto [from, direction] = horizontalMove(screen);
  const Element tile = screen.tileOn(from);
  screen.touchDragFrom(from, {0.7f * screen.reach() * direction, 0}, true);
  EXPECT_EQ(screen.tileOn(from + static_cast<int>(direction)), tile);
  EXPECT_TRUE(platform::samePosition(tile.anchoredPosition(), screen.slot(from + static_cast<int>(direction)).anchoredPosition()));
  EXPECT_EQ(tile.localScale(), (platform::Vec3{1, 1, 1}));
  EXPECT_FALSE(screen.game().dragging());
}

// Tap mode and completion ----------------------------------------------------------

TEST(SlidingTap, APressMovesTheTileAtOnce) {
  SlidingScreen screen(tapMode());
  screen.open();
  EXPECT_FALSE(screen.game().slide);
  const int from = screen.tileSlotWithStep(1);
  ASSERT_GE(from, 0);
  const Element tile = screen.tileOn(from);
  // No release is sent. In drag mode this would only pick the tile up; here the frame after the
  // press has to complete the move.
  screen.host().frontEnd().mouseDown(screen.slotCentre(from));
  screen.host().frame();
  EXPECT_EQ(screen.tileOn(from + 1), tile) << "on the press, before any release";
  EXPECT_TRUE(platform::samePosition(tile.anchoredPosition(), screen.slot(from + 1).anchoredPosition()));
}

TEST(SlidingCompletion, SolvingAdvancesTheLevelByOneAndClosesTheGaps) {
  SlidingScreen screen(tapMode());
  screen.open();
  // The solution is worked out from the arrangement on screen, so the test does not depend on what
  // the shuffle gave.
  screen.play(screen.solution());
  auto& game = screen.game();
  ASSERT_TRUE(game.completed());
  EXPECT_EQ(storedLevel(screen), 1);
  EXPECT_TRUE(screen.host().findOnScreen("endPanel").flag("end game"));
  // The log counts pictures from one and names the picture just finished, while the stored level
  // already points to the next.
  EXPECT_TRUE(screen.host().logged("Sliding Puzzle: picture 1 done in " + std::to_string(game.moves()) + " moves"));

  // Copied before the clock moves on, because the layout's spacing has shrunk to zero 0.3 seconds
  // later and the original value is needed for the expected side.
  const Vec2 spacing = game.element().view<platform::GridLayout>()->spacing;
  screen.host().advance(0.3);
  EXPECT_EQ(game.element().view<platform::GridLayout>()->spacing, (Vec2{0, 0}));
  // The piece for the free corner is found by name, as it is not one of game.tiles.
  const Element last = screen.host().findOnScreen("tilesPanel").findChild("last");
  ASSERT_TRUE(last);
  EXPECT_EQ(last.picture().region, (platform::PixelRect{170, 0, 85, 85})) << "the bottom-right piece";
  // Nine pieces, each on its home slot and grown by the spacing, so that
  // neighbours meet edge to edge.
  std::vector<Element> pieces;
  // The tiles are in solved order and the last piece follows them, so the index in this list
  // equals the home slot, 0 to 8.
  for (const auto& each : game.tiles) pieces.push_back(each.mainTile);
  pieces.push_back(last);
  // With a cell of 100 and a spacing of 10, centres lie 110 apart, so pieces 110 wide touch
  // exactly.
  const float side = game.cellWidth + spacing.x;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    SCOPED_TRACE(k);
    const Element piece = pieces[k];
    EXPECT_TRUE(piece.visible());
    EXPECT_FLOAT_EQ(piece.size().x, side);
    EXPECT_TRUE(piece.flag("effect"));
    // The number and both borders are hidden, so that nothing but the picture is left.
    for (int child = 0; child < 3; ++child) EXPECT_FALSE(piece.child(child).activeSelf());
    // Leaves out the right column, slots 2, 5 and 8, whose next index is either on another row or
    // past the end.
    if (k % 3 != 2) {
      EXPECT_FLOAT_EQ(pieces[k + 1].anchoredPosition().x - piece.anchoredPosition().x, side) << "meets its right neighbour";
    }
    // The bottom row, slots 6 to 8, has nothing below it. Upward is positive, so the lower piece
    // is subtracted from the upper one.
    if (k < 6) {
      EXPECT_FLOAT_EQ(piece.anchoredPosition().y - pieces[k + 3].anchoredPosition().y, side) << "meets the one below";
    }
  }
}

TEST(SlidingCompletion, DraggingTilesHomeCompletesToo) {
  SlidingScreen screen;
  screen.open();
  screen.play(screen.solution());
  EXPECT_TRUE(screen.game().completed());
  EXPECT_EQ(storedLevel(screen), 1);
}

// The free corner is still next to tile 8 after completion, so the board must refuse input itself
// and not rely on the end panel, which appears later. A second completion would store 2 instead of
// 1.
TEST(SlidingCompletion, NothingMovesAfterTheLastTileSoTheLevelAdvancesOnce) {
  SlidingScreen screen(tapMode());
  screen.open();
  screen.play(screen.solution());
  ASSERT_TRUE(screen.game().completed());
  // Tile 8 out into the free corner and back would complete the picture a
  // second time.
  const Element eight = screen.tileOn(7);
  screen.host().tapAt(screen.slotCentre(7));
  screen.host().tapAt(screen.slotCentre(8));
  EXPECT_EQ(screen.tileOn(7), eight);
  EXPECT_TRUE(screen.board().solved());
  EXPECT_EQ(storedLevel(screen), 1);
  screen.host().advance(2);
  EXPECT_TRUE(screen.host().visible("endShade")) << "the end panel covers the board";
  EXPECT_TRUE(screen.host().visible("endNext"));
}

TEST(SlidingCompletion, TheNextPictureOpensAndAfterTheLastTheFirstAgain) {
  // Three pictures of three, so the last one is quick to solve.
  SlidingSetup setup = withLevel(1);
  // Three pictures leave the levels 0 to 2, so starting at 1 the test reaches the end after two
  // rounds.
  setup.tweak = [](sliding::SlidingPuzzle& game) { game.puzzles.resize(3); };
  SlidingScreen screen(setup);
  const auto solveAndGoOn = [&] {
    // Set on the game now on screen and not stored, so every round has to set it again for the new
    // board.
    screen.game().slide = false;
    screen.play(screen.solution());
    // Gives the end panel time to bring up its button. After the tap, one frame lets the change of
    // picture happen and the next wait covers the new board's spawning.
    screen.host().advance(2);
    screen.host().tap("endNext");
    screen.host().frame();
    screen.host().advance(1.5);
  };
  screen.open();
  EXPECT_EQ(screen.host().text("levelLabel"), "- Level 2 -");
  solveAndGoOn();
  EXPECT_EQ(storedLevel(screen), 2);
  EXPECT_EQ(screen.host().text("levelLabel"), "- Level 3 -");
  EXPECT_EQ(screen.game().tiles.front().mainTile.picture().name, "sliding_picture_3");
  solveAndGoOn();
  // The stored value stays at 3, one past the last picture. Going back to the first happens when
  // the level is read, as the label shows.
  EXPECT_EQ(storedLevel(screen), 3);
  EXPECT_EQ(screen.host().text("levelLabel"), "- Level 1 -");
  EXPECT_EQ(screen.game().tiles.front().mainTile.picture().name, "sliding_picture_1");
}

// The game starts at level 1, so solving it would normally store 2. The store has reached 5 by
// then, and the larger value has to survive.
TEST(SlidingCompletion, ProgressThatAnotherCopyMadeMeanwhileIsNotSetBack) {
  SlidingScreen screen(withLevel(1));
  screen.open();
  screen.host().prefs().setInt(sliding::keys::level, 5);  // the same store, played on further elsewhere
  screen.game().slide = false;
  screen.play(screen.solution());
  screen.host().advance(2);
  EXPECT_EQ(storedLevel(screen), 5);
  screen.host().tap("endNext");
  screen.host().frame();
  screen.host().advance(1.5);
  EXPECT_EQ(screen.host().text("levelLabel"), "- Level 6 -") << "the next picture is the store's";
}

// Completing a picture is what advances the stored level, so a reload in the middle of play comes
// back to the same picture.
TEST(SlidingCompletion, ReloadingBeforeTheEndShufflesTheSamePictureAgain) {
  SlidingScreen screen;
  screen.open();
  screen.game().reload();
  screen.host().frame();
  screen.host().advance(1.5);
  EXPECT_EQ(screen.host().text("levelLabel"), "- Level 1 -");
  EXPECT_EQ(storedLevel(screen), 0);
}

// Controls -------------------------------------------------------------------------

TEST(SlidingControls, TheModeButtonSwitchesAndRemembers) {
  SlidingScreen screen;
  screen.open();
  auto& host = screen.host();
  EXPECT_EQ(host.find("modeButton").findText().text(), "Drag");
  EXPECT_EQ(host.picture("modeButton"), "sliding_mode_drag");
  host.tap("modeButton");
  EXPECT_FALSE(screen.game().slide);
  EXPECT_EQ(host.find("modeButton").findText().text(), "Tap");
  EXPECT_EQ(host.picture("modeButton"), "sliding_mode_tap");
  EXPECT_EQ(host.prefs().getInt(sliding::keys::mode), 1);
  host.tap("modeButton");
  EXPECT_TRUE(screen.game().slide);
  EXPECT_EQ(host.prefs().getInt(sliding::keys::mode), 0);
}

TEST(SlidingControls, BackButtonAndBackKeyGoToTheMenu) {
  for (const bool key : {false, true}) {
    SCOPED_TRACE(key ? "key" : "button");
    // A fresh screen for each way out, since the first one ends in the menu.
    SlidingScreen screen;
    screen.open();
    if (key) {
      screen.host().pressBack();
    } else {
      screen.host().tap("botonBack");
    }
    screen.host().frame();
    EXPECT_EQ(screen.host().screen(), shell::screens::inicio);
  }
}

TEST(SlidingControls, TextsFollowTheStoredLanguage) {
  SlidingSetup setup;
  setup.strings["idioma"] = "de";
  SlidingScreen screen(setup);
  screen.open();
  EXPECT_EQ(screen.host().text("titulo"), "Schiebepuzzle");
  EXPECT_EQ(screen.host().find("modeButton").findText().text(), "Ziehen");
  EXPECT_EQ(screen.host().text("levelLabel"), "- Level 1 -");
  // The lookup by name gives an empty text while the button is hidden, so the translation is read
  // through the end panel, which reaches hidden children too.
  EXPECT_EQ(screen.host().text("endNext"), "");  // not shown yet
  EXPECT_EQ(screen.host().findOnScreen("endPanel").findChild("endNext").findText().text(), "Nächstes Bild");
}

// Tries three heights at one width. On the shortest canvas the preview has to be left out so that
// the board still fits between the banner and the controls.
TEST(SlidingControls, TheBannerShowsAndTheBoardStaysClearOfIt) {
  struct Shape {
    Vec2 canvas;
    bool preview;  // room for the whole picture under the board
  };
  for (const auto& [canvas, preview] : {Shape{{1080, 1920}, true}, Shape{{1080, 2520}, true}, Shape{{1080, 1440}, false}}) {
    SCOPED_TRACE(canvas.y);
    SlidingSetup setup;
    setup.canvas = canvas;
    SlidingScreen screen(setup);
    screen.open();
    const auto& calls = screen.host().ads().calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showBanner Bottom Adaptive"), calls.end());
    const platform::Rect board = screen.game().element().worldRect();
    // Heights are measured upward, so y is the board's lower edge and y plus height its upper one.
    // The lower edge has to clear the banner and the upper one must not reach the label or the
    // button.
    EXPECT_GE(board.y, platform::kBannerHeight);
    EXPECT_LE(board.y + board.height, screen.host().find("levelLabel").worldRect().y) << "below the level label";
    EXPECT_LE(board.y + board.height, screen.host().find("modeButton").worldRect().y) << "below the mode button";
    const Element shown = screen.host().find("preview");
    // Stops the test on a mismatch, because the lines below use the preview's picture and parent.
    ASSERT_EQ(static_cast<bool>(shown), preview);
    if (!preview) continue;
    EXPECT_EQ(shown.picture().name, "sliding_picture_1");
    // Measures the preview's parent and not the picture, as it is the whole frame that has to fit
    // between banner and board.
    const platform::Rect under = shown.parent().worldRect();
    EXPECT_LE(under.y + under.height, board.y) << "below the board";
    EXPECT_GE(under.y, platform::kBannerHeight);
  }
}

}  // namespace
