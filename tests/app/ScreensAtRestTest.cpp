// A screen that shows nothing moving asks for no frames, so that the window
// sleeps on it: no behaviour changes the tree, or asks for frames, frame
// after frame while nothing happens.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "ScriptedSession.h"

namespace {

struct StillScreen {
  const char* name;
  const char* script;  // automation commands, one a line, from the start
};

constexpr StillScreen kStillScreens[] = {
    {"Inicio", "wait 1"},
    {"Settings", "wait 1\ntap botonSettings\nwait 1"},
    {"Privacy", "wait 1\ntap botonSettings\nwait 1\ntap botonPrivacy\nwait 1"},
    {"Records", "wait 1\ntap botonRecords\nwait 1"},
    {"Leaderboards", "wait 1\ntap botonMarcadores\nwait 1"},
    {"MemoryBeforeTheFirstCard", "wait 1\ntap botonHard\nwait 3"},
    {"LadderStartPanel", "wait 1\ntap botonExtra\nwait 2"},
    {"SlidingPuzzle", "wait 1\ntap botonSliding\nwait 2"},
    {"SudokuSolutionShown", "wait 1\ntap botonSudoku\nwait 4\ntap botonSolution\nwait 3"},
    {"TicTacToe", "wait 1\ntap botonTicTacToe\nwait 2"},
    {"WordSearch", "wait 1\ntap botonWordSearch\nwait 3"},
};

// The banner's next advert is the one thing a still screen waits for.
constexpr double kSoonestWakeUp = 30;

using Session = testing_support::ScriptedSession;

class ScreensAtRest : public ::testing::TestWithParam<StillScreen> {};

TEST_P(ScreensAtRest, AskForNoFrames) {
  Session session;
  ASSERT_TRUE(session.run(GetParam().script)) << session.log();
  ASSERT_TRUE(session.settleStore());
  platform::Engine& engine = session.engine();
  engine.tree().takeChanged();
  for (int frame = 0; frame < 30; ++frame) {
    ASSERT_TRUE(session.run("wait 0"));
    EXPECT_FALSE(engine.tree().takeChanged()) << "frame " << frame << " of " << engine.screens().active();
    EXPECT_GE(engine.secondsUntilNextFrame(), kSoonestWakeUp) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreensAtRest, ::testing::ValuesIn(kStillScreens), testing_support::ByName());

struct MovingScreen {
  const char* name;
  const char* script;
  double soonestFrame;  // the longest the window may sleep while it moves
};

// What moves without input asks for its frames, or the window would sleep
// through it.
constexpr MovingScreen kMovingScreens[] = {
    {"MemoryClockRunning", "wait 1\ntap botonEasy\nwait 2\ntap 153 1109\nwait 0.5", 0.05},
    // A clock of whole seconds wakes the window once a second.
    {"SudokuClockRunning", "wait 1\ntap botonSudoku\nwait 4", 1},
    {"TicTacToeTurnLabelSpinning", "wait 1\ntap botonTicTacToe\nwait 2\ntap 4\nwait 0.1", 0},
};

class ScreensMoving : public ::testing::TestWithParam<MovingScreen> {};

TEST_P(ScreensMoving, AskForTheirFrames) {
  Session session;
  ASSERT_TRUE(session.run(GetParam().script)) << session.log();
  EXPECT_LE(session.engine().secondsUntilNextFrame(), GetParam().soonestFrame + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(WhileTheyMove, ScreensMoving, ::testing::ValuesIn(kMovingScreens), testing_support::ByName());

}  // namespace
