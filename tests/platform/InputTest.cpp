/*
 * Feeds mouse, touch and back-key events through the headless front end and checks what buttons,
 * drag handlers, sliders and the game's own view of input make of them. An event is followed by a
 * frame before its effect is read, and a press and its release mostly get separate frames, so that
 * the state between them can be checked. Buttons built by the fixture append their names to one
 * shared list. Comparing that whole list catches extra clicks and wrong order as well as missing
 * ones.
 */
#include <gtest/gtest.h>

#include "BlankScreen.h"

namespace {

using platform::BehaviourOf;
using platform::Element;
using platform::RectTransform;
using platform::Vec2;
class InputTest : public testing_support::BlankScreenTest {
 protected:
  // A 200 × 100 button centred on the point, counting its clicks.
  Element button(const std::string& name, Vec2 centre, Element parent = {}) {
    // An empty Element tests false and stands for the root; a default argument could not call the
    // member function root() itself.
    if (!parent) parent = root();
    Element b = parent.addChild(name).setTransform(RectTransform::at({0, 0}, centre, {200, 100}, {0.5f, 0.5f}));
    b.addPart(platform::Button{}).onClick([this](Element self) { clicks.push_back(self.name()); });
    return b;
  }
  platform::headless::HeadlessFrontEnd& input() { return host.frontEnd(); }

  std::vector<std::string> clicks;
};

TEST_F(InputTest, ClickFiresOnReleaseOverTheSameButton) {
  button("ok", {500, 500});
  input().mouseDown({510, 490});
  host.frame();
  EXPECT_TRUE(clicks.empty()) << "nothing on the press";
  // Still inside the button, which spans x 400 to 600 and y 450 to 550, so moving while pressed
  // does not cost the click.
  input().mouseMove({560, 520});
  host.frame();
  input().mouseUp({560, 520});
  host.frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
}

TEST_F(InputTest, NoClickWhenThePointerLeavesTheButtonFirst) {
  button("ok", {500, 500});
  button("other", {500, 800});
  input().mouseDown({500, 500});
  host.frame();
  input().mouseMove({500, 800});
  host.frame();
  input().mouseUp({500, 800});
  host.frame();
  EXPECT_TRUE(clicks.empty()) << "released over another button";

  input().mouseDown({500, 500});
  host.frame();
  // No move comes before this release: its own position has to tell that the pointer left the
  // button.
  input().mouseUp({900, 100});
  host.frame();
  EXPECT_TRUE(clicks.empty()) << "released over nothing";
}

TEST_F(InputTest, TouchesClickLikeTheMouse) {
  button("ok", {500, 500});
  input().touchBegin(3, {500, 500});
  host.frame();
  // The release is 5 units off the press but on the same button, so this touch gives the single
  // "ok" expected at the end.
  input().touchEnd(3, {505, 505});
  host.frame();
  input().touchBegin(4, {500, 500});
  host.frame();
  input().touchCancel(4, {500, 500});
  host.frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok"})) << "a cancelled touch does not click";
}

TEST_F(InputTest, DisabledHiddenAndCoveredButtonsGetNothing) {
  button("disabled", {200, 200}).setInteractable(false);
  Element panel = root().addChild("panel").setActive(false);
  // This button is active itself; only its parent panel is switched off, and that has to be
  // enough.
  button("hidden", {500, 500}, panel);
  button("covered", {800, 800});
  // Added after the button, so it lies over it: 650 to 950 both ways contains the button's 700 to
  // 900 by 750 to 850. It has no action of its own and just swallows the tap.
  root().addChild("cover").setTransform(RectTransform::at({0, 0}, {800, 800}, {300, 300}, {0.5f, 0.5f}))
      .setBlocksPointer(true);
  host.tapAt({200, 200});
  host.tapAt({500, 500});
  host.tapAt({800, 800});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, TopmostButtonTakesTheClick) {
  button("below", {500, 500});
  button("above", {520, 520});
  // Inside both buttons, which overlap from x 420 to 600 and y 470 to 550; the one added later
  // wins.
  host.tapAt({510, 510});
  EXPECT_EQ(clicks, (std::vector<std::string>{"above"}));
}

TEST_F(InputTest, ButtonShowsPressedWhileHeld) {
  Element ok = button("ok", {500, 500});
  input().mouseDown({500, 500});
  host.frame();
  EXPECT_TRUE(ok.view<platform::Button>()->pressed);
  input().mouseUp({500, 500});
  host.frame();
  EXPECT_FALSE(ok.view<platform::Button>()->pressed);
}

TEST_F(InputTest, ActionThatDestroysItsButtonIsSafe) {
  Element ok = button("ok", {500, 500});
  // Adds a second action beside the fixture's, which still has to record its click although this
  // one destroys the element.
  ok.onClick([](Element self) { self.destroy(); });
  host.tapAt({500, 500});
  host.frame();
  EXPECT_FALSE(ok.alive());
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
}

// Notes the drag events it gets.
class Draggable : public BehaviourOf<Draggable>, public platform::DragHandler {
 public:
  std::vector<std::string> events;
  void beginDrag(Vec2 p) override { events.push_back("begin " + at(p)); }
  void drag(Vec2 p) override { events.push_back("drag " + at(p)); }
  void endDrag(Vec2 p) override { events.push_back("end " + at(p)); }

 private:
  // Only x is kept, cut to a whole number, so drags in these tests should differ in x.
  static std::string at(Vec2 p) { return std::to_string(static_cast<int>(p.x)); }
};

TEST_F(InputTest, DragBeginsOnceThePointerHasMovedAFewUnits) {
  Element number = root().addChild("number").setTransform(RectTransform::at({0, 0}, {300, 300}, {100, 100}));
  Draggable* draggable = number.addBehaviour<Draggable>();
  input().mouseDown({350, 350});
  host.frame();
  input().mouseMove({355, 350});
  host.frame();
  EXPECT_TRUE(draggable->events.empty()) << "a small wobble is not a drag";
  input().mouseMove({380, 350});
  host.frame();
  // Far outside the 100-unit element: once begun, the drag stays with the element it started on.
  input().mouseMove({600, 350});
  host.frame();
  input().mouseUp({610, 350});
  host.frame();
  // The drag begins at the pointer's current place, 380, not at the press at 350, and the same
  // frame also sends a first drag. The release at 610 arrives as the end alone, without a drag
  // before it.
  EXPECT_EQ(draggable->events, (std::vector<std::string>{"begin 380", "drag 380", "drag 600", "end 610"}));
}

TEST_F(InputTest, SliderFollowsThePointerAndRunsItsAction) {
  Element slider = root().addChild("slider").setTransform(RectTransform::at({0, 0}, {100, 100}, {800, 50}, {0, 0}));
  platform::Slider part;
  part.min = 20;
  part.max = 100;
  part.value = 50;
  part.wholeNumbers = true;
  std::vector<float> seen;
  part.onValueChanged.push_back([&](Element, float value) { seen.push_back(value); });
  slider.addPart(part);
  input().mouseDown({500, 120});
  host.frame();
  input().mouseMove({1000, 120});
  host.frame();
  input().mouseUp({1000, 120});
  host.frame();
  // x = 500 is 400 of 800 units along the track, so 20 + 0.5 * 80 = 60. x = 1000 lies past the end
  // at 900 and is held to 100; the release there changes nothing and runs no action.
  EXPECT_EQ(seen, (std::vector<float>{60, 100}));
  EXPECT_EQ(slider.sliderValue(), 100);
}

// A 720-unit track from x = 100 with an 80-unit handle that stands out above
// and below it: the handle's centre runs from x = 140 to x = 780.
struct SliderWithHandle {
  Element slider;
  Element handle;
  SliderWithHandle(Element root, float value) {
    slider = root.addChild("slider").setTransform(RectTransform::at({0, 0}, {100, 100}, {720, 40}, {0, 0}));
    handle = slider.addChild("handle").setTransform(RectTransform::at({0, 0.5f}, {0, 0}, {80, 80}));
    platform::Slider part;
    part.min = 0;
    // Equals the 640 units the handle's centre can travel, so one unit of value is one unit of
    // pointer movement.
    part.max = 640;
    part.value = value;
    part.handleChild = 0;
    slider.addPart(part);
  }
};

TEST_F(InputTest, ASliderHandleIsTakenAnywhereItIsDrawnAndFollowsThePointerFromThere) {
  for (const float value : {0.0f, 320.0f, 640.0f}) {
    SliderWithHandle s(root(), value);
    host.frame();
    const platform::Rect drawn = s.handle.worldRect();
    EXPECT_FLOAT_EQ(drawn.center().x, 140 + value) << value;
    // Above the track, on the handle's upper rim, right of its centre.
    const Vec2 rim{drawn.center().x + 20, drawn.y + drawn.height - 3};
    host.tapAt(rim);
    EXPECT_FLOAT_EQ(s.slider.sliderValue(), value) << "a tap on the handle keeps the value";
    // Moves away from the nearer end, so that clamping cannot hide a wrong result: 0 goes to 100,
    // 320 to 220 and 640 to 540.
    const float way = value > 0 ? -100.0f : 100.0f;
    input().mouseDown(rim);
    host.frame();
    input().mouseMove(rim + Vec2{way, 0});
    host.frame();
    // The grip is 20 units right of the handle's centre and must stay so. If the centre jumped to
    // the pointer, a start at 0 would give 120 instead of 100.
    EXPECT_FLOAT_EQ(s.slider.sliderValue(), value + way) << "the handle moves as far as the pointer";
    input().mouseUp(rim + Vec2{way, 0});
    host.frame();
    // The next round puts its slider in the same place, so this one has to go first.
    s.slider.destroy();
    host.frame();
  }
}

TEST_F(InputTest, APressBesideTheHandleBringsItsCentreThereAndTheTrackEndsHoldTheEndValues) {
  SliderWithHandle s(root(), 320);
  host.frame();
  host.tapAt({240, 120});
  // The press is 240 - 140 = 100 units along the centre's travel, and clear of the handle, which
  // spans 420 to 500 at value 320.
  EXPECT_FLOAT_EQ(s.slider.sliderValue(), 100);
  // On the track but left of 140, the lowest place for the centre, so the value stops at 0;
  // likewise 819 lies beyond 780 and gives 640.
  host.tapAt({101, 120});
  EXPECT_FLOAT_EQ(s.slider.sliderValue(), 0);
  host.tapAt({819, 120});
  EXPECT_FLOAT_EQ(s.slider.sliderValue(), 640);
}

// Stands for an advert or a leaderboard view: covers nothing, yet takes everything.
TEST_F(InputTest, ModalOverlayTakesEveryPointerEventAndTheBackKey) {
  button("play", {500, 500});
  Element overlay = host.engine().tree().overlayRoot();
  Element view = overlay.addChild("view").setTransform(RectTransform::at({0, 0}, {0, 0}, {10, 10})).setModal(true);
  // Lies far outside its 10 × 10 parent yet must stay clickable: being under the modal view in the
  // tree counts, not lying within its bounds.
  button("close", {900, 1800}, view);
  host.tapAt({500, 500});
  EXPECT_TRUE(clicks.empty()) << "the screen's button is out of reach";
  host.tapAt({900, 1800});
  EXPECT_EQ(clicks, (std::vector<std::string>{"close"}));

  input().back();
  host.frame();
  EXPECT_FALSE(host.engine().input().backPressed());
  EXPECT_TRUE(host.engine().input().modalBackPressed());

  // Switching the view off is enough to give pointer and back key to the screen again; it need not
  // be destroyed.
  view.setActive(false);
  host.tapAt({500, 500});
  input().back();
  host.frame();
  EXPECT_TRUE(host.engine().input().backPressed());
  EXPECT_EQ(clicks, (std::vector<std::string>{"close", "play"}));
}

TEST_F(InputTest, GameSeesRawInputOnlyWhileNoModalIsOpen) {
  input().touchBegin(0, {100, 200});
  input().mouseDown({100, 200});
  host.frame();
  const platform::Input& in = host.engine().input();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, platform::TouchPhase::Began);
  EXPECT_TRUE(in.mouseDown());
  // A frame without new events: the touch turns from Began to Stationary, and mouseDown() ends
  // while mouseHeld() goes on.
  host.frame();
  EXPECT_EQ(in.touch(0).phase, platform::TouchPhase::Stationary);
  EXPECT_TRUE(in.mouseHeld());
  EXPECT_FALSE(in.mouseDown());

  host.engine().tree().overlayRoot().addChild("view").setModal(true);
  host.frame();
  // Neither the touch nor the mouse button was released, so it is the open modal view alone that
  // hides them from the game.
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_FALSE(in.mouseHeld());
}

}  // namespace
