/*
 * Checks how words are laid into a square letter grid: the direction steps, the random choice
 * among them, the placing of each word, the retries and resets, and the filler letters. Most tests
 * replace the random source with a script, so each number drawn is known and the ranges asked for
 * can be compared as well. Others use seeded engines to build many grids and check properties that
 * must hold for all of them. A grid is read as a row-major list, so cell k is column k mod size
 * and row k div size.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "ScriptedDraw.h"
#include "wordsearch/Directions.h"
#include "wordsearch/PuzzleGenerator.h"
#include "wordsearch/Utf8.h"

namespace {

using wordsearch::DirectionFlags;
using wordsearch::PuzzleGenerator;
using wordsearch::wordData;
using Words = std::vector<std::string>;
using Rows = std::vector<std::string>;
using Range = std::pair<int, int>;

// Indexes of the direction flags.
enum Direction { kUp, kUpRight, kRight, kDownRight, kDown, kDownLeft, kLeft, kUpLeft };

// One cell along each direction, as (column change, row change), written out
// so that the model's steps are checked against the grid rather than reused.
struct Move {
  int dx;
  int dy;
  // std::set needs an ordering. Comparing the column change first and then the row change keeps
  // all eight directions distinct.
  bool operator<(const Move& other) const { return std::pair(dx, dy) < std::pair(other.dx, other.dy); }
  bool operator==(const Move&) const = default;
};
// Clockwise from up, in the order of Direction, with rows counted downwards, so up is a row change
// of -1. An entry in another order would pair a flag with the wrong step.
constexpr Move kMoves[wordsearch::kDirections] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                                  {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};

DirectionFlags only(std::initializer_list<Direction> directions) {
  // The braces clear all flags, so a direction not listed stays off. The order of the list has no
  // influence on the result.
  DirectionFlags flags{};
  for (const Direction d : directions) flags[d] = true;
  return flags;
}

constexpr DirectionFlags kAll{true, true, true, true, true, true, true, true};

using wordsearch_testing::ScriptedDraw;

wordsearch::IntDraw seededDraw(std::mt19937& engine) {
  // A draw includes min and excludes max, while the standard distribution includes both ends,
  // hence max - 1. The range must therefore not be empty. The engine is held by reference: it has
  // to outlive the generator, and each draw moves it on.
  return [&engine](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(engine); };
}

// The grid row by row, "." for an empty cell; for words of one-byte letters.
Rows rows(const PuzzleGenerator& generator) {
  Rows result(static_cast<std::size_t>(generator.size()));
  for (const auto& cell : generator.characters()) {
    // Letters are appended in list order, so the columns come out right only because the cells are
    // stored row by row.
    result[static_cast<std::size_t>(cell.y)] += cell.character.empty() ? "." : cell.character;
  }
  return result;
}

int letterCountOfGrid(const PuzzleGenerator& generator) {
  int count = 0;
  for (const auto& cell : generator.characters()) count += cell.character.empty() ? 0 : 1;
  return count;
}

// The cells of a word from its first letter to its last, when they form a
// straight line of neighbouring cells that spells it; `move` is its step.
::testing::AssertionResult runsStraight(const PuzzleGenerator& generator, const wordData& data,
                                        std::vector<int>& cells, Move& move) {
  const int size = generator.size();
  const auto letters = wordsearch::lettersOf(data.word);
  const int length = static_cast<int>(letters.size());
  const int x0 = data.startPosition % size, y0 = data.startPosition / size;
  const int x1 = data.endPosition % size, y1 = data.endPosition / size;
  // A word of n letters takes n - 1 steps. CAT from 7 to 9 on a side of 5 goes from (2, 1) to (4,
  // 1) in two steps, which gives the move (1, 0) and the cells 7, 8 and 9.
  const int steps = length - 1;
  // A single letter has no direction, and dividing by zero steps must be avoided.
  if (steps == 0) {
    move = {0, 0};
  } else {
    // The remainder is tested before dividing because integer division would hide an uneven
    // distance: three columns in two steps would otherwise pass as one column per step.
    if ((x1 - x0) % steps != 0 || (y1 - y0) % steps != 0) {
      return ::testing::AssertionFailure() << data.word << " from " << data.startPosition << " to "
                                           << data.endPosition << " is no line of neighbouring cells";
    }
    move = {(x1 - x0) / steps, (y1 - y0) / steps};
    if (std::abs(move.dx) > 1 || std::abs(move.dy) > 1 || move == Move{0, 0}) {
      return ::testing::AssertionFailure() << data.word << " steps by (" << move.dx << ", " << move.dy << ")";
    }
  }
  cells.clear();
  for (int t = 0; t < length; ++t) {
    // Both ends lie in the grid and the path between them is straight, so the cells in between do
    // too and the index stays in range.
    const int cell = (y0 + t * move.dy) * size + x0 + t * move.dx;
    const std::string& letter = generator.characters()[static_cast<std::size_t>(cell)].character;
    if (letter != letters[static_cast<std::size_t>(t)]) {
      return ::testing::AssertionFailure() << data.word << " from " << data.startPosition << " to "
                                           << data.endPosition << ": cell " << cell << " holds '" << letter << "'";
    }
    cells.push_back(cell);
  }
  return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------
// The direction table and the direction draw.

TEST(DirectionTable, EachStepMovesOneCellAlongItsDirection) {
  for (const int size : {5, 6, 10}) {
    SCOPED_TRACE(size);
    const auto table = wordsearch::directionTable(size);
    for (int i = 0; i < wordsearch::kDirections; ++i) {
      // A step is the change of the cell index: one row counts as size cells and one column as
      // one. On a side of 5, up and right is -5 + 1 = -4.
      EXPECT_EQ(table[i], kMoves[i].dy * size + kMoves[i].dx) << "direction " << i;
    }
    const PuzzleGenerator generator(size, {}, kAll, 100, [](int min, int) { return min; });
    EXPECT_EQ(generator.possibleDirections(), table);
  }
}

TEST(DirectionTable, EnabledStepsComeInTableOrder) {
  const auto table = wordsearch::directionTable(5);
  // The directions are listed left, right, up, yet the steps come back as up, right, left.
  // Scripted draws elsewhere rely on this, since a drawn number is an index into this list.
  EXPECT_EQ(wordsearch::enabledSteps(table, only({kLeft, kRight, kUp})), (std::vector<int>{-5, 1, -1}));
  EXPECT_TRUE(wordsearch::enabledSteps(table, DirectionFlags{}).empty());
  EXPECT_EQ(wordsearch::enabledSteps(table, kAll), (std::vector<int>(table.begin(), table.end())));
}

struct ShuffleCase {
  const char* name;
  int n;
  std::vector<int> drawn;
  std::vector<int> left;
};
// GoogleTest finds this overload through the namespace of the type and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const ShuffleCase& c, std::ostream* os) { *os << c.name; }

class ShuffledDirections : public ::testing::TestWithParam<ShuffleCase> {};

// Every draw takes the last entry, so the draw order shows in the result.
TEST_P(ShuffledDirections, TakeHalfRoundedUpAndRemoveThem) {
  const ShuffleCase& c = GetParam();
  std::vector<int> directions;
  for (int i = 1; i <= c.n; ++i) directions.push_back(10 * i);
  std::vector<Range> asked;
  const wordsearch::IntDraw last = [&asked](int min, int max) {
    asked.emplace_back(min, max);
    // Taking the last entry makes the outcome predictable. From 10, 20, 30 the draws take 30 and
    // then 20, which is half of three rounded up, and leave 10.
    return max - 1;
  };

  EXPECT_EQ(wordsearch::shuffledDirections(directions, last), c.drawn);
  EXPECT_EQ(directions, c.left);
  std::vector<Range> expectedAsked;
  // The list shrinks by one with each draw, so the upper bound must too: three entries give the
  // ranges 0 to 3 and then 0 to 2. A bound that stayed the same could pick past the end.
  for (int remaining = c.n; expectedAsked.size() < c.drawn.size(); --remaining) expectedAsked.emplace_back(0, remaining);
  EXPECT_EQ(asked, expectedAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ShuffledDirections,
    ::testing::Values(ShuffleCase{"one", 1, {10}, {}}, ShuffleCase{"two", 2, {20}, {10}},
                      ShuffleCase{"three", 3, {30, 20}, {10}}, ShuffleCase{"four", 4, {40, 30}, {10, 20}},
                      ShuffleCase{"five", 5, {50, 40, 30}, {10, 20}},
                      ShuffleCase{"six", 6, {60, 50, 40}, {10, 20, 30}},
                      ShuffleCase{"seven", 7, {70, 60, 50, 40}, {10, 20, 30}},
                      ShuffleCase{"eight", 8, {80, 70, 60, 50}, {10, 20, 30, 40}}),
    testing_support::ByName{});

TEST(ShuffledDirectionsOrder, FollowsTheDrawsOverTheShrinkingList) {
  std::vector<int> directions{10, 20, 30, 40, 50, 60, 70, 80};
  // Each index counts in the list as it stands after the earlier removals. Index 3 takes 40, index
  // 0 takes 10, index 5 of the remaining six takes 80, and index 1 then takes 30. The entries left
  // keep their order.
  ScriptedDraw script({3, 0, 5, 1});
  EXPECT_EQ(wordsearch::shuffledDirections(directions, script.draw()), (std::vector<int>{40, 10, 80, 30}));
  EXPECT_EQ(directions, (std::vector<int>{20, 50, 60, 70}));
  EXPECT_TRUE(script.script.empty());
}

TEST(ShuffledDirectionsOrder, NoneFromAnEmptyList) {
  std::vector<int> directions;
  ScriptedDraw script({});
  EXPECT_TRUE(wordsearch::shuffledDirections(directions, script.draw()).empty());
  // An empty list must not ask for a number at all, because the range from 0 to 0 holds none.
  EXPECT_TRUE(script.asked.empty());
}

// ---------------------------------------------------------------------------
// Placing words, with scripted draws: a random start cell in [0, size²),
// then one draw per direction taken.

TEST(PuzzleGeneratorPlacement, FirstWordStartsAtARandomCell) {
  // Cell 7 is column 2 of row 1, so CAT just reaches the right edge at cell 9. The second number
  // picks the only enabled direction.
  ScriptedDraw script({7, 0});
  PuzzleGenerator generator(5, {"CAT"}, only({kRight}), 100, script.draw());

  ASSERT_TRUE(generator.generate());
  EXPECT_EQ(generator.resetCount(), 0);
  EXPECT_EQ(rows(generator), (Rows{".....", "..CAT", ".....", ".....", "....."}));
  EXPECT_EQ(generator.allWordData()[0].startPosition, 7);
  EXPECT_EQ(generator.allWordData()[0].endPosition, 9);
  EXPECT_EQ(script.asked, (std::vector<Range>{{0, 25}, {0, 1}}));
}

TEST(PuzzleGeneratorPlacement, LaterWordCrossesAPlacedLetter) {
  // CAT goes right from cell 10; SEA's last letter lies on CAT's A and the
  // word runs down, so it starts two cells above.
  ScriptedDraw script({10, 0, 1});
  PuzzleGenerator generator(5, {"CAT", "SEA"}, only({kRight, kDown}), 100, script.draw());

  ASSERT_TRUE(generator.generate());
  EXPECT_EQ(rows(generator), (Rows{".S...", ".E...", "CAT..", ".....", "....."}));
  EXPECT_EQ(generator.allWordData()[1].startPosition, 1);
  EXPECT_EQ(generator.allWordData()[1].endPosition, 11);
  // No random start for SEA.
  EXPECT_EQ(script.asked, (std::vector<Range>{{0, 25}, {0, 2}, {0, 2}}));
}

TEST(PuzzleGeneratorPlacement, CrossingCandidatesGoByLetterPositionFirst) {
  // B at cell 2, A at cell 10: AB fits through either, and its first letter
  // comes first although B's cell has the lower index.
  ScriptedDraw script({2, 0, 10, 0, 0});
  PuzzleGenerator generator(5, {"B", "A", "AB"}, only({kRight}), 100, script.draw());

  ASSERT_TRUE(generator.generate());
  EXPECT_EQ(rows(generator), (Rows{"..B..", ".....", "AB...", ".....", "....."}));
  EXPECT_EQ(generator.allWordData()[2].startPosition, 10);
  EXPECT_EQ(generator.allWordData()[2].endPosition, 11);
}

TEST(PuzzleGeneratorPlacement, AStepThatDoesNotFitLeavesTheCellsAsTheyWere) {
  // QXZ through XY's X writes Q, keeps X, then meets Y; the Q goes and the
  // word is placed from a random start instead.
  ScriptedDraw script({2, 0, 0, 8, 0});
  PuzzleGenerator generator(4, {"XY", "QXZ"}, only({kRight}), 100, script.draw());

  ASSERT_TRUE(generator.generate());
  EXPECT_EQ(rows(generator), (Rows{"..XY", "....", "QXZ.", "...."}));
  EXPECT_EQ(generator.allWordData()[1].startPosition, 8);
  EXPECT_EQ(generator.allWordData()[1].endPosition, 10);
  EXPECT_EQ(script.asked, (std::vector<Range>{{0, 16}, {0, 1}, {0, 1}, {0, 16}, {0, 1}}));
}

TEST(PuzzleGeneratorPlacement, AWordMayLieEntirelyOnAnother) {
  // CAT crosses at the C in cell 5 and meets its own letters in each cell, so it needs only a
  // direction draw and changes nothing in the grid.
  ScriptedDraw script({5, 0, 0});
  PuzzleGenerator generator(5, {"CATS", "CAT"}, only({kRight}), 100, script.draw());

  ASSERT_TRUE(generator.generate());
  EXPECT_EQ(rows(generator), (Rows{".....", "CATS.", ".....", ".....", "....."}));
  EXPECT_EQ(generator.allWordData()[1].startPosition, 5);
  EXPECT_EQ(generator.allWordData()[1].endPosition, 7);
}

TEST(PuzzleGeneratorPlacement, AWordListedTwiceIsPlacedTwice) {
  // The second DOG finds the D of the first and lies right over it. The lists are not stripped of
  // duplicates, so each copy has its own entry and its own found flag.
  ScriptedDraw script({6, 0, 0});
  PuzzleGenerator generator(5, {"DOG", "DOG"}, only({kRight}), 100, script.draw());

  ASSERT_TRUE(generator.generate());
  ASSERT_EQ(generator.allWordData().size(), 2u);
  for (const wordData& data : generator.allWordData()) {
    EXPECT_EQ(data.word, "DOG");
    EXPECT_FALSE(data.found);
    EXPECT_EQ(data.startPosition, 6);
    EXPECT_EQ(data.endPosition, 8);
  }
  EXPECT_EQ(script.asked.size(), 3u);
}

TEST(PuzzleGeneratorPlacement, LettersCompareCaseSensitively) {
  // cat finds no letter to cross and takes a random start.
  ScriptedDraw script({0, 0, 10, 0});
  PuzzleGenerator generator(5, {"CAT", "cat"}, only({kRight}), 100, script.draw());

  ASSERT_TRUE(generator.generate());
  EXPECT_EQ(rows(generator), (Rows{"CAT..", ".....", "cat..", ".....", "....."}));
  EXPECT_EQ(script.asked, (std::vector<Range>{{0, 25}, {0, 1}, {0, 25}, {0, 1}}));
}

TEST(PuzzleGeneratorPlacement, UpperAndLowerCaseWordsNeverShareACell) {
  for (unsigned seed = 0; seed < 100; ++seed) {
    std::mt19937 engine(seed);
    PuzzleGenerator generator(6, {"CAT", "cat", "TACT", "tact"}, kAll, 100, seededDraw(engine));
    ASSERT_TRUE(generator.generate()) << "seed " << seed;
    // Each word is all upper or all lower case, so its first letter decides the set. Words within
    // a set may cross, but a cell in both sets would mean that letters were matched without regard
    // to case.
    std::set<int> upper, lower;
    for (const wordData& data : generator.allWordData()) {
      std::vector<int> cells;
      Move move{};
      ASSERT_TRUE(runsStraight(generator, data, cells, move)) << "seed " << seed;
      const bool isUpper = data.word[0] >= 'A' && data.word[0] <= 'Z';
      (isUpper ? upper : lower).insert(cells.begin(), cells.end());
    }
    for (const int cell : lower) EXPECT_FALSE(upper.count(cell)) << "seed " << seed << ", cell " << cell;
  }
}

TEST(PuzzleGeneratorPlacement, WithTwoDirectionsAnAttemptTriesOnlyOne) {
  // From cell 3 right would cross the edge and down would fit, but only
  // right is drawn: the try fails and the next start cell is drawn.
  ScriptedDraw script({3, 0, 0, 0});
  PuzzleGenerator generator(5, {"CAT"}, only({kRight, kDown}), 100, script.draw());

  ASSERT_TRUE(generator.generate());
  EXPECT_EQ(rows(generator), (Rows{"CAT..", ".....", ".....", ".....", "....."}));
  EXPECT_EQ(script.asked, (std::vector<Range>{{0, 25}, {0, 2}, {0, 25}, {0, 2}}));
}

// ---------------------------------------------------------------------------
// The tries of one word and the resets of the grid.

TEST(PuzzleGeneratorRetries, EachWordGetsItsOwnTries) {
  // Two tries each: CAT and DOG both fail once at the right edge.
  ScriptedDraw script({3, 0, 0, 0, 4, 0, 10, 0});
  PuzzleGenerator generator(5, {"CAT", "DOG"}, only({kRight}), 2, script.draw());
  // placedCharacters makes a single attempt on the grid as it stands, so the cells must be laid
  // out before the first call.
  generator.resetCharacters();

  EXPECT_TRUE(generator.placedCharacters());
  EXPECT_EQ(rows(generator), (Rows{"CAT..", ".....", "DOG..", ".....", "....."}));
  EXPECT_EQ(generator.resetCount(), 0);
}

TEST(PuzzleGeneratorRetries, AWordOutOfTriesEmptiesTheGridAndEndsTheAttempt) {
  ScriptedDraw script({0, 0, 4, 0, 9, 0,  // DOG fails twice at the edge; EMU is not tried
                       3, 0, 0, 0, 10, 0, 20, 0});
  PuzzleGenerator generator(5, {"CAT", "DOG", "EMU"}, only({kRight}), 2, script.draw());
  generator.resetCharacters();

  EXPECT_FALSE(generator.placedCharacters());
  // The failed attempt empties the grid itself and counts one reset, so the next call can follow
  // directly. Six draws were used: two for CAT and two for each of DOG's tries.
  EXPECT_EQ(generator.resetCount(), 1);
  EXPECT_EQ(letterCountOfGrid(generator), 0);
  EXPECT_EQ(script.asked.size(), 6u);

  // The next attempt starts with all tries again: CAT needs both.
  EXPECT_TRUE(generator.placedCharacters());
  EXPECT_EQ(rows(generator), (Rows{"CAT..", ".....", "DOG..", ".....", "EMU.."}));
  EXPECT_EQ(generator.resetCount(), 1);
}

TEST(PuzzleGeneratorRetries, ResetCharactersLaysOutEmptyCellsRowByRow) {
  PuzzleGenerator generator(3, {}, kAll, 100, [](int min, int) { return min; });
  generator.resetCharacters();
  ASSERT_EQ(generator.characters().size(), 9u);
  for (int k = 0; k < 9; ++k) {
    const auto& cell = generator.characters()[static_cast<std::size_t>(k)];
    // The column runs fastest: cell 5 is at x 2 and y 1. Code that turns an index into a column
    // and row depends on this order.
    EXPECT_EQ(cell.x, k % 3) << k;
    EXPECT_EQ(cell.y, k / 3) << k;
    EXPECT_EQ(cell.character, "") << k;
  }
}

struct NoArrangementCase {
  const char* name;
  int size;
  Words words;
  DirectionFlags directions;
  int triesBeforeResetting;
};
void PrintTo(const NoArrangementCase& c, std::ostream* os) { *os << c.name; }

class PuzzleGeneratorNoArrangement : public ::testing::TestWithParam<NoArrangementCase> {};

TEST_P(PuzzleGeneratorNoArrangement, GivesUpAfterTheResetLimitWithAnEmptyGrid) {
  const NoArrangementCase& c = GetParam();
  std::mt19937 engine(1);
  PuzzleGenerator generator(c.size, c.words, c.directions, c.triesBeforeResetting, seededDraw(engine));

  EXPECT_FALSE(generator.generate());
  // Each failed attempt counts one reset, and generate stops when the count reaches the limit, so
  // a level that cannot be built still ends. The grid keeps its full number of cells, all without
  // letters.
  EXPECT_EQ(generator.resetCount(), 3000);
  ASSERT_EQ(generator.characters().size(), static_cast<std::size_t>(c.size * c.size));
  EXPECT_EQ(letterCountOfGrid(generator), 0);
}

// The cases cover settings that allow no placement and words that cannot fit, such as six letters
// on a side of 5. Those with earlier words show that letters already placed are removed as well.
INSTANTIATE_TEST_SUITE_P(
    Levels, PuzzleGeneratorNoArrangement,
    ::testing::Values(NoArrangementCase{"no_direction", 5, {"CAT"}, DirectionFlags{}, 100},
                      NoArrangementCase{"no_tries", 5, {"CAT"}, kAll, 0},
                      NoArrangementCase{"negative_tries", 5, {"CAT"}, kAll, -1},
                      NoArrangementCase{"empty_word", 5, {""}, kAll, 10},
                      NoArrangementCase{"empty_word_after_others", 5, {"CAT", "DOG", ""}, kAll, 10},
                      NoArrangementCase{"word_longer_than_the_side", 4, {"HORSE"}, kAll, 10},
                      NoArrangementCase{"long_word_after_others", 5, {"CAT", "ZEBRAS"}, kAll, 10}),
    testing_support::ByName{});

TEST(PuzzleGeneratorNoArrangementCount, EveryAttemptSpendsItsTries) {
  // No direction: each try draws a start cell and nothing else.
  int starts = 0;
  PuzzleGenerator generator(5, {"CAT"}, DirectionFlags{}, 7, [&starts](int min, int max) {
    EXPECT_EQ(std::pair(min, max), std::pair(0, 25));
    ++starts;
    return min;
  });
  EXPECT_FALSE(generator.generate());
  // With 7 tries in each of 3000 attempts the start is drawn 21000 times. The grid is empty, so
  // CAT has no letter to cross and each try must begin with a start cell.
  EXPECT_EQ(starts, 3000 * 7);
}

TEST(PuzzleGeneratorNoArrangementCount, MessageText) {
  EXPECT_EQ(PuzzleGenerator::kNoArrangementMessage,
            "Could not create puzzle, please allow more directions, add shorter words, increase grid size or use "
            "less words");
  EXPECT_EQ(PuzzleGenerator::kResetLimit, 3000);
}

// ---------------------------------------------------------------------------
// Filler letters.

TEST(PuzzleGeneratorFiller, ALevelWithoutWordsIsAllFillerLetters) {
  std::deque<int> letters;
  // The draw is an index into the alphabet with 0 as A. Cell 26 begins the alphabet again, which
  // is why the fifth row reads YZABCD.
  for (int k = 0; k < 36; ++k) letters.push_back(k % 26);
  ScriptedDraw script(letters);
  PuzzleGenerator generator(6, {}, kAll, 100, script.draw());

  ASSERT_TRUE(generator.generate());
  EXPECT_TRUE(script.asked.empty());
  generator.fillEmptyCells();
  EXPECT_EQ(rows(generator), (Rows{"ABCDEF", "GHIJKL", "MNOPQR", "STUVWX", "YZABCD", "EFGHIJ"}));
  EXPECT_EQ(script.asked, std::vector<Range>(36, Range{0, 26}));
}

TEST(PuzzleGeneratorFiller, FillsOnlyTheEmptyCells) {
  // Two numbers place cat, and the 16 - 3 = 13 empty cells take one each, with 25 giving Z. The
  // script ends up empty, so no draw was spent on a cell that already had a letter. The word keeps
  // its lower case beside the capital filler.
  ScriptedDraw script({0, 0, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25});
  PuzzleGenerator generator(4, {"cat"}, only({kRight}), 100, script.draw());

  ASSERT_TRUE(generator.generate());
  generator.fillEmptyCells();
  EXPECT_EQ(rows(generator), (Rows{"catZ", "ZZZZ", "ZZZZ", "ZZZZ"}));
  EXPECT_TRUE(script.script.empty());
}

// ---------------------------------------------------------------------------
// One letter position, on a 5 × 5 grid: cell k is column k mod 5, row k div 5.

struct CellCase {
  const char* name;
  int direction;
  int position;
  int indexInWord;
  const char* preset;  // the cell's letter before, or nullptr
  bool fits;
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CanAddCharacter : public ::testing::TestWithParam<CellCase> {
 protected:
  // The cells exist only once the grid is laid out, and each case starts from an empty one.
  CanAddCharacter() { generator.resetCharacters(); }

  PuzzleGenerator generator{5, {}, kAll, 100, [](int min, int) { return min; }};
};

TEST_P(CanAddCharacter, ChecksTheCellAndTheRowAndWritesWhenItFits) {
  const CellCase& c = GetParam();
  if (c.preset) {
    // The preset is written by the method under test. Index 0 skips the row check, so it fits in
    // any empty cell whatever the direction and previous cell say.
    ASSERT_TRUE(generator.canAddCharacter(c.preset, 1, c.position, c.position - 1, 0));
  }

  // The fourth argument is the cell of the letter before, one step back. For a first letter there
  // is no such cell, and the value may lie outside the grid.
  EXPECT_EQ(generator.canAddCharacter("A", c.direction, c.position, c.position - c.direction, c.indexInWord), c.fits);
  const int lettersBefore = c.preset ? 1 : 0;
  // A position outside the grid has no cell to look at, so the test checks that nothing was
  // written and stops before using it as an index.
  if (c.position < 0 || c.position >= 25) {
    EXPECT_EQ(letterCountOfGrid(generator), 0);
    return;
  }
  // A letter that fits is written, or was already there. One that does not fit must leave the
  // preset, or the empty cell, as it was.
  const std::string expected = c.fits ? "A" : c.preset ? c.preset : "";
  EXPECT_EQ(generator.characters()[static_cast<std::size_t>(c.position)].character, expected);
  EXPECT_EQ(letterCountOfGrid(generator), c.fits ? 1 : lettersBefore);
}

// The row check compares the rows of the two cells with the row change of the direction. Right
// from 4 to 5 moves down a row and fails. Down and right from 4 to 10 drops two rows instead of
// one, and up and right from 9 to 5 stays in its row, so both fail although the index is in the
// grid.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanAddCharacter,
    ::testing::Values(
        CellCase{"before_the_first_cell", 1, -1, 0, nullptr, false},
        CellCase{"past_the_last_cell", 5, 25, 1, nullptr, false},
        CellCase{"off_the_top", -5, -3, 1, nullptr, false},
        CellCase{"empty_cell_first_letter", 1, 12, 0, nullptr, true},
        CellCase{"same_letter_first_letter", 1, 12, 0, "A", true},
        CellCase{"same_letter_later_letter", 1, 12, 1, "A", true},
        CellCase{"other_letter_first_letter", 1, 12, 0, "B", false},
        CellCase{"other_letter_later_letter", 1, 12, 2, "B", false},
        CellCase{"lower_case_is_another_letter", 1, 12, 1, "a", false},
        CellCase{"right_within_the_row", 1, 7, 1, nullptr, true},
        CellCase{"right_onto_the_next_row", 1, 5, 1, nullptr, false},
        CellCase{"right_first_letter_has_no_row_check", 1, 5, 0, nullptr, true},
        CellCase{"left_within_the_row", -1, 6, 2, nullptr, true},
        CellCase{"left_onto_the_row_above", -1, 4, 1, nullptr, false},
        CellCase{"down_right", 6, 6, 1, nullptr, true},
        CellCase{"down_right_two_rows_down", 6, 10, 1, nullptr, false},
        CellCase{"down_right_first_letter_has_no_row_check", 6, 10, 0, nullptr, true},
        CellCase{"up_left", -6, 0, 1, nullptr, true},
        CellCase{"up_left_two_rows_up", -6, 4, 1, nullptr, false},
        CellCase{"up_right", -4, 1, 1, nullptr, true},
        CellCase{"up_right_staying_in_the_row", -4, 5, 1, nullptr, false},
        CellCase{"down_left", 4, 13, 1, nullptr, true},
        CellCase{"down_left_staying_in_the_row", 4, 9, 1, nullptr, false},
        CellCase{"down_left_first_letter_has_no_row_check", 4, 9, 0, nullptr, true},
        CellCase{"down", 5, 7, 1, nullptr, true},
        CellCase{"up", -5, 2, 3, nullptr, true},
        CellCase{"down_off_the_bottom", 5, 27, 1, nullptr, false}),
    testing_support::ByName{});

// ---------------------------------------------------------------------------
// Whole grids over many seeds: every word spells itself along a straight
// line of neighbouring cells, in an enabled direction, and every letter of
// the grid belongs to a word.

struct LinesCase {
  const char* name;
  DirectionFlags directions;
};
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class PuzzleGeneratorLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(PuzzleGeneratorLines, WordsRunStraightWithoutWrappingRows) {
  const LinesCase& c = GetParam();
  std::set<Move> enabled;
  for (int i = 0; i < wordsearch::kDirections; ++i) {
    if (c.directions[i]) enabled.insert(kMoves[i]);
  }
  // A word as long as the side, which only fits edge to edge.
  const Words sideWords = {"HORSE", "RABBIT", "DOLPHIN", "KANGAROO"};
  std::set<Move> used;
  for (int size = 5; size <= 8; ++size) {
    // The index size - 5 pairs each side with the word of exactly that length, from HORSE on 5 to
    // KANGAROO on 8. It comes first in the list, so it is placed while the grid is still empty.
    const Words words = {sideWords[static_cast<std::size_t>(size - 5)], "CAT", "OWL", "BEE", "TOAD"};
    for (unsigned seed = 0; seed < 300; ++seed) {
      std::mt19937 engine(seed);
      PuzzleGenerator generator(size, words, c.directions, 100, seededDraw(engine));
      ASSERT_TRUE(generator.generate()) << "size " << size << ", seed " << seed;
      std::set<int> wordCells;
      for (const wordData& data : generator.allWordData()) {
        std::vector<int> cells;
        Move move{};
        ASSERT_TRUE(runsStraight(generator, data, cells, move)) << "size " << size << ", seed " << seed;
        EXPECT_TRUE(enabled.count(move)) << data.word << " steps by (" << move.dx << ", " << move.dy << "), size "
                                         << size << ", seed " << seed;
        used.insert(move);
        wordCells.insert(cells.begin(), cells.end());
      }
      // The set counts a crossing once, just as the grid holds one letter there. A letter left
      // behind by a failed try would make the grid's count the larger one.
      EXPECT_EQ(static_cast<int>(wordCells.size()), letterCountOfGrid(generator))
          << "letters outside the words, size " << size << ", seed " << seed;
    }
  }
  // Collected over all 1200 grids of a case. Equality demands more than the check on each word:
  // every enabled direction must also turn up at least once, so a direction that is never chosen
  // fails here.
  EXPECT_EQ(used, enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, PuzzleGeneratorLines,
    ::testing::Values(LinesCase{"up", only({kUp})}, LinesCase{"up_right", only({kUpRight})},
                      LinesCase{"right", only({kRight})}, LinesCase{"down_right", only({kDownRight})},
                      LinesCase{"down", only({kDown})}, LinesCase{"down_left", only({kDownLeft})},
                      LinesCase{"left", only({kLeft})}, LinesCase{"up_left", only({kUpLeft})},
                      LinesCase{"right_and_down", only({kRight, kDown})},
                      LinesCase{"both_diagonals_down", only({kDownRight, kDownLeft})}, LinesCase{"all", kAll}),
    testing_support::ByName{});

}  // namespace
