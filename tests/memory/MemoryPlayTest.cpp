// Turning cards, matching them, the clocks and the start panel.
#include <gtest/gtest.h>

#include "MemoryHarness.h"
#include "memory/ClockText.h"
#include "memory/MemoryTile.h"

namespace {

using memory_testing::Memory;
using memory_testing::MemorySetup;
using platform::Element;

// The easy board, fully dealt: 12 cards in 6 pairs. No card has been tapped, so the clock still
// stands at zero.
class FixedGame : public ::testing::Test {
 protected:
  FixedGame() : memory(setup()) {
    memory.open();
    memory.dealAll();
  }
  static MemorySetup setup() {
    MemorySetup s;
    s.ints["nivel"] = 1;
    return s;
  }
  testing_support::TestHost& host() { return memory.host(); }
  Memory memory;
};

// The mouse is driven by hand here so that each frame is accounted for. The card turns on the
// release, and its report follows after 0.2 s: 11 frames make 0.183 s, the twelfth makes 0.2 s.
TEST_F(FixedGame, CardIsReportedTwoTenthsOfASecondAfterItsTap) {
  const Element card = memory.cards().front();
  host().frontEnd().mouseDown(card.worldRect().center());
  host().frame();
  host().frontEnd().mouseUp(card.worldRect().center());
  host().frame();  // the tap: the card turns
  EXPECT_TRUE(memory.faceUp(card));
  host().frame(11);
  EXPECT_EQ(memory.reportsHeard(), 0);
  host().frame();
  EXPECT_EQ(memory.reportsHeard(), 1) << "12 frames of 1/60 s";
}

// Each card waits out its own turn, so a second tap neither delays nor hurries the first card's
// report.
TEST_F(FixedGame, TwoCardsTappedATenthApartAreReportedATenthApart) {
  const auto [a, b] = memory.different();
  auto& input = host().frontEnd();
  input.mouseDown(a.worldRect().center());
  host().frame();
  input.mouseUp(a.worldRect().center());
  host().frame();  // A turns on this frame
  host().frame(4);
  input.mouseDown(b.worldRect().center());
  host().frame();
  input.mouseUp(b.worldRect().center());
  // The 4 idle frames and the 2 of this press and release put B six frames behind A.
  host().frame();  // B turns six frames after A
  std::vector<int> reportFrames;
  for (int frame = 1; frame <= 30; ++frame) {
    const int before = memory.reportsHeard();
    host().frame();
    // The loop starts at B's turn, so 6 is added to count from A's. A is reported in loop frame 6,
    // which gives 12, and B in loop frame 12, which gives 18.
    if (memory.reportsHeard() > before) reportFrames.push_back(frame + 6);
  }
  EXPECT_EQ(reportFrames, (std::vector<int>{12, 18}));
}

// The second tap falls within the 0.2 s turn and the third on a card already reported. A second
// report of the same card could be taken for the other half of a pair, so the pair count is
// checked too.
TEST_F(FixedGame, TapWhileTheCardTurnsIsIgnoredAndAReportedFaceUpCardIsNotReportedAgain) {
  const Element card = memory.cards().front();
  memory.tap(card);
  memory.tap(card);  // still turning
  host().advance(0.5);
  EXPECT_EQ(memory.reportsHeard(), 1);
  memory.tap(card);  // face up, already reported
  host().advance(0.5);
  EXPECT_EQ(memory.reportsHeard(), 1);
  EXPECT_EQ(memory.game().pairsLeftNow(), 6);
}

// Cards are compared when the second one is reported, not when it is tapped. A wrong pair is
// turned back without the one-second wait a matched pair has.
TEST_F(FixedGame, DifferentCardsTurnBackAtOnce) {
  const auto [a, b] = memory.different();
  memory.tap(a);
  memory.tap(b);
  host().advance(0.25);  // b's turning wait is over: both are compared
  EXPECT_FALSE(memory.faceUp(a));
  EXPECT_FALSE(memory.faceUp(b));
  EXPECT_EQ(memory.game().pairsLeftNow(), 6);
  memory.tap(a);
  host().advance(0.3);
  EXPECT_TRUE(memory.faceUp(a)) << "a card turned back can be turned again";
}

// A match has two stages: the pair is counted off and flagged at the comparison, and the cards are
// destroyed a second later.
TEST_F(FixedGame, MatchedPairLeavesAfterASecondAndTheCellsStay) {
  const auto [a, b] = memory.matching();
  memory.tap(a);
  memory.tap(b);
  host().advance(0.25);
  EXPECT_EQ(memory.game().pairsLeftNow(), 5) << "counted at once";
  // The element from cards() is the grid cell and its first child is the card. That is why the
  // child dies below while the cell stays alive.
  EXPECT_TRUE(a.child(0).flag("remove tile"));
  EXPECT_TRUE(a.child(0).alive());
  // Together 1.25 s since the second tap, just past the 0.2 s turn and the 1 s removal.
  host().advance(1.0);
  EXPECT_FALSE(a.child(0).alive());
  EXPECT_FALSE(b.child(0).alive());
  EXPECT_TRUE(a.alive()) << "the grid cell stays, so the other cards never move";
  EXPECT_EQ(memory.cards().size(), 10u);
  EXPECT_EQ(std::count(host().audio().played.begin(), host().audio().played.end(), "sonido_pareja"), 1);
}

// Looking at the board costs no time: the clock waits for the first report, which comes 0.2 s
// after the first tap. The tolerance of 0.02 leaves room for one frame of 1/60 s.
TEST_F(FixedGame, ClockStartsWithTheFirstReportAndCountsUp) {
  EXPECT_EQ(host().text("timerLabel"), "00:00.000");
  host().advance(3);
  EXPECT_EQ(host().text("timerLabel"), "00:00.000") << "no report yet";
  memory.tap(memory.cards().front());
  host().advance(0.2);
  host().advance(1.0);
  EXPECT_NEAR(memory.game().elapsed(), 1.0f, 0.02f);
  EXPECT_EQ(host().text("timerLabel"), memory::elapsedText(memory.game().elapsed()));
}

TEST_F(FixedGame, BackKeyLeavesForTheMainMenuAtAnyTime) {
  host().pressBack();
  host().frame();
  EXPECT_EQ(host().screen(), "Inicio");
}

TEST(FixedClock, AnHourOfFramesThatBinaryCannotHoldExactlyDoesNotDrift) {
  MemorySetup setup;
  setup.ints["nivel"] = 1;
  setup.step = 0.1;  // not exact in binary: a single-precision sum loses seconds over an hour
  Memory memory(setup);
  memory.open();
  memory.dealAll();
  memory.tap(memory.cards().front());
  // At 0.1 s a frame, four frames are enough for the card to be reported and the clock to start.
  // The value read next removes that start from the result.
  memory.host().frame(4);
  const double atStart = memory.game().elapsed();
  // 36000 frames of 0.1 s are 3600 s.
  memory.host().frame(36000);
  EXPECT_NEAR(memory.game().elapsed(), atStart + 3600.0, 0.001);
}

TEST(FixedClock, ReadsOneMinuteSevenAfterSixtySevenAndAQuarterSeconds) {
  MemorySetup setup;
  setup.ints["nivel"] = 1;
  setup.step = 1.0 / 16;  // exact in binary, so the sums are exact too
  Memory memory(setup);
  memory.open();
  memory.dealAll();
  memory.tap(memory.cards().front());
  // Reported 4 frames after the tap's release; the clock counts from the frame after.
  memory.host().frame(4);
  // 1076 / 16 = 67.25 s, one minute and 7.25 seconds, with no rounding in the sum.
  memory.host().frame(1076);
  EXPECT_EQ(memory.game().elapsed(), 67.25f);
  EXPECT_EQ(memory.host().text("timerLabel"), "01:07.250");
}

// The panel stops game time, not the frames: five seconds of frames deal no second card and leave
// the 50 s of the first level untouched.
TEST(LadderStart, StartPanelPausesTheLevelWithOneCardShown) {
  MemorySetup setup;
  setup.ladder = true;
  Memory memory(setup);
  memory.open();
  auto& host = memory.host();
  EXPECT_TRUE(host.visible("startLevelUI"));
  EXPECT_EQ(host.engine().time().timeScale(), 0);
  host.advance(5);
  EXPECT_EQ(memory.cards().size(), 1u);
  EXPECT_EQ(host.text("timerLabel"), "00:50");

  // A card turned now is reported only once game time runs again.
  memory.tap(memory.cards().front());
  host.advance(2);
  // Turning the card answers to the tap itself, but the wait before its report runs on game time.
  EXPECT_TRUE(memory.faceUp(memory.cards().front()));
  EXPECT_EQ(memory.reportsHeard(), 0);

  host.tap("botonStart");
  EXPECT_FALSE(host.visible("startLevelUI"));
  EXPECT_EQ(host.engine().time().timeScale(), 1);
  // The turn's 0.2 s start counting here, although the card was tapped two seconds earlier.
  host.advance(0.25);
  EXPECT_EQ(memory.reportsHeard(), 1);
  memory.dealAll();
  EXPECT_EQ(memory.cards().size(), 6u);
  host.advance(1);
  // The countdown began with the report during the deal, so after one more second it is below 49.
  EXPECT_LT(memory.game().secondsLeft(), 49);
  EXPECT_EQ(host.text("timerLabel"), memory::countdownText(memory.game().secondsLeft()));
}

// The pair count falls from 3 to 2 at the comparison, while the 5 points follow at the removal. In
// between, the label still shows the stored 40.
TEST(LadderPlay, MatchedPairScoresFiveWhenItLeaves) {
  MemorySetup setup;
  setup.ladder = true;
  setup.ints["Memory Puzzle Score"] = 40;
  Memory memory(setup);
  memory.open();
  memory.host().tap("botonStart");
  memory.dealAll();
  const auto [a, b] = memory.matching();
  memory.tap(a);
  memory.tap(b);
  memory.host().advance(0.25);
  EXPECT_EQ(memory.game().pairsLeftNow(), 2);
  EXPECT_EQ(memory.host().text("scoreLabel"), "Score: 40");
  memory.host().advance(1.0);
  EXPECT_EQ(memory.host().text("scoreLabel"), "Score: 45");
}

TEST(LadderPlay, CountdownDrainsTheBar) {
  MemorySetup setup;
  setup.ladder = true;
  Memory memory(setup);
  memory.open();
  memory.host().tap("botonStart");
  memory.dealAll();
  memory.tap(memory.cards().front());
  // 0.2 s for the first report, which starts the countdown, then 25 of the level's 50 seconds.
  // That leaves 25 s and half a bar.
  memory.host().advance(0.2 + 25);
  EXPECT_NEAR(memory.game().secondsLeft(), 25, 0.01f);
  EXPECT_NEAR(memory.host().find("timerBar").fillAmount(), 0.5f, 0.01f);
  EXPECT_EQ(memory.host().text("timerLabel"), memory::countdownText(memory.game().secondsLeft()));
}

// Checked on both sides of the 0.7 s turn: no report after 0.6 s, one after 0.75 s.
TEST(Animations, SwitchedOnTheTurnTakesSevenTenths) {
  MemorySetup setup;
  setup.ints["nivel"] = 1;
  setup.strings["animaciones"] = "on";
  Memory memory(setup);
  memory.open();
  memory.dealAll();
  memory.tap(memory.cards().front());
  memory.host().advance(0.6);
  EXPECT_EQ(memory.reportsHeard(), 0);
  memory.host().advance(0.15);
  EXPECT_EQ(memory.reportsHeard(), 1);
}

// The first card turns with animations off and is reported within 0.25 s. The switch is then
// changed in the preferences without a reload, and the next tap already takes 0.7 s: silent at
// 0.25 s, reported by 0.75 s.
TEST(Animations, TheSwitchIsReadAtEachTap) {
  MemorySetup setup;
  setup.ints["nivel"] = 1;
  Memory memory(setup);
  memory.open();
  memory.dealAll();
  const auto [a, b] = memory.different();
  memory.tap(a);
  memory.host().advance(0.25);
  EXPECT_EQ(memory.reportsHeard(), 1);
  memory.host().prefs().setString("animaciones", "on");
  memory.tap(b);
  memory.host().advance(0.25);
  EXPECT_EQ(memory.reportsHeard(), 1) << "now 0.7 s";
  memory.host().advance(0.5);
  EXPECT_EQ(memory.reportsHeard(), 2);
}

// The button changes the stored switch, and its picture follows. Both cards are tapped afterwards,
// so neither the card sounds nor the pair sound may appear among those played.
TEST(Sound, SwitchedOffDuringPlaySilencesTheNextMatch) {
  MemorySetup setup;
  setup.ints["nivel"] = 1;
  Memory memory(setup);
  memory.open();
  memory.dealAll();
  auto& host = memory.host();
  EXPECT_EQ(host.picture("botonSound"), "iconosonido_on");
  host.tap("botonSound");
  EXPECT_EQ(host.prefs().getString("sonido"), "off");
  EXPECT_EQ(host.picture("botonSound"), "iconosonido_off");
  EXPECT_TRUE(host.logged("Nuevo Sonido: off"));
  const auto [a, b] = memory.matching();
  memory.tap(a);
  memory.tap(b);
  host.advance(1.5);
  EXPECT_TRUE(host.audio().played.empty());
  EXPECT_TRUE(a.alive()) << "the level went on: no reload";
}

// The picture's name is a prefix followed by the stored value, so with nothing stored the prefix
// alone is left. The sound itself is on in that case.
TEST(Sound, AbsentSwitchPlaysButShowsTheBareIcon) {
  MemorySetup setup;
  setup.ints["nivel"] = 1;
  setup.strings.erase("sonido");
  Memory memory(setup);
  memory.open();
  memory.dealAll();
  EXPECT_EQ(memory.host().picture("botonSound"), "iconosonido_");
  memory.tap(memory.cards().front());
  memory.host().advance(0.3);
  EXPECT_EQ(memory.reportsHeard(), 1);
}

}  // namespace
