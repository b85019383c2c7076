/*
 * Draws one scene of panels, pictures, texts, a button and a fading group on two canvases: one
 * repaints only the boxes that changed since its last frame, the other repaints everything. After
 * each step of a long sequence of changes the two must match pixel for pixel, and a further frame
 * must find nothing left to draw. The steps share one scene and run in order, so each starts from
 * what the earlier ones left. The sequence runs at a third of full size and again at full size,
 * and shorter tests check how tight the repainted boxes are.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "BlankScreen.h"
#include "platform/Design.h"
#include "platform/DrawList.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

using platform::Color;
using platform::Element;
using platform::PixelBox;
using platform::RectTransform;
using platform::Vec2;
using platform::sdl::OffscreenCanvas;
namespace design = platform::design;

constexpr Color kBackground{0.1f, 0.1f, 0.3f, 1};
// A third of a pixel per canvas unit, so that edges fall between pixels.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// The name plays no part in finding the file here, since the fixture's lookup gives the same test
// picture for any name.
const platform::Picture kHalves = platform::Picture::whole("halves", 4, 4);

// Centred on a canvas point, y upward.
RectTransform centredAt(Vec2 centre, Vec2 size) { return RectTransform::at({0, 0}, centre, size, {0.5f, 0.5f}); }

// Every element the changes below reach.
struct Scene {
  // Handles to elements that live in the tree, so a change made through them shows in the next
  // frame on both canvases.
  Element root, buried, square, rounded, photo, banner, caption, play, framed, group, bar;
};

// Elements made later are drawn over earlier ones, so the order of these calls decides what hides
// what. Moving a call can turn a covered element into a visible one and alter what the changes
// test.
Scene buildScene(Element root) {
  Scene s;
  s.root = root;
  // Under the floor: a change to it is drawn from the floor up.
  s.buried = design::panel(root, "buried", centredAt({540, 400}, {100, 100}), Color{0, 0.5f, 0, 1});
  // Opaque and wide: the box drawing starts from it where it covers a box.
  design::panel(root, "floor", RectTransform::at(design::kBottom, {0, 0}, {1080, 900}), Color{0.85f, 0.8f, 0.7f, 1});
  // At three units to a pixel this square is 40 pixels wide and starts on a whole pixel, 90 / 3 =
  // 30. Its first move puts the left edge at 127 / 3, about 42.3, between two pixels.
  s.square = design::panel(root, "square", centredAt({150, 1500}, {120, 120}), Color{0.9f, 0.1f, 0.1f, 1});
  // The odd width gives 100.5 pixels, so the left and right edges cannot both fall on whole
  // pixels.
  s.rounded = design::panel(root, "rounded", centredAt({600, 1500}, {301.5f, 160}), Color{0.1f, 0.6f, 0.6f, 1}, 40);
  s.photo = design::picture(root, "photo", centredAt({250, 1100}, {240, 240}), kHalves);
  platform::Image cover{kHalves};
  cover.fit = platform::ImageFit::Cover;
  s.banner = design::box(root, "banner", centredAt({760, 300}, {400, 100})).addPart(cover);
  s.caption = design::label(root, "caption", design::fromTop(design::kTop, 0, 60, {600, 120}, {0.5f, 1}),
                            "Zelquor 123", 64, Color{0.1f, 0.1f, 0.1f, 1});
  s.play = design::labelledButton(root, "play", centredAt({540, 700}, {360, 140}), kHalves, "Play", 56,
                                  Color{1, 1, 1, 1});
  s.framed = design::panel(root, "framed", centredAt({820, 1050}, {200, 200}), Color{0.3f, 0.3f, 0.9f, 1});
  s.framed.addPart(platform::Outline{true, Color{0, 0.8f, 0, 1}, 12});
  // One alpha for the veil and the note together: changing it must repaint both, though neither
  // child is touched itself.
  s.group = design::box(root, "group", RectTransform::stretched()).addPart(platform::FadeGroup{1});
  design::panel(s.group, "veil", centredAt({300, 420}, {420, 130}), Color{1, 1, 0, 0.6f});
  design::label(s.group, "note", centredAt({300, 420}, {400, 110}), "Faded note", 48, Color{0.2f, 0, 0.4f, 1});
  platform::Image bar;
  bar.color = Color{0.9f, 0.5f, 0.1f, 1};
  bar.fillMethod = platform::FillMethod::Horizontal;
  // 0.7 of 900 units is 630, or 210 pixels. Shortened to 0.33 later it covers 99, and the pixels
  // between must go back to what lies behind the bar.
  bar.fillAmount = 0.7f;
  s.bar = design::box(root, "bar", centredAt({540, 160}, {900, 40})).addPart(bar);
  return s;
}

// One canvas draws only the damaged boxes, as a window does, the other all
// of every frame; both must show the same pixels.
class DamagedDrawingTest : public testing_support::BlankScreenTest {
 protected:
  // The size is a parameter so that a derived fixture can run the same checks on larger canvases.
  // Both canvases get the same size, picture lookup and log, so only the way of drawing can make
  // them differ.
  explicit DamagedDrawingTest(int width = kWidth, int height = kHeight)
      : width_(width),
        height_(height),
        changes(width, height, picturePaths, host.log()),
        afresh(width, height, picturePaths, host.log()),
        scene(buildScene(root())) {}

  platform::ElementTree& tree() { return host.engine().tree(); }

  // A frame on both canvases; the boxes drawn on the one that draws changes.
  std::vector<PixelBox> frame() {
    // The host's frame runs once, before both draws, so that the two canvases paint the same state
    // of the tree. A second run between them could let something move on and show as a false
    // difference.
    host.frame();
    afresh.draw(tree(), kBackground);
    return changes.drawChanges(tree(), kBackground);
  }

  ::testing::AssertionResult samePixels() const {
    // Compares colours exactly, with no tolerance. A failure spells out the first four differing
    // pixels and gives the box around all of them, so a long run of wrong pixels stays readable.
    int differing = 0;
    PixelBox where;
    std::ostringstream first;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const Color a = changes.pixel(x, y), b = afresh.pixel(x, y);
        if (a == b) continue;
        if (differing < 4) first << " (" << x << ", " << y << "): " << describe(a) << " not " << describe(b) << ";";
        where = platform::unionOf(where, PixelBox{x, y, 1, 1});
        ++differing;
      }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ within {" << where.x << ", " << where.y
                                         << ", " << where.width << ", " << where.height << "}:" << first.str();
  }

  // Rounds each channel to 0 to 255 and leaves alpha out, so two colours that differ by less than
  // a level can print alike though they compared unequal.
  static std::string describe(Color c) {
    std::ostringstream out;
    out << "rgb(" << std::lround(c.r * 255) << ", " << std::lround(c.g * 255) << ", " << std::lround(c.b * 255) << ")";
    return out.str();
  }

  static std::filesystem::path picturePaths(std::string_view) { return ZELQUOR_TEST_PICTURE; }

  // Each change of the sequence below, drawn both ways.
  void checkEveryChange();

  int width_;
  int height_;
  OffscreenCanvas changes;
  OffscreenCanvas afresh;
  Scene scene;
};

// The tree is passed beside the scene because the canvas size is set on the tree, not on an
// element.
struct Change {
  const char* name;
  std::function<void(Scene&, platform::ElementTree&)> apply;
};

// Each change builds on the ones before it.
std::vector<Change> changeSequence() {
  // The order matters: turned elements are straightened before later steps move them, and the
  // framed panel is destroyed only after its outline steps, since no step may use it afterwards.
  return {
      {"move_a_square", [](Scene& s, auto&) { s.square.setAnchoredPosition({187, 1477}); }},
      {"change_a_text", [](Scene& s, auto&) { s.caption.setText("Zelquor 456"); }},
      {"change_a_text_colour", [](Scene& s, auto&) { s.caption.setTextColor(Color{0.7f, 0, 0, 1}); }},
      {"change_a_rounded_colour", [](Scene& s, auto&) { s.rounded.setImageColor(Color{0.6f, 0.2f, 0.7f, 1}); }},
      {"hide_a_picture", [](Scene& s, auto&) { s.photo.setActive(false); }},
      {"show_it_again", [](Scene& s, auto&) { s.photo.setActive(true); }},
      {"tint_a_picture", [](Scene& s, auto&) { s.photo.setImageColor(Color{1, 0.5f, 0.5f, 1}); }},
      {"fade_half", [](Scene& s, auto&) { s.group.setAlpha(0.5f); }},
      {"fade_out", [](Scene& s, auto&) { s.group.setAlpha(0); }},
      {"fade_in", [](Scene& s, auto&) { s.group.setAlpha(1); }},
      {"turn_a_square_30_degrees", [](Scene& s, auto&) { s.square.setLocalRotation({0, 0, 30}); }},
      {"move_it_turned", [](Scene& s, auto&) { s.square.setAnchoredPosition({230, 1450}); }},
      {"mirror_a_picture_about_y", [](Scene& s, auto&) { s.photo.setLocalRotation({0, 120, 0}); }},
      {"turn_a_text", [](Scene& s, auto&) { s.caption.setLocalRotation({0, 0, -12}); }},
      {"turn_a_rounded_panel", [](Scene& s, auto&) { s.rounded.setLocalRotation({0, 0, 20}); }},
      {"straighten_them", [](Scene& s, auto&) {
         // The loop copies handles, not elements, so the elements in the tree are the ones
         // straightened.
         for (Element e : {s.square, s.photo, s.caption, s.rounded}) e.setLocalRotation({0, 0, 0});
       }},
      {"squash_about_x", [](Scene& s, auto&) { s.photo.setLocalRotation({60, 0, 0}); }},
      {"square_over_the_rounded_panel", [](Scene& s, auto&) { s.square.setAnchoredPosition({560, 1470}); }},
      {"rounded_panel_to_the_top", [](Scene& s, auto&) { s.rounded.setParent(s.root); }},
      {"square_to_the_top", [](Scene& s, auto&) { s.square.setParent(s.root); }},
      {"press_a_button", [](Scene& s, auto&) { s.play.part<platform::Button>()->pressed = true; }},
      {"release_it", [](Scene& s, auto&) { s.play.part<platform::Button>()->pressed = false; }},
      {"disable_it", [](Scene& s, auto&) { s.play.setInteractable(false); }},
      {"recolour_an_outline", [](Scene& s, auto&) { s.framed.part<platform::Outline>()->color = Color{1, 0, 1, 1}; }},
      {"hide_the_outline", [](Scene& s, auto&) { s.framed.setOutlineShown(false); }},
      {"show_a_wider_outline", [](Scene& s, auto&) {
         // The step before hid the outline, so the new width and the showing arrive in the same
         // frame.
         s.framed.part<platform::Outline>()->width = 30;
         s.framed.setOutlineShown(true);
       }},
      {"shorten_a_fill", [](Scene& s, auto&) { s.bar.setFillAmount(0.33f); }},
      {"cover_picture_over_the_floor_edge", [](Scene& s, auto&) { s.banner.setAnchoredPosition({700, 905}); }},
      {"picture_over_a_picture", [](Scene& s, auto&) { s.banner.setAnchoredPosition({300, 1100}); }},
      // Its left edge 0.9 pixels off the output, 100.5 pixels wide.
      {"rounded_panel_partly_off_the_left", [](Scene& s, auto&) { s.rounded.setAnchoredPosition({148.05f, 1300}); }},
      {"rounded_panel_back", [](Scene& s, auto&) { s.rounded.setAnchoredPosition({600, 1500}); }},
      {"square_partly_off_the_right", [](Scene& s, auto&) { s.square.setAnchoredPosition({1061.3f, 1000}); }},
      {"recolour_a_buried_panel", [](Scene& s, auto&) { s.buried.setImageColor(Color{0.5f, 0, 0.5f, 1}); }},
      {"buried_panel_half_out", [](Scene& s, auto&) { s.buried.setAnchoredPosition({540, 930}); }},
      {"hide_a_group", [](Scene& s, auto&) { s.group.setActive(false); }},
      {"show_it_faded", [](Scene& s, auto&) {
         // Both are set before the next frame, so the group comes back already faded and is not
         // seen at its old alpha.
         s.group.setActive(true);
         s.group.setAlpha(0.3f);
       }},
      {"add_a_panel", [](Scene& s, auto&) {
         // No handle is kept, as no later step changes this panel by itself. The canvas sizes that
         // follow still redraw it.
         design::panel(s.root, "late", centredAt({400, 800}, {90, 90}), Color{0, 0, 0, 0.5f}, 20);
       }},
      {"destroy_one", [](Scene& s, auto&) { s.framed.destroy(); }},
      {"taller_canvas", [](Scene&, platform::ElementTree& tree) { tree.setCanvasSize({1080, 2100}); }},
      {"wider_canvas", [](Scene&, platform::ElementTree& tree) { tree.setCanvasSize({1250, 2100}); }},
      {"canvas_back", [](Scene&, platform::ElementTree& tree) { tree.setCanvasSize({1080, 1920}); }},
  };
}

void DamagedDrawingTest::checkEveryChange() {
  ASSERT_TRUE(changes.ready());
  // With no earlier frame to compare against, the first one must report a single box covering the
  // whole output. Later frames are measured against it.
  EXPECT_EQ(frame(), (std::vector<PixelBox>{{0, 0, width_, height_}})) << "all of it at first";
  ASSERT_TRUE(samePixels());
  for (const Change& change : changeSequence()) {
    SCOPED_TRACE(change.name);
    change.apply(scene, tree());
    // A step that repaints nothing would make the comparison below say little, so each must really
    // alter the picture at its place in the sequence.
    EXPECT_FALSE(frame().empty()) << "the change shows";
    const ::testing::AssertionResult same = samePixels();
    EXPECT_TRUE(same);
    // Judge each change on its own, not on what an earlier one left.
    if (!same) changes.draw(tree(), kBackground);
    // Holds after a full draw as well: that too must leave the canvas up to date, with no damage
    // pending.
    EXPECT_TRUE(frame().empty()) << "nothing changed since";
  }
  // Catches trouble that both canvases share: they could match each other and still have logged an
  // error.
  EXPECT_TRUE(host.errorLines().empty());
}

TEST_F(DamagedDrawingTest, DrawingOnlyTheChangesShowsWhatDrawingAllShows) { checkEveryChange(); }

// At a phone's full size a whole frame is drawn in bands side by side (but
// for the frames with a turned quad), a small change in one piece: both
// must show the same pixels.
class DamagedDrawingAtWindowSize : public DamagedDrawingTest {
 protected:
  // At this size a canvas unit is one pixel until the sequence changes the canvas size, so edges
  // fall differently from the smaller run.
  DamagedDrawingAtWindowSize() : DamagedDrawingTest(1080, 1920) {}
};

TEST_F(DamagedDrawingAtWindowSize, AWholeFrameDrawnInBandsShowsWhatItsChangesDrawnAloneShow) { checkEveryChange(); }

TEST_F(DamagedDrawingTest, MovingASmallSquareDrawsOnlyAroundIt) {
  // Gets the first, full frame out of the way. Without it the next one would report the whole
  // output.
  frame();
  // 120 units from (90, 1440), moved 10 to the right: from 30 to 74 across
  // and 120 to 160 down in pixels.
  scene.square.setAnchoredPosition({160, 1500});
  const std::vector<PixelBox> boxes = frame();
  ASSERT_FALSE(boxes.empty());
  // Old and new place together: the right edge moves from 210 to 220 units, and 220 / 3 is 73.3,
  // which rounds out to 74, so the width is 74 - 30 = 44.
  const PixelBox around{30, 120, 44, 40};
  // A box equals its intersection with the area only when it lies wholly inside. The damage may
  // come as several boxes.
  for (const PixelBox& box : boxes) EXPECT_EQ(platform::intersection(box, around), box) << "a box beyond the square";
  EXPECT_TRUE(samePixels());
}

TEST_F(DamagedDrawingTest, FrameWithoutChangesDrawsNothing) {
  frame();
  EXPECT_TRUE(frame().empty());
  // Both calls set the value already there, so damage must follow from a real difference and not
  // from a setter having been called.
  scene.caption.setText("Zelquor 123");
  scene.group.setAlpha(1);
  EXPECT_TRUE(frame().empty()) << "set to what it was";
}

}  // namespace
