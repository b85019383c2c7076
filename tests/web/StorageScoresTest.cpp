/*
 * Runs StorageScores over an in-memory browser storage, where a leaderboard is one text value with
 * a "value time" line for each result. Results enter through add, which appends a line, or are
 * planted as raw text; best sorts and cuts what can be read, and count counts it. Lines that
 * cannot be read are skipped with an error line but must survive later adds, so the tests compare
 * the raw text as well as the answers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "MemoryStorage.h"
#include "platform/Log.h"
#include "platform/web/StorageScores.h"

namespace {

using platform::Log;
using platform::LogLevel;
using platform::local::LeaderboardEntry;
using platform::web::StorageScores;
using testing_support::MemoryStorage;

using Entries = std::vector<LeaderboardEntry>;

// scores is built from storage and log, so it must stay declared below them. GoogleTest makes a
// new fixture for each test, so no results carry over.
struct StoredScores : ::testing::Test {
  MemoryStorage storage;
  Log log;
  // These names are the boards that count("") adds up.
  StorageScores scores{storage, {"Easy", "Hard", "Extra"}, log};

  std::optional<std::string> raw(const std::string& leaderboard) { return storage.get("zelquor.scores." + leaderboard); }
  // Replaces whatever the board held and adds no newline, so a test decides how the text ends.
  void plant(const std::string& leaderboard, const std::string& lines) {
    storage.set("zelquor.scores." + leaderboard, lines);
  }
  void addAll(const char* leaderboard, const Entries& entries) {
    // A failed ASSERT_TRUE leaves addAll only: the remaining entries are skipped, but the calling
    // test runs on with the failure recorded.
    for (const auto& entry : entries) ASSERT_TRUE(scores.add(leaderboard, entry.value, entry.submittedAt));
  }
};

TEST_F(StoredScores, EachLeaderboardIsOneKeyWithALinePerResultInTheOrderAdded) {
  addAll("Easy", {{42500, 1700000000}, {-3, 0}});
  addAll("Extra", {{27, 5}});
  EXPECT_EQ(raw("Easy"), "42500 1700000000\n-3 0\n");
  EXPECT_EQ(raw("Extra"), "27 5\n");
  // A board without results has no key at all, rather than an empty value.
  EXPECT_FALSE(raw("Hard"));
  EXPECT_TRUE(log.lines().empty());
}

struct OrderCase {
  const char* name;
  bool lowestFirst;
  int count;
  Entries best;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// StoredScores already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BestOrder : public StoredScores, public ::testing::WithParamInterface<OrderCase> {};

// Added in this order: equal values, equal times and extremes, none sorted.
const Entries kAdded = {{42500, 300}, {61000, 10}, {39875, 20}, {42500, 100}, {61000, 5},
                        {std::numeric_limits<std::int64_t>::max(), 1}, {std::numeric_limits<std::int64_t>::min(), 1}};

TEST_P(BestOrder, Leaderboard) {
  const OrderCase& c = GetParam();
  addAll("Hard", kAdded);
  // On Hard these would rank second, 1 from the bottom and 999999 from the top, so a mix-up of the
  // boards would show.
  addAll("Easy", {{1, 1}, {999999, 1}});
  EXPECT_EQ(scores.best("Hard", c.lowestFirst, c.count), c.best);
  EXPECT_TRUE(log.lines().empty());
}

constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();

// Equal values go by the earlier time in both directions: 61000 at 5 comes before 61000 at 10 even
// with the highest first, so one order is not simply the other reversed. With both 64-bit extremes
// present, comparing by subtraction would overflow. A count of 100 gives the 7 there are, and zero
// or less gives none.
INSTANTIATE_TEST_SUITE_P(
    StorageScores, BestOrder,
    ::testing::Values(OrderCase{"times lowest first", true, 4, {{kMin, 1}, {39875, 20}, {42500, 100}, {42500, 300}}},
                      OrderCase{"points highest first", false, 4, {{kMax, 1}, {61000, 5}, {61000, 10}, {42500, 100}}},
                      OrderCase{"all of them", true, 100,
                                {{kMin, 1}, {39875, 20}, {42500, 100}, {42500, 300}, {61000, 5}, {61000, 10}, {kMax, 1}}},
                      OrderCase{"one", false, 1, {{kMax, 1}}},
                      OrderCase{"none", true, 0, {}},
                      OrderCase{"negative count", false, -1, {}}),
    testing_support::ByName{});

TEST_F(StoredScores, AnEmptyLeaderboardHasNoBestAndNoCount) {
  EXPECT_TRUE(scores.best("Easy", true, 10).empty());
  EXPECT_EQ(scores.count("Easy"), 0);
  EXPECT_EQ(scores.count(""), 0);
  EXPECT_TRUE(log.lines().empty());
}

struct CorruptCase {
  const char* name;
  const char* line;
};
// The quotes make an empty line and leading or trailing spaces visible in the test output.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class CorruptLine : public StoredScores, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptLine, IsSkippedWithAnErrorLineAndKeptByALaterAdd) {
  // The bad line stands between two good ones, so reading has to carry on after it.
  const std::string stored = std::string("42500 100\n") + GetParam().line + "\n39875 200\n";
  plant("Easy", stored);
  EXPECT_EQ(scores.best("Easy", true, 10), (Entries{{39875, 200}, {42500, 100}}));
  EXPECT_EQ(log.lines(LogLevel::Error),
            std::vector<std::string>{"Stored scores of \"Easy\" hold a line that is not a score; skipping it"});
  EXPECT_EQ(scores.count("Easy"), 2);

  ASSERT_TRUE(scores.add("Easy", 50000, 300));
  // The new result is appended to the raw text, not to a rewritten list of readable lines, so the
  // bad line keeps its place.
  EXPECT_EQ(raw("Easy"), stored + "50000 300\n") << "what was stored is never lost";
  EXPECT_EQ(scores.best("Easy", true, 10), (Entries{{39875, 200}, {42500, 100}, {50000, 300}}));
}

// A line must be exactly two integers with a single space between them. The empty case puts two
// newlines in a row, which counts as a bad line, while the newline ending the text does not begin
// another. Int64 ends at 9223372036854775807, well below the twenty nines.
INSTANTIATE_TEST_SUITE_P(StorageScores, CorruptLine,
                         ::testing::Values(CorruptCase{"empty", ""}, CorruptCase{"words", "not a score"},
                                           CorruptCase{"one number", "42500"}, CorruptCase{"trailing space", "42500 "},
                                           CorruptCase{"leading space", " 42500 100"},
                                           CorruptCase{"three numbers", "42500 100 7"},
                                           CorruptCase{"two spaces", "42500  100"}, CorruptCase{"tab", "42500\t100"},
                                           CorruptCase{"fraction", "42500.5 100"}, CorruptCase{"plus", "+42500 100"},
                                           CorruptCase{"beyond 64 bits", "99999999999999999999 100"},
                                           CorruptCase{"carriage return", "42500 100\r"}),
                         testing_support::ByName{});

TEST_F(StoredScores, SeveralCorruptLinesGiveOneErrorLinePerRead) {
  plant("Hard", "x\n95000 10\ny\nz\n");
  EXPECT_EQ(scores.best("Hard", true, 10), (Entries{{95000, 10}}));
  EXPECT_EQ(log.lines(LogLevel::Error),
            std::vector<std::string>{"Stored scores of \"Hard\" hold 3 lines that are not scores; skipping them"});
}

TEST_F(StoredScores, ALastLineCutShortStaysALineOfItsOwn) {
  // Joined straight on, the new result would turn the cut-off "3" into "340 6", a readable score
  // of 340 that was never made. A newline has to go in first.
  plant("Extra", "27 5\n3");
  ASSERT_TRUE(scores.add("Extra", 40, 6));
  EXPECT_EQ(raw("Extra"), "27 5\n3\n40 6\n");
  EXPECT_EQ(scores.best("Extra", false, 10), (Entries{{40, 6}, {27, 5}}));
}

TEST_F(StoredScores, ARefusedAddKeepsWhatWasStoredWithAnErrorLine) {
  addAll("Easy", {{42500, 1}});
  storage.refuseAll("the storage is full");
  EXPECT_FALSE(scores.add("Easy", 39875, 2));
  EXPECT_EQ(log.lines(LogLevel::Error), std::vector<std::string>{"Cannot keep the score for Easy: the storage is full"});
  EXPECT_EQ(raw("Easy"), "42500 1\n");

  storage.acceptAll();
  EXPECT_TRUE(scores.add("Easy", 39875, 3));
  // The results at times 1 and 3; the refused one at time 2 does not turn up later.
  EXPECT_EQ(scores.count("Easy"), 2);
}

TEST_F(StoredScores, AnEmptyNameCountsTheReadableResultsOfEveryLeaderboardNamed) {
  addAll("Easy", {{1, 1}, {2, 2}});
  addAll("Extra", {{3, 3}});
  plant("Hard", "4 4\nbroken\n5 5\n");
  plant("Retired", "6 6\n");
  EXPECT_EQ(scores.count("Easy"), 2);
  EXPECT_EQ(scores.count("Hard"), 2);
  EXPECT_EQ(scores.count("Retired"), 1) << "a board by its name is read wherever it is";
  // Two from Easy, two from Hard without its broken line and one from Extra. Retired is not among
  // the names given to the constructor.
  EXPECT_EQ(scores.count(""), 5) << "only the boards the game names";
}

TEST_F(StoredScores, LastsAsLongAsTheStorageAndWritesToTheGivenLog) {
  EXPECT_TRUE(scores.lasting());
  // Changed after scores was built, so the answer must be asked of the storage each time.
  storage.setLasting(false);
  EXPECT_FALSE(scores.lasting());
  // Addresses are compared, since a copy of the log would not do.
  EXPECT_EQ(&scores.log(), &log);
}

}  // namespace
