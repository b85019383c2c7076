/*
 * Checks how platform::Element handles behave while their elements are built, hidden, copied,
 * searched for, moved and destroyed. The tests build small trees under root() on a blank screen
 * and read them back through handles, tree searches or a JSON dump. destroy() only marks an
 * element, and host.frame() then removes it, so whether a frame runs between the two decides which
 * state a test sees. Marker makes lifetimes visible from outside: its destructor sets a caller's
 * bool, and start() counts its calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "BlankScreen.h"
#include "platform/ElementParts.h"
#include "platform/headless/TreeDump.h"

namespace {

using platform::BehaviourOf;
using platform::Element;
using platform::Text;
using TreeTest = testing_support::BlankScreenTest;

// Notes its own end, and keeps a value that copies should carry.
class Marker : public BehaviourOf<Marker> {
 public:
  // The flag is optional because most tests only need the type or its fields.
  explicit Marker(bool* ended = nullptr) : ended_(ended) {}
  ~Marker() override {
    if (ended_ != nullptr) *ended_ = true;
  }
  void start() override { ++starts; }
  int value = 0;
  // A count rather than a bool, so that a second start would show as well.
  int starts = 0;

 private:
  // Borrowed from the test, so the bool must outlive the Marker.
  bool* ended_;
};

TEST_F(TreeTest, DestroyedElementReadsAsGoneAndIgnoresEverything) {
  Element card = root().addChild("card").addPart(Text{"face"});
  Element face = card.addChild("face");
  card.destroy();
  EXPECT_TRUE(card.alive()) << "destruction waits for the end of the frame";
  EXPECT_TRUE(card.destroying());
  host.frame();

  // The handles are still held after the element is gone, so reads must fall back to empty
  // strings, zeros and null.
  EXPECT_FALSE(card.alive());
  EXPECT_FALSE(face.alive()) << "children go with their parent";
  EXPECT_EQ(card.name(), "");
  EXPECT_EQ(card.text(), "");
  // Each setter returns a handle, so one chain shows that all of them, and a second destroy(),
  // tolerate a gone element.
  card.setText("new").setActive(true).setAnchoredPosition({5, 5}).setFlag("x", true).destroy();
  EXPECT_EQ(card.childCount(), 0);
  EXPECT_FALSE(card.child(0).alive());
  // Calls that would create an element hand back a handle that is not alive, so callers can keep
  // chaining on it.
  EXPECT_FALSE(card.addChild("more").alive());
  EXPECT_FALSE(card.copyUnder(root()).alive());
  EXPECT_EQ(card.behaviour<Marker>(), nullptr);
  EXPECT_EQ(card.size().x, 0);
  // Also shows that the failed copy left nothing behind under the root.
  EXPECT_EQ(root().childCount(), 0);
}

TEST_F(TreeTest, HandleOfAReusedSlotStaysGone) {
  Element first = root().addChild("first");
  first.destroy();
  host.frame();
  Element second = root().addChild("second");
  // Without the same index the checks below would prove nothing: the old handle has to be told
  // from the new element by more than its slot number.
  EXPECT_EQ(second.index(), first.index()) << "the slot is reused";
  EXPECT_FALSE(first.alive());
  EXPECT_EQ(first.name(), "");
  EXPECT_EQ(second.name(), "second");
}

TEST_F(TreeTest, BehavioursEndWithTheirElementAtTheEndOfTheFrame) {
  bool ended = false;
  Element parent = root().addChild("parent");
  // The behaviour sits on the child while only the parent is destroyed, so the end has to travel
  // down the tree.
  parent.addChild("child").addBehaviour<Marker>(&ended);
  parent.destroy();
  EXPECT_FALSE(ended);
  host.frame();
  EXPECT_TRUE(ended);
}

TEST_F(TreeTest, CopyTakesPartsBehavioursAndChildrenAndKeepsLocalLayout) {
  // The inactive parent keeps the cell's Marker from starting, while the copy goes under an active
  // board and does start.
  Element templates = root().addChild("templates").setActive(false);
  Element cell = templates.addChild("cell").setTag("cell").setAnchoredPosition({12, -34}).setSizeDelta({50, 60});
  cell.addPart(platform::Image{}).addPart(platform::Button{});
  // Any value but the default 0 would do; a freshly made Marker could not pass for a copied one.
  cell.addBehaviour<Marker>()->value = 7;
  cell.addChild("back").addPart(Text{"back"});
  cell.addChild("face").setActive(false);

  Element board = root().addChild("board");
  Element copy = cell.copyUnder(board);
  EXPECT_EQ(copy.name(), "cell");
  EXPECT_EQ(copy.tag(), "cell");
  EXPECT_EQ(copy.parent(), board);
  EXPECT_EQ(copy.anchoredPosition(), (platform::Vec2{12, -34}));
  EXPECT_EQ(copy.sizeDelta(), (platform::Vec2{50, 60}));
  EXPECT_TRUE(copy.has<platform::Image>());
  ASSERT_EQ(copy.childCount(), 2);
  EXPECT_EQ(copy.child(0).text(), "back");
  EXPECT_FALSE(copy.child(1).activeSelf());
  // Equal handles here would mean that the copy shares its children with the template.
  EXPECT_NE(copy.child(0), cell.child(0));

  Marker* copied = copy.behaviour<Marker>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, cell.behaviour<Marker>());
  EXPECT_EQ(copied->value, 7) << "fields are copied";
  EXPECT_EQ(copied->element(), copy) << "the copy belongs to the new element";
  host.frame();
  EXPECT_EQ(copied->starts, 1);
  EXPECT_EQ(cell.behaviour<Marker>()->starts, 0) << "a hidden template never starts";
}

TEST_F(TreeTest, CopyTakesEveryKindOfPart) {
  Element templates = root().addChild("templates").setActive(false);
  Element whole = templates.addChild("whole");
  // The list hands over a tag for each part type, and decltype(type)::type gets the part back from
  // it, so a part added to ElementParts is tested without a change here.
  platform::ElementParts::forEach([&](auto type) { whole.addPart(typename decltype(type)::type{}); });
  Element copy = whole.copyUnder(root());
  platform::ElementParts::forEach([&](auto type) {
    using Part = typename decltype(type)::type;
    EXPECT_TRUE(copy.has<Part>()) << typeid(Part).name();
    EXPECT_NE(copy.view<Part>(), whole.view<Part>()) << typeid(Part).name() << " is the copy's own";
  });
}

TEST_F(TreeTest, CopyOfAPressedButtonIsNotPressedButKeepsTheRest) {
  Element button = root().addChild("button");
  button.addPart(platform::Button{}).setInteractable(false);
  // Set directly on the part, since no touch is played in this test.
  button.part<platform::Button>()->pressed = true;
  Element copy = button.copyUnder(root());
  ASSERT_TRUE(copy.has<platform::Button>());
  EXPECT_FALSE(copy.view<platform::Button>()->pressed);
  EXPECT_FALSE(copy.interactable());
  EXPECT_TRUE(button.view<platform::Button>()->pressed) << "the original stays held down";
}

// Drivers read these keys; their names and order are fixed.
TEST_F(TreeTest, DumpShowsEachPartsFieldsInTheOrderOfTheParts) {
  Element e = root().addChild("everything").setTransform(platform::RectTransform::at({0.5f, 0.5f}, {0, 0}, {100, 50}));
  // The quotes inside the text check that the dump escapes them.
  e.addPart(Text{"say \"hi\"", platform::Color{1, 0, 0, 1}});
  e.addPart(platform::Image{platform::Picture::whole("card", 4, 4), platform::Color{0, 0.5f, 1, 1}});
  e.setFillAmount(0.5f);
  e.addPart(platform::Button{}).setInteractable(false);
  e.addPart(platform::GridLayout{});
  e.addPart(platform::FadeGroup{0.25f});
  // Set in the order shut, open but expected as open, shut; a flag turned back to false is still
  // listed.
  e.addPart(platform::Animator{}).setFlag("shut", true).setFlag("shut", false).setFlag("open", true);
  e.addPart(platform::Outline{}).setOutlineShown(true);
  platform::Slider slider;
  // With a maximum of 10 the dump must show the value 3 itself, not the fraction 0.3.
  slider.max = 10;
  e.addPart(slider).setSliderValue(3);
  e.addBehaviour<Marker>();
  host.frame();

  const std::string dump = platform::headless::dumpJson(host.engine());
  const std::string start = "{\"name\": \"everything\"";
  const std::size_t at = dump.find(start);
  ASSERT_NE(at, std::string::npos) << dump;
  // The element has no children, so the first empty child list after its start closes its own
  // object.
  const std::string end = "\"children\": []}";
  const std::string shown = dump.substr(at, dump.find(end, at) + end.size() - at);
  // The middle of the expected rect is (540, 960): 490 + 100 / 2 and 935 + 50 / 2.
  EXPECT_EQ(shown,
            "{\"name\": \"everything\", \"tag\": \"\", \"active\": true, \"visible\": true, "
            "\"rect\": [490, 935, 100, 50], \"anchored\": [0, 0], "
            "\"text\": \"say \\\"hi\\\"\", \"textColor\": [1, 0, 0, 1], \"fontSize\": 48, "
            "\"picture\": \"card\", \"imageColor\": [0, 0.5, 1, 1], \"fill\": 0.5, "
            "\"interactable\": false, \"alpha\": 0.25, \"flags\": {\"open\": true, \"shut\": false}, "
            "\"outline\": true, \"slider\": 3, \"behaviours\": [\"Marker\"], \"children\": []}");
}

TEST_F(TreeTest, CopiedClickActionsReachEachCopy) {
  std::vector<std::string> clicked;
  Element button = root().addChild("button").setActive(false);
  button.addPart(platform::Button{}).onClick([&](Element self) { clicked.push_back(self.name()); });
  // The source is inactive and copies take that over, so each copy has to be switched on before it
  // can be tapped.
  button.copyUnder(root()).setName("one").setActive(true).setAnchoredPosition({-200, 0});
  button.copyUnder(root()).setName("two").setActive(true).setAnchoredPosition({200, 0});
  host.frame();
  // Tapped against the order of creation, so the result can only follow the taps.
  host.tap("two");
  host.tap("one");
  EXPECT_EQ(clicked, (std::vector<std::string>{"two", "one"}));
}

TEST_F(TreeTest, FindSeesOnlyShownElementsOfScreenAndPersistentObjects) {
  // setActive() returns the panel, so "hidden" is active itself and out of sight only through its
  // parent.
  root().addChild("panel").setActive(false).addChild("hidden");
  root().addChild("shown");
  Element keeper = root().addChild("keeper");
  host.engine().tree().keepAcrossLoads(keeper);
  platform::ElementTree& tree = host.engine().tree();

  EXPECT_TRUE(tree.find("shown").alive());
  EXPECT_FALSE(tree.find("hidden").alive());
  EXPECT_FALSE(tree.find("panel").alive());
  EXPECT_EQ(tree.find("keeper"), keeper);
  EXPECT_FALSE(tree.find("nothing").alive());
  EXPECT_TRUE(root().findChild("hidden").alive()) << "a search under an element also sees hidden ones";
}

TEST_F(TreeTest, TaggedElementsComeInTreeOrderWithoutHiddenOrDestroyedOnes) {
  Element a = root().addChild("a").setTag("cell");
  Element group = root().addChild("group");
  Element b = group.addChild("b").setTag("cell");
  group.addChild("c").setTag("cell").setActive(false);
  // No frame runs before the search, so this element is merely marked and must be left out
  // already.
  root().addChild("d").setTag("cell").destroy();
  Element e = root().addChild("e").setTag("cell");
  EXPECT_EQ(host.engine().tree().findAllWithTag("cell"), (std::vector<Element>{a, b, e}));
}

TEST_F(TreeTest, FindTextTakesTheElementItselfFirstThenDepthFirst) {
  Element button = root().addChild("button");
  Element first = button.addChild("first");
  // One level deeper than "second" but inside the first child, so depth-first order reaches it
  // earlier.
  first.addChild("deep").addPart(Text{"deep"});
  button.addChild("second").addPart(Text{"second"});
  EXPECT_EQ(button.findText().text(), "deep");
  button.addPart(Text{"own"});
  EXPECT_EQ(button.findText(), button);
  EXPECT_FALSE(root().addChild("bare").findText().alive());
}

TEST_F(TreeTest, FindBehaviourByTypeSkipsHiddenAndEnding) {
  Element hidden = root().addChild("hidden").setActive(false);
  hidden.addBehaviour<Marker>();
  EXPECT_EQ(host.behaviour<Marker>(), nullptr);
  Marker* shown = root().addChild("shown").addBehaviour<Marker>();
  EXPECT_EQ(host.behaviour<Marker>(), shown);
  // Marked only, as no frame follows; the search must pass over it at once.
  shown->element().destroy();
  EXPECT_EQ(host.behaviour<Marker>(), nullptr);
}

// A still screen must cost nothing to draw: only real changes count.
TEST_F(TreeTest, SettingTheValueAnElementHasIsNoChange) {
  Element label = root().addChild("label").addPart(Text{"00:50"}).setAnchoredPosition({10, 20});
  platform::ElementTree& tree = host.engine().tree();
  host.frame();
  // Taking the mark also clears it, so the changes made during setup don't count below.
  tree.takeChanged();
  label.setText("00:50").setAnchoredPosition({10, 20}).setActive(true).setTextColor(label.textColor());
  host.frame();
  EXPECT_FALSE(tree.takeChanged());
  label.setText("00:49");
  EXPECT_TRUE(tree.takeChanged());
}

TEST_F(TreeTest, ElementCannotMoveUnderItsOwnChild) {
  Element parent = root().addChild("parent");
  Element child = parent.addChild("child");
  // Would close a loop in the tree; the call is ignored and the parent stays where it was.
  parent.setParent(child);
  EXPECT_EQ(parent.parent(), root());
  child.setParent(root());
  EXPECT_EQ(child.parent(), root());
  // Index 0 is its former parent; a moved element goes in last.
  EXPECT_EQ(child.siblingIndex(), 1);
}

}  // namespace
