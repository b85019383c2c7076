/*
 * Drives a small card element through flag changes and reads back what its tweens leave on it as
 * time advances. The fixture builds the card and its animator anew for each test, with child 0
 * shown and child 1 hidden at the start. Tests then set a flag, step the host by fractions of a
 * second, and check scale, rotation, colour or active state.
 */
#include <gtest/gtest.h>

#include "BlankScreen.h"

namespace {

using platform::Animator;
using platform::Color;
using platform::Element;
using platform::Tween;
using platform::Vec3;
class AnimatorTest : public testing_support::BlankScreenTest {
 protected:
  AnimatorTest() {
    // A card: turning face up squashes it, swaps back for face, and grows it again.
    card = root().addChild("card");
    card.addChild("back");
    card.addChild("face").setActive(false).addPart(platform::Image{});
    Animator animator;
    // The turn takes 0.2 s in all: squash from 0 to 0.1, swap of the children at 0.1, growth from
    // 0.1 to 0.2. An empty path means the card itself, {0} and {1} its children.
    animator.bind("image visible", true,
                  {Tween::scale({}, {0, 1}, 0.1f).easing(platform::Ease::Linear), Tween::shown({0}, false, 0.1f),
                   Tween::shown({1}, true, 0.1f),
                   Tween::scale({}, {1, 1}, 0.1f, 0.1f).easing(platform::Ease::Linear)});
    animator.bind("image visible", false, {Tween::shown({0}, true), Tween::shown({1}, false)});
    animator.bind("remove tile", true,
                  {Tween::imageColor({1}, Color{1, 1, 1, 0}, 0.5f), Tween::rotation({}, {0, 0, 90}, 0.5f)});
    card.addPart(animator);
  }

  Element card;
};

TEST_F(AnimatorTest, FlagPlaysItsTweensInGameTime) {
  card.setFlag("image visible", true);
  host.advance(0.05);
  // Half of the linear 0.1 s squash has passed, so x is 1 − 0.05 / 0.1 = 0.5.
  EXPECT_NEAR(card.localScale().x, 0.5f, 0.02f);
  EXPECT_TRUE(card.child(0).activeSelf());
  host.advance(0.1);
  EXPECT_FALSE(card.child(0).activeSelf());
  EXPECT_TRUE(card.child(1).activeSelf());
  host.advance(0.1);
  EXPECT_FLOAT_EQ(card.localScale().x, 1.0f);
  EXPECT_FALSE(card.view<Animator>()->running());
  EXPECT_TRUE(card.flag("image visible"));
}

TEST_F(AnimatorTest, SettingTheValueAFlagHasDoesNothing) {
  card.setFlag("image visible", false);
  host.frame();
  EXPECT_FALSE(card.view<Animator>()->running());
  card.setFlag("image visible", true);
  host.advance(0.3);
  // A scale set by hand serves as a marker: a second turn would end at 1 and overwrite it.
  card.setLocalScale({0.3f, 1, 1});
  card.setFlag("image visible", true);
  host.advance(0.3);
  EXPECT_FLOAT_EQ(card.localScale().x, 0.3f) << "no second turn";
}

TEST_F(AnimatorTest, PausedGameTimeHoldsAnimations) {
  card.setFlag("remove tile", true);
  host.advance(0.25);
  const float halfway = card.localRotation().z;
  host.engine().time().setTimeScale(0);
  host.advance(1);
  EXPECT_FLOAT_EQ(card.localRotation().z, halfway);
  host.engine().time().setTimeScale(1);
  host.advance(0.3);
  EXPECT_FLOAT_EQ(card.localRotation().z, 90);
  EXPECT_FLOAT_EQ(card.child(1).imageColor().a, 0);
}

TEST_F(AnimatorTest, ALaterChangeTakesOverWhatAnEarlierOneStillMoves) {
  card.setFlag("image visible", true);
  host.advance(0.05);
  // This comes at 0.05 s, ahead of the swap due at 0.1 s. Had that swap survived, it would hide
  // the back again during the next half second.
  card.setFlag("image visible", false);
  host.advance(0.5);
  EXPECT_TRUE(card.child(0).activeSelf());
  EXPECT_FALSE(card.child(1).activeSelf()) << "the earlier change's delayed steps were dropped";
}

TEST_F(AnimatorTest, CopyAnimatesItsOwnChildren) {
  Element copy = card.copyUnder(host.engine().tree().screenRoot());
  copy.setFlag("image visible", true);
  host.advance(0.3);
  EXPECT_TRUE(copy.child(1).activeSelf());
  EXPECT_FALSE(card.child(1).activeSelf());
  EXPECT_FALSE(card.flag("image visible"));
}

TEST_F(AnimatorTest, SwitchedOffAnimatorLeavesPropertiesToTheCode) {
  card.setFlag("remove tile", true);
  card.setAnimatorEnabled(false);
  // A tween still running would carry z on to 90 within the second that follows.
  card.setLocalRotation(Vec3{0, 0, 10});
  host.advance(1);
  EXPECT_FLOAT_EQ(card.localRotation().z, 10);
}

TEST_F(AnimatorTest, HiddenElementsDoNotAnimate) {
  card.setFlag("remove tile", true);
  card.setActive(false);
  host.advance(1);
  EXPECT_FLOAT_EQ(card.localRotation().z, 0);
}

}  // namespace
