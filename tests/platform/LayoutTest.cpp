/*
 * Checks where elements land on the canvas, first from their own transforms, also through scaled
 * and turned parents, then as placed by the grid, column and slider parts. World coordinates start
 * at the lower-left corner with y going up, so places counted down from a top edge are negative. A
 * transform shows in worldRect() and worldPosition() at once, while a part places its children
 * when host.frame() runs, so the tests of parts run a frame between a change and its check.
 */
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "BlankScreen.h"

namespace {

using platform::Element;
using platform::GridLayout;
using platform::Rect;
using platform::RectTransform;
using platform::Vec2;
namespace design = platform::design;
// The canvas is 1080 × 1920.
using LayoutTest = testing_support::BlankScreenTest;

void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

struct PlacementCase {
  const char* name;
  RectTransform transform;
  Rect world;
};
// GoogleTest finds this by its name and parameters, and prints the case's name in a failure
// message instead of the struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public LayoutTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, WorldRectFollowsAnchorsPivotAndSize) {
  const PlacementCase& c = GetParam();
  // A 1000 × 800 panel whose lower-left corner is at (40, 100).
  Element panel = root().addChild("panel").setTransform(RectTransform::at({0, 0}, {40, 100}, {1000, 800}));
  Element child = panel.addChild("child").setTransform(c.transform);
  expectRect(child.worldRect(), c.world);
}

// Where at() is given no pivot, the pivot equals the anchor: in the top-left case the anchor is at
// (40, 900), the offset moves the pivot to (50, 880), and the box hangs 50 below it, down to 830.
// Stretched margins go left, bottom, right, top, so the width is 1000 - 10 - 30 = 960. Where
// anchors span a range, the size is added to the span: 800 - 100 = 700 high, and the middle pivot
// splits the missing 100, so y is 100 + 50.
INSTANTIATE_TEST_SUITE_P(
    Transforms, Placement,
    ::testing::Values(
        PlacementCase{"centred", RectTransform::at({0.5f, 0.5f}, {0, 0}, {100, 50}), {490, 475, 100, 50}},
        PlacementCase{"top-left, y down", RectTransform::at({0, 1}, {10, -20}, {100, 50}), {50, 830, 100, 50}},
        PlacementCase{"stretched with margins", RectTransform::stretched(10, 20, 30, 40), {50, 120, 960, 740}},
        PlacementCase{"pivot picks the corner", RectTransform::at({1, 0}, {0, 0}, {100, 50}, {1, 0}),
                      {940, 100, 100, 50}},
        PlacementCase{"anchors spanning half", RectTransform{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, -100}},
                      {40, 150, 500, 700}}),
    testing_support::ByName{});

TEST_F(LayoutTest, WorldPositionIsThePivotThroughScaledAndTurnedParents) {
  Element parent = root().addChild("parent").setTransform(RectTransform::at({0, 0}, {500, 500}, {200, 200}));
  Element child = parent.addChild("child").setTransform(RectTransform::at({1, 0.5f}, {0, 0}, {10, 10}));
  // The child's pivot is the middle of the parent's right edge: (200, 100) in it.
  EXPECT_NEAR(child.worldPosition().x, 700, 1e-3);
  EXPECT_NEAR(child.worldPosition().y, 600, 1e-3);
  // The parent's pivot is its lower-left corner at (500, 500), which scaling leaves in place: 500
  // + 2 × 200 = 900 and 500 + 2 × 100 = 700.
  parent.setLocalScale({2, 2, 1});
  EXPECT_NEAR(child.worldPosition().x, 900, 1e-3);
  EXPECT_NEAR(child.worldPosition().y, 700, 1e-3);
  // A positive z angle turns counterclockwise: the scaled offset (400, 200) becomes (-200, 400),
  // hence (300, 900).
  parent.setLocalRotation({0, 0, 90});
  EXPECT_NEAR(child.worldPosition().x, 300, 1e-3);
  EXPECT_NEAR(child.worldPosition().y, 900, 1e-3);
}

TEST_F(LayoutTest, SettingAWorldPositionMovesThePivotThere) {
  Element parent = root().addChild("parent").setTransform(RectTransform::at({0.3f, 0.6f}, {17, -5}, {300, 200}));
  // With an uneven scale and a turn together, setWorldPosition() has to undo both in the right
  // order to find the child's place in its parent.
  parent.setLocalScale({1.5f, 0.5f, 1}).setLocalRotation({0, 0, 30});
  Element child = parent.addChild("child").setTransform(RectTransform::at({0, 1}, {3, 4}, {20, 20}));
  child.setWorldPosition({123, 456});
  EXPECT_NEAR(child.worldPosition().x, 123, 1e-2);
  EXPECT_NEAR(child.worldPosition().y, 456, 1e-2);
}

TEST_F(LayoutTest, TurningAboutXSquashesVertically) {
  Element card = root().addChild("card").setTransform(RectTransform::at({0.5f, 0.5f}, {0, 0}, {100, 100}));
  card.setLocalRotation({60, 0, 0});
  EXPECT_NEAR(card.worldRect().height, 50, 1e-3);
  EXPECT_NEAR(card.worldRect().width, 100, 1e-3);
}

TEST_F(LayoutTest, GridPlacesShownChildrenInRowsFromTheTopLeft) {
  Element board = root().addChild("board").setTransform(RectTransform::at({0, 1}, {0, 0}, {400, 1000}, {0, 1}));
  GridLayout grid;
  grid.cellSize = {100, 80};
  grid.spacing = {20, 10};
  // Left, right, top, bottom. The first cell's centre is thus 30 + 50 = 80 across and 40 + 40 = 80
  // down.
  grid.padding = {30, 0, 40, 0};
  board.addPart(grid);
  std::vector<Element> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(board.addChild(std::to_string(i)));
  cells[1].setActive(false);
  host.frame();

  // 30 + 3 × 100 + 2 × 20 = 370 fits 400; a fourth column would not.
  const Vec2 expected[] = {{80, -80}, {0, 0}, {200, -80}, {320, -80}, {80, -170}};
  // Cell 1 is hidden and takes no place, so cell 4 is the fourth shown and opens the second row,
  // at 40 + 80 + 10 + 40 = 170 down.
  for (int i : {0, 2, 3, 4}) {
    EXPECT_EQ(cells[i].anchoredPosition(), expected[i]) << "cell " << i;
    EXPECT_EQ(cells[i].size(), (Vec2{100, 80}));
  }
  EXPECT_EQ(cells[1].anchoredPosition(), (Vec2{0, 0})) << "a hidden child is not placed";
}

TEST_F(LayoutTest, ColumnStacksShownChildrenCentredAndAHiddenOneLeavesNoGap) {
  Element card = root().addChild("card").setTransform(RectTransform::at({0.5f, 0.5f}, {0, 0}, {800, 1000}));
  card.addPart(platform::ColumnLayout{20});
  std::vector<Element> parts;
  for (const float height : {100.0f, 60.0f, 200.0f}) {
    // The bottom anchor and the y of 50 do not last: the column hangs each part by its upper edge
    // from the card's top, and leaves x alone.
    parts.push_back(card.addChild("part").setTransform(RectTransform::at(design::kBottom, {0, 50}, {300, height})));
  }
  host.frame();
  // 100 + 20 + 60 + 20 + 200 = 400 in 1000: 300 above and below.
  EXPECT_EQ(parts[0].anchoredPosition().y, -300);
  EXPECT_EQ(parts[1].anchoredPosition().y, -420);
  EXPECT_EQ(parts[2].anchoredPosition().y, -500);
  expectRect(parts[2].worldRect(), {390, 760, 300, 200});  // the card's top is at 1460

  parts[1].setActive(false);
  host.frame();
  // 100 + 20 + 200 = 320: 340 above.
  EXPECT_EQ(parts[0].anchoredPosition().y, -340);
  EXPECT_EQ(parts[2].anchoredPosition().y, -460) << "the next part closes up";
  EXPECT_EQ(parts[0].anchoredPosition().x, 0) << "each keeps its place across";
}

// Rows sized to fit the width exactly, as the memory board sizes its cells,
// must not wrap early on a rounding error: each row holds all its cells.
TEST_F(LayoutTest, RowSizedToFitExactlyKeepsAllItsCells) {
  for (float width : {1000.0f, 1080.0f, 1017.0f, 613.0f}) {
    for (int columns = 2; columns <= 9; ++columns) {
      const float spacing = 10;
      // Solved from columns × cell + (columns - 1) × spacing + 40 of padding = width: 4 columns in
      // 1000 give 250 - 7.5 - 10 = 232.5. In floats the sum can end slightly above the width.
      const float cell = width / static_cast<float>(columns) -
                         spacing * static_cast<float>(columns - 1) / static_cast<float>(columns) -
                         40.0f / static_cast<float>(columns);
      Element board =
          root().addChild("board").setTransform(RectTransform::at({0, 1}, {0, 0}, {width, 1600}, {0, 1}));
      board.addPart(GridLayout{{cell, cell}, {spacing, spacing}, {20, 20, 0, 0}});
      // One cell more than a row holds: the last of the first row must stay at the top, and the
      // extra one must start the next row.
      for (int i = 0; i <= columns; ++i) board.addChild("c");
      host.frame();
      EXPECT_FLOAT_EQ(board.child(columns - 1).anchoredPosition().y, -cell / 2)
          << columns << " columns in " << width;
      EXPECT_FLOAT_EQ(board.child(columns).anchoredPosition().x, 20 + cell / 2) << columns << " columns in " << width;
      board.destroy();
    }
  }
}

TEST_F(LayoutTest, GridChildHasItsPlaceOneFrameAfterItWasAdded) {
  Element board = root().addChild("board").setTransform(RectTransform::stretched());
  board.addPart(GridLayout{{100, 100}, {0, 0}, {0, 0, 0, 0}});
  host.frame();
  Element cell = board.addChild("cell").setAnchoredPosition({999, 999});
  EXPECT_EQ(cell.anchoredPosition(), (Vec2{999, 999}));
  host.frame();
  EXPECT_EQ(cell.anchoredPosition(), (Vec2{50, -50}));
}

// Two panels with one rectangle share a layout space: a tile given a slot's
// anchored position lies on the slot.
TEST_F(LayoutTest, TileMovedToASlotsAnchoredPositionLiesOnTheSlot) {
  const RectTransform area = RectTransform::stretched(40, 300, 40, 200);
  Element board = root().addChild("board").setTransform(area);
  board.addPart(GridLayout{{150, 150}, {12, 12}, {8, 8, 8, 8}});
  Element tiles = root().addChild("tiles").setTransform(area);
  for (int i = 0; i < 9; ++i) board.addChild("slot" + std::to_string(i));
  host.frame();
  // The area is 1000 wide and holds 6 columns, as 16 + 6 × 150 + 5 × 12 = 976, so slot 7 is second
  // in the second row, with its centre at (245, -245).
  Element slot = board.child(7);
  Element tile =
      tiles.addChild("tile").setTransform(RectTransform::at({0, 1}, slot.anchoredPosition(), {150, 150}, {0.5f, 0.5f}));
  EXPECT_TRUE(platform::samePosition(tile.worldPosition(), slot.worldPosition()));
}

// The handle travels inside the track, from edge to edge; the fill follows
// the value.
TEST_F(LayoutTest, SliderMovesItsHandleInsideTheTrackAndStretchesItsFill) {
  struct Case {
    float value;
    float handleCentre;  // a 600-unit track from x = 240, a 40-unit handle
    float fill;
  };
  for (const Case& c : {Case{0, 260, 0}, Case{25, 400, 150}, Case{100, 820, 600}, Case{130, 820, 600}}) {
    Element slider = root().addChild("slider").setTransform(RectTransform::at({0.5f, 0.5f}, {0, 0}, {600, 40}));
    // The part finds its children by index, so the fill has to be added first and the handle
    // second.
    slider.addChild("fill").setTransform(RectTransform::stretched());
    slider.addChild("handle").setTransform(RectTransform::at({0, 0.5f}, {0, 0}, {40, 40}));
    platform::Slider part;
    part.min = 0;
    part.max = 100;
    // Values are held within min and max, so 130 shows as 100. The handle's centre has 600 - 40 =
    // 560 to travel: 25 puts it at 260 + 140 = 400.
    part.value = c.value;
    part.fillChild = 0;
    part.handleChild = 1;
    slider.addPart(part);
    host.frame();
    EXPECT_NEAR(slider.child(1).worldRect().center().x, c.handleCentre, 1e-3) << c.value;
    EXPECT_NEAR(slider.child(0).worldRect().width, c.fill, 1e-3) << c.value;
    slider.destroy();
    host.frame();
  }
}

TEST_F(LayoutTest, CanvasFollowsTheWindowShape) {
  host.engine().tree().setCanvasSize({1080, 1440});
  Element panel = root().addChild("panel").setTransform(RectTransform::stretched(0, 0, 0, 100));
  expectRect(panel.worldRect(), {0, 0, 1080, 1340});
}

}  // namespace
