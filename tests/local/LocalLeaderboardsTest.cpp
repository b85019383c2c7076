/*
 * Checks how LocalLeaderboards orders, separates, refuses and keeps scores, using the boards the
 * program's games declare. gameBoards() puts a database behind a SqliteScores store and hands that
 * to the boards. Most tests use a database in memory, while the reopening test uses a file in a
 * temporary folder. Each submission carries a value and a time, and the time decides between equal
 * values.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/AllGames.h"
#include "platform/Log.h"
#include "platform/local/LocalLeaderboards.h"
#include "platform/local/SqliteScores.h"

namespace {

using platform::Log;
using platform::local::LeaderboardEntry;
using platform::local::LocalLeaderboards;
using platform::local::SqliteDatabase;
using platform::local::SqliteScores;

// The program's own leaderboards, as its games declare them.
LocalLeaderboards gameBoards(SqliteDatabase db) {
  // Ownership moves inward: the store takes the database and the boards take the store, so
  // destroying the boards releases both.
  return LocalLeaderboards(std::make_unique<SqliteScores>(std::move(db)), app::allGames().leaderboards);
}

std::vector<std::int64_t> values(const std::vector<LeaderboardEntry>& entries) {
  std::vector<std::int64_t> result;
  for (const auto& entry : entries) result.push_back(entry.value);
  return result;
}

// otherBoard receives extreme values that must not show up in bestThree.
struct BoardCase {
  const char* leaderboard;
  const char* otherBoard;
  std::vector<std::int64_t> bestThree;
};
// Lets GoogleTest print the board's name for a case instead of its raw bytes. It is found by
// argument lookup, so it must stay in BoardCase's namespace.
void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.leaderboard; }

class BestOrder : public ::testing::TestWithParam<BoardCase> {};

// Times are best when lowest; the ladder's score when highest.
TEST_P(BestOrder, PerLeaderboard) {
  Log log;
  LocalLeaderboards boards = gameBoards(SqliteDatabase::inMemory(SqliteScores::kSchema, log));
  const BoardCase& c = GetParam();
  for (std::int64_t value : {42500, 61000, 39875, 120000, 50000}) ASSERT_TRUE(boards.submit(c.leaderboard, value, 1));
  // 1 would lead a lowest-first list and 999999 a highest-first one, so a mix-up of boards shows
  // in either order.
  ASSERT_TRUE(boards.submit(c.otherBoard, 1, 1));
  ASSERT_TRUE(boards.submit(c.otherBoard, 999999, 1));
  EXPECT_EQ(values(boards.best(c.leaderboard, 3)), c.bestThree);
}

// The same five values go to each board: a timed one keeps 39875, 42500 and 50000, while Extra
// keeps 120000, 61000 and 50000.
INSTANTIATE_TEST_SUITE_P(Leaderboards, BestOrder,
                         ::testing::Values(BoardCase{"Easy", "Medium", {39875, 42500, 50000}},
                                           BoardCase{"Medium", "Easy", {39875, 42500, 50000}},
                                           BoardCase{"Hard", "Extra", {39875, 42500, 50000}},
                                           BoardCase{"VeryHard", "Hard", {39875, 42500, 50000}},
                                           BoardCase{"Extra", "Easy", {120000, 61000, 50000}}),
                         [](const auto& info) { return std::string(info.param.leaderboard); });

TEST(LocalLeaderboards, EqualValuesListTheEarlierSubmissionFirst) {
  Log log;
  LocalLeaderboards boards = gameBoards(SqliteDatabase::inMemory(SqliteScores::kSchema, log));
  // The entry timed 300 goes in before the one timed 100, yet 100 must be listed first: the given
  // time counts, not the order of the calls. The value still comes first, so 10 is last despite
  // its time of 50.
  boards.submit("Extra", 27, 300);
  boards.submit("Extra", 27, 100);
  boards.submit("Extra", 10, 50);
  EXPECT_EQ(boards.best("Extra", 10),
            (std::vector<LeaderboardEntry>{{27, 100}, {27, 300}, {10, 50}}));
}

TEST(LocalLeaderboards, UnknownBoardIsRefusedWithAnErrorLine) {
  Log log;
  LocalLeaderboards boards = gameBoards(SqliteDatabase::inMemory(SqliteScores::kSchema, log));
  // A name differing just in case is unknown: submit returns false, logs an error and keeps
  // nothing.
  EXPECT_FALSE(boards.submit("easy", 100, 1)) << "names are exact";
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "Unknown leaderboard \"easy\"; score not kept"));
  EXPECT_TRUE(boards.best("easy", 10).empty());
  EXPECT_TRUE(boards.best("Easy", 0).empty());
}

TEST(LocalLeaderboards, ScoresSurviveReopening) {
  testing_support::TempDir dir;
  Log log;
  {
    LocalLeaderboards boards = gameBoards(SqliteDatabase::open(dir / "scores.db", SqliteScores::kSchema, log));
    boards.submit("Hard", 95000, 10);
  }
  // The first boards object and its database were destroyed at the end of the block, so the score
  // read here has to come from the file.
  LocalLeaderboards boards = gameBoards(SqliteDatabase::open(dir / "scores.db", SqliteScores::kSchema, log));
  EXPECT_EQ(values(boards.best("Hard", 10)), (std::vector<std::int64_t>{95000}));
}

}  // namespace
