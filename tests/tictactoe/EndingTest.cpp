// How a finished game ends for the people at the device.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "tictactoe/Ending.h"

namespace {

using tictactoe::Ending;

struct EndingCase {
  const char* name;
  // Zero for a draw, else the number of the player who made the line, 1 or 2.
  int winner;
  bool onePlayer;
  int computer;
  Ending ending;
};

class Endings : public testing::TestWithParam<EndingCase> {};

// A loss needs both onePlayer and a winner equal to computer. Winner 2 with computer 2 is
// ComputerWins in a one-player game, but PlayerWins between two people.
TEST_P(Endings, OnlyTheComputersOwnLineIsTheirLoss) {
  const EndingCase& c = GetParam();
  EXPECT_EQ(tictactoe::endingOf(c.winner, c.onePlayer, c.computer), c.ending);
}

// The last argument names the tests, and GoogleTest needs those names unique and made of letters,
// digits and underscores, so keep to that when adding a case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Endings,
    testing::Values(EndingCase{"TwoPlayersDraw", 0, false, 2, Ending::Draw},
                    EndingCase{"PlayerOneOfTwo", 1, false, 2, Ending::PlayerWins},
                    // The computer's number means nothing when two people play.
                    EndingCase{"PlayerTwoOfTwo", 2, false, 2, Ending::PlayerWins},
                    EndingCase{"PlayerOneOfTwoWhereTheComputerOpened", 1, false, 1, Ending::PlayerWins},
                    EndingCase{"DrawAgainstTheComputer", 0, true, 2, Ending::Draw},
                    EndingCase{"ComputerAnswering", 2, true, 2, Ending::ComputerWins},
                    EndingCase{"ComputerOpening", 1, true, 1, Ending::ComputerWins},
                    EndingCase{"PlayerBeatsTheComputer", 1, true, 2, Ending::PlayerWins},
                    EndingCase{"PlayerBeatsTheOpeningComputer", 2, true, 1, Ending::PlayerWins}),
    testing_support::ByName{});

}  // namespace
