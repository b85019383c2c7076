// A game of tic-tac-toe as a value: its moves, its end, its clock, the
// computer's turns, and its text form, which refuses what play cannot reach.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "tictactoe/TicTacToeState.h"
#include "tictactoe/TicTacToeStateText.h"

namespace tictactoe {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the state's own
// namespace; a failed comparison then prints the text form.
void PrintTo(const TicTacToeState& s, std::ostream* os) { *os << toText(s); }

}  // namespace tictactoe

namespace {

using tictactoe::CellStates;
using tictactoe::Outcome;
using tictactoe::Result;
using tictactoe::TicTacToeMove;
using tictactoe::TicTacToeState;

// The field computer keeps its default of 2, so the person opens as player one.
TicTacToeState againstTheComputer() {
  TicTacToeState state;
  state.onePlayer = true;
  return state;
}

// A game against the computer, which is about to open it.
TicTacToeState opened() {
  // letComputerOpen() makes the computer player 1 while the board is still empty: the first cell
  // given to played() on top of this state is the computer's move.
  TicTacToeState state = againstTheComputer();
  EXPECT_TRUE(tictactoe::letComputerOpen(state));
  return state;
}

// The state after those cells are played in turn, each move checked legal.
TicTacToeState played(const std::vector<int>& cells, TicTacToeState state = {}) {
  // The state comes in by value, so the caller's copy is untouched. Cells alternate between the
  // players, and apply() takes the computer's moves like a person's, so a list against the
  // computer holds both sides: {4, 0} puts a 1 on 4 and a 2 on 0.
  for (const int cell : cells) {
    EXPECT_TRUE(tictactoe::apply(state, {cell})) << "cell " << cell;
  }
  return state;
}

// Moves ------------------------------------------------------------------------------

TEST(TicTacToeStateMoves, AMarkGoesOnAnEmptyCellForThePlayerToMoveAndPassesTheTurn) {
  // Player one begins, and the mark written is the number of the player to move: 1 on cell 4, then
  // 2 on cell 0.
  TicTacToeState state;
  ASSERT_TRUE(tictactoe::apply(state, {4}));
  EXPECT_EQ(state.cells, (CellStates{0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(state.toMove, 2);
  ASSERT_TRUE(tictactoe::apply(state, {0}));
  EXPECT_EQ(state.cells, (CellStates{2, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(state.toMove, 1);
  EXPECT_FALSE(state.over);
}

TEST(TicTacToeStateMoves, AnIllegalMoveChangesNothing) {
  // A refusal must leave the whole state as it was, so apply() works on a copy that is then
  // compared with the case. legal() has to refuse the same move, which keeps the two functions in
  // step.
  const struct {
    const char* why;
    TicTacToeState state;
    int cell;
  } cases[] = {
      {"an occupied cell", played({4, 0}), 4},
      {"the other player's cell", played({4, 0}), 0},
      {"below the board", played({4}), -1},
      {"past the board", played({4}), 9},
      {"far past the board", {}, std::numeric_limits<int>::max()},
      {"after a win", played({0, 1, 3, 2, 6}), 8},
      {"after a win, against the computer", played({0, 1, 3, 2, 6}, againstTheComputer()), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(tictactoe::legal(c.state, {c.cell}));
    TicTacToeState state = c.state;
    EXPECT_FALSE(tictactoe::apply(state, {c.cell}));
    EXPECT_EQ(state, c.state);
  }
}

TEST(TicTacToeStateMoves, EveryEmptyCellIsLegalUntilTheEnd) {
  // Player one has 4 and 8 and player two has 0, with no line yet, so the other six cells must
  // still be legal.
  const TicTacToeState state = played({4, 0, 8});
  for (int cell = 0; cell < 9; ++cell) {
    const bool empty = cell != 4 && cell != 0 && cell != 8;
    EXPECT_EQ(tictactoe::legal(state, {cell}), empty) << cell;
  }
}

// Outcomes ---------------------------------------------------------------------------

struct OutcomeCase {
  const char* name;
  std::vector<int> moves;
  Outcome outcome;
};

class Outcomes : public testing::TestWithParam<OutcomeCase> {};

// outcome() and the over flag must agree: over is set exactly when the result is no longer
// Playing.
TEST_P(Outcomes, TheFirstCompleteLineEndsTheGame) {
  const OutcomeCase& c = GetParam();
  const TicTacToeState state = played(c.moves);
  EXPECT_EQ(tictactoe::outcome(state), c.outcome);
  EXPECT_EQ(state.over, c.outcome.result != Result::Playing);
}

constexpr Outcome won(int winner, tictactoe::Line line) { return {Result::Won, winner, line}; }

// An empty outcome stands for a game still going. FullWithoutALine and
// TheNinthMarkWinsRatherThanDraws both fill the board; in the second, player one's last mark on 1
// joins 0 and 2, so a line has to take precedence over the full board.
INSTANTIATE_TEST_SUITE_P(
    Games, Outcomes,
    testing::Values(OutcomeCase{"NoMove", {}, {}}, OutcomeCase{"TwoInARow", {0, 4, 1}, {}},
                    OutcomeCase{"ColumnZero", {0, 1, 3, 2, 6}, won(1, {0, 3, 6})},
                    OutcomeCase{"PlayerTwoOnTheAntiDiagonal", {0, 4, 1, 2, 8, 6}, won(2, {2, 4, 6})},
                    // The last mark makes row 0 and column 0 at once; column 0 comes first.
                    OutcomeCase{"RowAndColumnReportTheColumn", {1, 4, 2, 8, 3, 5, 6, 7, 0}, won(1, {0, 3, 6})},
                    OutcomeCase{"BothDiagonalsReportTheFirst", {0, 1, 2, 3, 6, 5, 8, 7, 4}, won(1, {0, 4, 8})},
                    OutcomeCase{"FullWithoutALine", {0, 1, 2, 4, 3, 5, 7, 6, 8}, {Result::Draw, 0, {}}},
                    // X X X / O O X / X O O: the ninth mark makes row 0.
                    OutcomeCase{"TheNinthMarkWinsRatherThanDraws", {0, 3, 5, 4, 6, 7, 2, 8, 1}, won(1, {0, 1, 2})}),
    testing_support::ByName{});

// The computer -----------------------------------------------------------------------

TEST(TicTacToeStateComputer, MovesOnItsOwnTurnsOnlyAndOnlyAgainstAPerson) {
  // Three things have to hold together: a game against the computer, its number to move, and the
  // game not over. The last case needs the third: after player one's win the turn has passed to 2,
  // which is the computer's number.
  const struct {
    const char* why;
    TicTacToeState state;
    bool computerToMove;
  } cases[] = {
      {"two players never", played({4}), false},
      {"the person opens", againstTheComputer(), false},
      {"then the computer answers", played({4}, againstTheComputer()), true},
      {"then the person again", played({4, 0}, againstTheComputer()), false},
      {"not after the end", played({0, 1, 3, 2, 6}, againstTheComputer()), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tictactoe::computerToMove(c.state), c.computerToMove) << c.why;
  }
}

TEST(TicTacToeStateComputer, OpensOnlyBeforeTheFirstMarkAndThenPlaysPlayerOne) {
  // Opening a second time is refused although no mark has been placed, since the computer already
  // is player 1. After that the turns are its 1 on cell 4, the person's 2 on cell 0, and then the
  // computer again.
  TicTacToeState state = againstTheComputer();
  ASSERT_TRUE(tictactoe::letComputerOpen(state));
  EXPECT_EQ(state.computer, 1);
  EXPECT_TRUE(tictactoe::computerToMove(state));
  EXPECT_FALSE(tictactoe::letComputerOpen(state)) << "once";
  state = played({4}, state);
  EXPECT_FALSE(tictactoe::computerToMove(state)) << "the person answers";
  EXPECT_TRUE(tictactoe::computerToMove(played({0}, state)));

  // A two-player game and one that already has a mark; both must come back unchanged.
  const TicTacToeState refused[] = {TicTacToeState{}, played({4}, againstTheComputer())};
  for (const TicTacToeState& before : refused) {
    TicTacToeState after = before;
    EXPECT_FALSE(tictactoe::letComputerOpen(after)) << toText(before);
    EXPECT_EQ(after, before);
  }
}

// The clock --------------------------------------------------------------------------

TEST(TicTacToeStateClock, RunsFromTheFirstMarkToTheEnd) {
  // running belongs to the state and step to the tick, so the last three cases have a running
  // clock that a negative, NaN or infinite step must leave at 0. A NaN once added would stay in
  // the sum for good.
  const struct {
    const char* why;
    TicTacToeState state;
    bool running;
    double step;
    double seconds;
  } cases[] = {
      {"still before the first mark", {}, false, 0.5, 0},
      {"still while the computer is to open", opened(), false, 0.5, 0},
      {"running from the first mark", played({4}), true, 0.5, 0.5},
      {"running from the computer's first mark", played({4}, opened()), true, 0.25, 0.25},
      {"stopped at a win", played({0, 1, 3, 2, 6}), false, 0.5, 0},
      {"stopped at a draw", played({0, 1, 2, 4, 3, 5, 7, 6, 8}), false, 0.5, 0},
      {"never backwards", played({4}), true, -0.5, 0},
      {"not by a step that is no number", played({4}), true, std::numeric_limits<double>::quiet_NaN(), 0},
      {"not by an endless step", played({4}), true, std::numeric_limits<double>::infinity(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tictactoe::clockRunning(c.state), c.running) << c.why;
    TicTacToeState state = c.state;
    tictactoe::tick(state, c.step);
    // Exact comparison works here because 0.5 and 0.25 have exact binary forms and each state
    // starts from 0.
    EXPECT_EQ(state.seconds, c.seconds) << c.why;
  }
}

// The text form ----------------------------------------------------------------------

TEST(TicTacToeStateText, NamesEveryPartOfTheState) {
  TicTacToeState state = played({4, 0}, againstTheComputer());
  // 3.25 is exact in binary, so the expected text is short and fixed. The two moves bring toMove
  // back to 1.
  state.seconds = 3.25;
  EXPECT_EQ(tictactoe::toText(state),
            "tictactoe 1 cells=2,0,0,0,1,0,0,0,0 toMove=1 onePlayer=1 computer=2 seconds=3.25 over=0");
}

TEST(TicTacToeStateText, ReadsBackTheStateItWrote) {
  const auto withSeconds = [](TicTacToeState s, double seconds) {
    s.seconds = seconds;
    return s;
  };
  // 0.1 + 0.2 is not the double nearest to 0.3, so its case fails if the writer rounds to a few
  // digits. 9'999'999 s lies under the clock's limit, while the 1e8 of the damaged texts lies over
  // it.
  const struct {
    const char* why;
    TicTacToeState state;
  } cases[] = {
      {"a fresh game", {}},
      {"a fresh game against the computer", againstTheComputer()},
      {"the computer about to open", opened()},
      {"the computer opened and the person answered", played({4, 0}, opened())},
      {"mid-game with an odd clock", withSeconds(played({4, 0, 8}), 0.1 + 0.2)},
      {"the computer to answer", withSeconds(played({4}, againstTheComputer()), 12.5)},
      {"won by player one", withSeconds(played({0, 1, 3, 2, 6}), 65.7)},
      {"won by player two", withSeconds(played({0, 4, 1, 2, 8, 6}), 9)},
      {"won by two lines at once", withSeconds(played({1, 4, 2, 8, 3, 5, 6, 7, 0}), 20)},
      {"won on the ninth mark", withSeconds(played({0, 3, 5, 4, 6, 7, 2, 8, 1}), 30)},
      // The winner's earlier mark sits off the line: the line came last all the same.
      {"won with a mark beside the line", withSeconds(played({0, 1, 3, 2, 8, 4, 6}), 14)},
      {"drawn", withSeconds(played({0, 1, 2, 4, 3, 5, 7, 6, 8}), 600)},
      {"a long game", withSeconds(played({4}), 9'999'999)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string text = tictactoe::toText(c.state);
    const std::optional<TicTacToeState> read = tictactoe::ticTacToeStateFromText(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, c.state);
    // States that play produced must also count as reachable, since the text form refuses what
    // play cannot reach.
    EXPECT_TRUE(tictactoe::reachable(c.state));
  }
}

struct DamagedCase {
  const char* name;
  std::string text;
};

class DamagedText : public testing::TestWithParam<DamagedCase> {};

// A refusal is nullopt for the whole text; no half-read state comes back.
TEST_P(DamagedText, IsRefused) {
  EXPECT_EQ(tictactoe::ticTacToeStateFromText(GetParam().text), std::nullopt) << GetParam().text;
}

// The fields of a text that reads: a fresh game's first two marks.
const std::vector<std::pair<std::string, std::string>> kReadable{{"cells", "1,2,0,0,0,0,0,0,0"},
                                                                 {"toMove", "1"},
                                                                 {"onePlayer", "0"},
                                                                 {"computer", "2"},
                                                                 {"seconds", "4"},
                                                                 {"over", "0"}};

// That text with some of its fields changed, and one left out.
std::string with(const std::map<std::string, std::string>& changed, const std::string& leftOut = "") {
  // Fields follow the order of kReadable. A key in changed that kReadable does not have is
  // ignored, which is why extra fields are appended by the caller. Passing toMove as 2 gives the
  // full text with that one value replaced.
  std::string text = "tictactoe 1";
  for (const auto& [key, value] : kReadable) {
    if (key == leftOut) continue;
    const auto at = changed.find(key);
    text += " " + key + "=" + (at == changed.end() ? value : at->second);
  }
  return text;
}

// A missing field must be refused rather than filled with a default, even where the default would
// fit.
std::string without(const std::string& key) { return with({}, key); }

// substr(11) cuts off the header "tictactoe 1", 11 characters long, and keeps the space before
// cells, so another header or a second space can go in front. The turn cases rest on a count: with
// player 1 to move both players have equally many marks, with player 2 to move player one has one
// more. PlayerOneMovedTwice breaks it by being two ahead. 4294967297 is 2 to the 32nd plus 1,
// which would shrink to a valid 1 if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedText,
    testing::Values(
        DamagedCase{"Empty", ""}, DamagedCase{"AnotherGame", "sliding 1 level=0"},
        DamagedCase{"AnotherVersion", "tictactoe 2" + with({}).substr(11)}, DamagedCase{"NoFields", "tictactoe 1"},
        DamagedCase{"NoCells", without("cells")}, DamagedCase{"NoTurn", without("toMove")},
        DamagedCase{"NoMode", without("onePlayer")}, DamagedCase{"NoComputer", without("computer")},
        DamagedCase{"NoClock", without("seconds")}, DamagedCase{"NoEnd", without("over")},
        DamagedCase{"ARepeatedField", with({}) + " over=0"}, DamagedCase{"AFieldWithoutAValue", with({}) + " junk"},
        DamagedCase{"AFieldWithoutAKey", with({}) + " =1"},
        DamagedCase{"TwoSpaces", "tictactoe 1 " + with({}).substr(11)},
        DamagedCase{"TooLong", with({}) + " pad=" + std::string(70'000, 'x')},
        // The marks.
        DamagedCase{"EightCells", with({{"cells", "1,2,0,0,0,0,0,0"}})},
        DamagedCase{"TenCells", with({{"cells", "1,2,0,0,0,0,0,0,0,0"}})},
        DamagedCase{"NoCellAtAll", with({{"cells", ""}})},
        DamagedCase{"AnEmptyCellInTheList", with({{"cells", "1,2,,0,0,0,0,0,0"}})},
        DamagedCase{"AMarkOfThree", with({{"cells", "1,2,3,0,0,0,0,0,0"}})},
        DamagedCase{"AMarkBelowZero", with({{"cells", "1,2,-1,0,0,0,0,0,0"}})},
        DamagedCase{"AMarkThatIsNoNumber", with({{"cells", "1,2,x,0,0,0,0,0,0"}})},
        DamagedCase{"AMarkThatOverflows", with({{"cells", "1,2,4294967297,0,0,0,0,0,0"}})},
        // Who is to move.
        DamagedCase{"PlayerTwoOpened", with({{"cells", "0,2,0,0,0,0,0,0,0"}})},
        DamagedCase{"PlayerOneMovedTwice", with({{"cells", "1,1,0,0,0,0,0,0,0"}, {"toMove", "2"}})},
        DamagedCase{"PlayerTwoMovedTwice", with({{"cells", "1,2,2,0,0,0,0,0,0"}})},
        DamagedCase{"TheWrongPlayerToMove", with({{"toMove", "2"}})},
        DamagedCase{"APlayerThree", with({{"toMove", "3"}})}, DamagedCase{"AModeOfTwo", with({{"onePlayer", "2"}})},
        DamagedCase{"AComputerOfThree", with({{"computer", "3"}})},
        DamagedCase{"AComputerOfNone", with({{"computer", "0"}})},
        // Only a computer playing against a person can have opened.
        DamagedCase{"AComputerOpeningForTwoPlayers", with({{"computer", "1"}})},
        // The clock.
        DamagedCase{"AClockBeforeTheFirstMark",
                    with({{"cells", "0,0,0,0,0,0,0,0,0"}, {"onePlayer", "1"}, {"computer", "1"}})},
        DamagedCase{"AClockBelowZero", with({{"seconds", "-1"}})},
        DamagedCase{"AClockThatIsNoNumber", with({{"seconds", "nan"}})},
        DamagedCase{"AnEndlessClock", with({{"seconds", "inf"}})},
        DamagedCase{"AClockPastAnyGame", with({{"seconds", "1e8"}})},
        DamagedCase{"AClockInWords", with({{"seconds", "four"}})},
        // The end.
        DamagedCase{"AnEndOfTwo", with({{"over", "2"}})}, DamagedCase{"OverWithoutALine", with({{"over", "1"}})},
        DamagedCase{"GoingOnAfterALine", with({{"cells", "1,2,2,1,0,0,1,0,0"}, {"toMove", "2"}})},
        DamagedCase{"GoingOnOnAFullBoard", with({{"cells", "1,2,1,2,2,1,1,1,2"}, {"toMove", "2"}})},
        // Player one's column ended the game; player two marked on after it.
        DamagedCase{"AMarkAfterTheWin", with({{"cells", "1,2,2,1,2,0,1,0,0"}, {"over", "1"}})},
        // Player two's column ended the game, yet player one made the last mark.
        DamagedCase{"TheLoserMovedLast", with({{"cells", "1,2,1,1,2,0,0,2,1"}, {"toMove", "2"}, {"over", "1"}})},
        // Both players have a line: whichever came first ended the game before the other.
        DamagedCase{"TwoWinners", with({{"cells", "1,2,0,1,2,0,1,2,1"}, {"toMove", "2"}, {"over", "1"}})}),
    testing_support::ByName{});

TEST(TicTacToeStateText, TheDamagedTextsReadWithTheirOwnFieldsBack) {
  // Each of the damaged boards above with the field that fits it: what
  // refuses them is that field, not the rest of the text.
  const std::string readable[] = {
      with({}),
      with({{"cells", "0,0,0,0,0,0,0,0,0"}, {"onePlayer", "1"}, {"computer", "1"}, {"seconds", "0"}}),
      with({{"onePlayer", "1"}, {"computer", "1"}}),
      with({{"cells", "1,2,2,1,0,0,1,0,0"}, {"toMove", "2"}, {"over", "1"}}),
      with({{"cells", "1,2,1,2,2,1,1,1,2"}, {"toMove", "2"}, {"over", "1"}}),
      with({{"cells", "1,2,1,1,2,0,0,2,0"}, {"over", "1"}}),
  };
  // For example, the board of TheLoserMovedLast reads once cell 8 is empty: three marks each,
  // player two's column {1, 4, 7} made last, and player 1 to move. The board of
  // AClockBeforeTheFirstMark likewise reads with seconds at 0.
  for (const std::string& text : readable) {
    EXPECT_TRUE(tictactoe::ticTacToeStateFromText(text)) << text;
  }
}

}  // namespace
