// A new window size: the screen's layout runs for the new canvas, then the
// behaviours hear of it, and every pointer is taken away first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlankScreen.h"
#include "CaseNames.h"
#include "platform/ScreenLayout.h"

namespace {

using platform::BehaviourOf;
using platform::Element;
using platform::PlayArea;
using platform::RectTransform;
using platform::Vec2;

std::string sizeText(Vec2 size) {
  return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

// Notes each resize with the size its element has by then.
class Measurer : public BehaviourOf<Measurer> {
 public:
  explicit Measurer(std::vector<std::string>* journal) : journal_(journal) {}
  void resized() override { journal_->push_back("resized, box " + sizeText(element().size())); }

 private:
  std::vector<std::string>* journal_;
};

// Notes the drag events it gets, the cancel apart from the end.
class Draggable : public BehaviourOf<Draggable>, public platform::DragHandler {
 public:
  std::vector<std::string> events;
  void beginDrag(Vec2) override { events.push_back("begin"); }
  void drag(Vec2) override { events.push_back("drag"); }
  void endDrag(Vec2) override { events.push_back("end"); }
  void cancelDrag(Vec2) override { events.push_back("cancel"); }
};

class Resize : public testing_support::BlankScreenTest {
 protected:
  void turnTo(int pixelWidth, int pixelHeight) {
    host.engine().tree().setPlayArea(PlayArea::forWindow(pixelWidth, pixelHeight));
    host.frame();
  }
  // A box half the canvas high, laid out as a screen lays itself out.
  Element halfHighBox() {
    Element box = root().addChild("box");
    platform::layOutFromCanvas(root(), host.engine(), [this, box](Vec2 canvas) {
      journal.push_back("layout " + sizeText(canvas));
      box.setTransform(RectTransform::at({0, 0}, {0, 0}, {canvas.x, canvas.y / 2}, {0, 0}));
    });
    box.addBehaviour<Measurer>(&journal);
    host.frame();
    return box;
  }
  platform::headless::HeadlessFrontEnd& input() { return host.frontEnd(); }

  std::vector<std::string> journal;
};

TEST_F(Resize, TheLayoutRunsAtOpeningAndForEachNewCanvasBeforeTheBehavioursHear) {
  halfHighBox();
  turnTo(960, 540);
  turnTo(540, 960);
  EXPECT_EQ(journal, (std::vector<std::string>{"layout 1080x1920", "layout 1080x1440", "resized, box 1080x720",
                                               "layout 1080x1920", "resized, box 1080x960"}));
}

TEST_F(Resize, AWindowOfTheSameCanvasLaysNothingOutAgain) {
  turnTo(960, 540);
  halfHighBox();
  journal.clear();
  // 16:9 and 4:3 both show the widest play area: only the sides change.
  turnTo(1024, 768);
  host.frame(3);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Resize, ALayoutMadeAfterAResizeRunsOnceAtTheNewShape) {
  turnTo(960, 540);
  halfHighBox();
  host.frame(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"layout 1080x1440"}));
}

struct HeldPointer {
  const char* name;
  bool finger;
};

class ResizeWithAPointer : public Resize, public ::testing::WithParamInterface<HeldPointer> {
 protected:
  void press(Vec2 p) { GetParam().finger ? input().touchBegin(1, p) : input().mouseDown(p); }
  void move(Vec2 p) { GetParam().finger ? input().touchMove(1, p) : input().mouseMove(p); }
  void release(Vec2 p) { GetParam().finger ? input().touchEnd(1, p) : input().mouseUp(p); }
};

TEST_P(ResizeWithAPointer, ADragInProgressIsCancelledAndThePointerStillHeldDoesNothingMore) {
  Element number = root().addChild("number").setTransform(RectTransform::at({0, 0}, {300, 300}, {200, 200}));
  auto* draggable = number.addBehaviour<Draggable>();
  press({350, 350});
  host.frame();
  move({400, 350});
  host.frame();
  turnTo(960, 540);
  move({450, 350});
  host.frame();
  release({450, 350});
  host.frame();
  EXPECT_EQ(draggable->events, (std::vector<std::string>{"begin", "drag", "cancel"}));
}

TEST_P(ResizeWithAPointer, AButtonHeldThroughAResizeLetsGoWithoutAClick) {
  int clicks = 0;
  Element button = root().addChild("ok").setTransform(RectTransform::at({0, 0}, {500, 500}, {200, 100}, {0.5f, 0.5f}));
  button.addPart(platform::Button{}).onClick([&clicks](Element) { ++clicks; });
  press({500, 500});
  host.frame();
  ASSERT_TRUE(button.view<platform::Button>()->pressed);
  turnTo(960, 540);
  EXPECT_FALSE(button.view<platform::Button>()->pressed);
  release({500, 500});
  host.frame();
  EXPECT_EQ(clicks, 0);
  // The next press is a fresh one and clicks as ever.
  host.tapAt({500, 500});
  EXPECT_EQ(clicks, 1);
}

constexpr HeldPointer kPointers[] = {{"Mouse", false}, {"Finger", true}};
INSTANTIATE_TEST_SUITE_P(MouseAndFinger, ResizeWithAPointer, ::testing::ValuesIn(kPointers),
                         testing_support::ByName());

}  // namespace
