/*
 * Checks the solving techniques on boards built by hand and on whole puzzles. A case starts from a
 * grid with every candidate open, takes out just enough for one pattern, and compares the step
 * found with the expected house, digits, placement and removals. The same cases then run their
 * technique until it finds nothing, to show that each step makes progress. The tests at the end
 * cover the cell picked for a trial, the making and breaking of candidate grids, and full solves
 * in which no step may contradict the solution.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "CaseNames.h"
#include "RatedPuzzles.h"
#include "sudoku/CandidateGrid.h"
#include "sudoku/Completions.h"
#include "sudoku/PuzzleLine.h"
#include "sudoku/Rating.h"
#include "sudoku/Techniques.h"

namespace {

using sudoku::CandidateGrid;
using sudoku::HouseKind;
using sudoku::Mask;
using sudoku::Step;
using sudoku::Technique;

// Rows and columns count from 0, while the grid's arrays run box by box. Square {4, 4} becomes 9*4
// + 3*1 + 1 = 40, and {7, 6} becomes 9*8 + 3*1 + 0 = 75.
struct Square {
  int row;
  int column;
};

// The index formula, written out here rather than taken from the model.
int at(Square s) { return 9 * (3 * (s.row / 3) + s.column / 3) + 3 * (s.row % 3) + s.column % 3; }

// Digit d sits in bit d - 1, so {1, 4} gives binary 1001, which is 9. Digits must lie within 1 to
// 9, because a 0 would shift by -1.
Mask digits(std::initializer_list<int> list) {
  Mask mask = 0;
  for (const int d : list) mask |= static_cast<Mask>(1u << (d - 1));
  return mask;
}

// The first argument is the fixed row and the list holds columns; column() below takes them the
// other way round.
std::vector<Square> row(int r, std::initializer_list<int> columns) {
  std::vector<Square> squares;
  for (const int c : columns) squares.push_back({r, c});
  return squares;
}

std::vector<Square> column(int c, std::initializer_list<int> rows) {
  std::vector<Square> squares;
  for (const int r : rows) squares.push_back({r, c});
  return squares;
}

// A board with nothing written and every digit possible everywhere: no
// technique applies until a case takes candidates out.
CandidateGrid openBoard() {
  // The candidates are set directly instead of being worked out from digits, so a case may hold
  // patterns that no real puzzle would show alone.
  CandidateGrid grid;
  grid.candidates.fill(sudoku::kAllNine);
  return grid;
}

// Replaces the whole candidate set of the square, whereas without() below only takes the listed
// digits away and keeps the rest.
void only(CandidateGrid& grid, Square square, std::initializer_list<int> list) {
  grid.candidates[at(square)] = digits(list);
}

void without(CandidateGrid& grid, std::initializer_list<int> list, const std::vector<Square>& squares) {
  // The complement is computed as an int, and the cast cuts it back to the mask's width.
  for (const Square& s : squares) grid.candidates[at(s)] &= static_cast<Mask>(~digits(list));
}

using Removals = std::map<int, Mask>;  // by box-major index

// Gives the same digits to every square. A case whose squares lose different digits, or lie in
// several lines, merges several of these maps.
Removals removing(std::initializer_list<int> list, const std::vector<Square>& squares) {
  Removals removals;
  for (const Square& s : squares) removals[at(s)] = digits(list);
  return removals;
}

Removals removalsOf(const Step& step) {
  Removals removals;
  // Only the first removalCount entries belong to the step. Entries for the same cell are joined,
  // so a technique may list removals in any order or split them without failing a comparison.
  for (int k = 0; k < step.removalCount; ++k) removals[step.removals[k].cell] |= step.removals[k].digits;
  return removals;
}

// A case describes a board and the one step expected on it. For a step that rests on a cell, house
// is the cell's index; otherwise it is the number of the row, column or box.
struct TechniqueCase {
  const char* name;
  Technique technique;
  std::function<void(CandidateGrid&)> setup;  // on the open board
  HouseKind houseKind;
  int house;
  Mask patternDigits;
  // Left empty for techniques that only remove candidates; the step must then report cell -1 and
  // digit 0.
  std::optional<Square> placed;  // with `digit`, for a single
  int digit;
  Removals removed;
};
// GoogleTest finds this by name and prints the case's name in failures, where it would otherwise
// show the raw bytes of the struct.
void PrintTo(const TechniqueCase& c, std::ostream* os) { *os << c.name; }

class Techniques : public ::testing::TestWithParam<TechniqueCase> {};

// The easiest step on each board is the case's, and it does exactly this.
TEST_P(Techniques, TakeExactlyTheirStepWhereNothingEasierApplies) {
  const TechniqueCase& c = GetParam();
  CandidateGrid grid = openBoard();
  c.setup(grid);
  Step step;
  // Asks for the easiest step and not for the technique by name, so the case also fails if its
  // setup happens to leave an easier pattern on the board.
  ASSERT_TRUE(sudoku::easiestStep(grid, step));
  EXPECT_EQ(step.technique, c.technique) << sudoku::techniqueName(step.technique);
  EXPECT_EQ(step.houseKind, c.houseKind);
  EXPECT_EQ(step.house, c.house);
  EXPECT_EQ(step.digits, c.patternDigits);
  EXPECT_EQ(step.cell, c.placed ? at(*c.placed) : -1);
  EXPECT_EQ(step.digit, c.placed ? c.digit : 0);
  // The maps must be equal, so a removal too many fails as surely as one left out.
  EXPECT_EQ(removalsOf(step), c.removed);
}

// A step that changed nothing would stall a solve: each one found fills an
// empty cell or takes out candidates still there, until none is left.
TEST_P(Techniques, ChangeTheBoardEveryTimeTheyAreFound) {
  const TechniqueCase& c = GetParam();
  CandidateGrid grid = openBoard();
  c.setup(grid);
  Step step;
  int found = 0;
  // A board holds at most 81 * 9 = 729 candidates, and a step that makes progress uses up at least
  // one. The limit only stops a technique that keeps finding the same step, and the last check
  // fails if it is reached.
  for (; found < sudoku::kCells * 9 && sudoku::findStep(c.technique, grid, step); ++found) {
    // places() is tested first because a step without a placement has cell -1, which must not be
    // used as an index.
    bool changes = step.places() && grid.digits[step.cell] == 0;
    // Looks before the step is applied, since afterwards the removed candidates are gone either
    // way. One candidate still present is enough to count as a change.
    for (int k = 0; k < step.removalCount; ++k) {
      changes = changes || (grid.candidates[step.removals[k].cell] & step.removals[k].digits) != 0;
    }
    ASSERT_TRUE(changes) << "step " << found;
    sudoku::apply(grid, step);
  }
  EXPECT_GE(found, 1);
  EXPECT_LT(found, sudoku::kCells * 9);
}

const int kBox4 = 4;

// The setups have to stay minimal. Taking out one candidate more can create a single or a pair,
// which the easiest-step test would then report in place of the case's technique.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, Techniques,
    ::testing::Values(
        TechniqueCase{"naked_single", Technique::nakedSingle, [](CandidateGrid& g) { only(g, {4, 4}, {7}); },
                      HouseKind::cell, at({4, 4}), digits({7}), Square{4, 4}, 7, {}},
        TechniqueCase{"hidden_single_in_a_box", Technique::hiddenSingle,
                      [](CandidateGrid& g) {
                        // Takes the 5 from eight cells of box 4 and leaves it only at (3,5). Rows
                        // and columns keep their 5s outside the box, so the box alone yields the
                        // single.
                        without(g, {5}, row(3, {3, 4}));
                        without(g, {5}, row(4, {3, 4, 5}));
                        without(g, {5}, row(5, {3, 4, 5}));
                      },
                      HouseKind::box, kBox4, digits({5}), Square{3, 5}, 5, {}},
        TechniqueCase{"hidden_single_in_a_row", Technique::hiddenSingle,
                      [](CandidateGrid& g) { without(g, {5}, row(2, {0, 1, 2, 3, 5, 6, 7, 8})); }, HouseKind::row, 2,
                      digits({5}), Square{2, 4}, 5, {}},
        TechniqueCase{"hidden_single_in_a_column", Technique::hiddenSingle,
                      [](CandidateGrid& g) { without(g, {5}, column(6, {0, 1, 2, 3, 4, 5, 6, 8})); },
                      HouseKind::column, 6, digits({5}), Square{7, 6}, 5, {}},
        // A box's single comes before a row's, even one earlier in reading order.
        TechniqueCase{"hidden_single_in_a_box_before_a_row", Technique::hiddenSingle,
                      [](CandidateGrid& g) {
                        // Row 0 keeps its 5 only at (0,4), which is a single too and comes far
                        // earlier in reading order. Box 8 keeps its 6 only at (8,8) and must still
                        // win.
                        without(g, {5}, row(0, {0, 1, 2, 3, 5, 6, 7, 8}));
                        without(g, {6}, row(6, {6, 7, 8}));
                        without(g, {6}, row(7, {6, 7, 8}));
                        without(g, {6}, row(8, {6, 7}));
                      },
                      HouseKind::box, 8, digits({6}), Square{8, 8}, 6, {}},
        // Of two boxes' singles, the one earlier in reading order.
        TechniqueCase{"hidden_singles_in_reading_order", Technique::hiddenSingle,
                      [](CandidateGrid& g) {
                        // Box 0 keeps its 1 at (2,2) and box 1 its 2 at (0,3). Box 0 has the lower
                        // number, but row 0 is read before row 2, so box 1's single comes first.
                        without(g, {1}, row(0, {0, 1, 2}));
                        without(g, {1}, row(1, {0, 1, 2}));
                        without(g, {1}, row(2, {0, 1}));
                        without(g, {2}, row(0, {4, 5}));
                        without(g, {2}, row(1, {3, 4, 5}));
                        without(g, {2}, row(2, {3, 4, 5}));
                      },
                      HouseKind::box, 1, digits({2}), Square{0, 3}, 2, {}},
        TechniqueCase{"naked_pair", Technique::nakedPair,
                      [](CandidateGrid& g) {
                        // The two cells stand in different boxes and share only row 0, so the
                        // removals stay within that row.
                        only(g, {0, 0}, {1, 2});
                        only(g, {0, 4}, {1, 2});
                      },
                      HouseKind::row, 0, digits({1, 2}), std::nullopt, 0,
                      removing({1, 2}, row(0, {1, 2, 3, 5, 6, 7, 8}))},
        TechniqueCase{"hidden_pair", Technique::hiddenPair,
                      [](CandidateGrid& g) { without(g, {4, 6}, column(3, {0, 2, 3, 4, 5, 6, 8})); },
                      HouseKind::column, 3, digits({4, 6}), std::nullopt, 0,
                      removing({1, 2, 3, 5, 7, 8, 9}, column(3, {1, 7}))},
        TechniqueCase{"pointing", Technique::pointing,
                      [](CandidateGrid& g) {
                        // Box 0 keeps its 3s only in row 0. One of them must be true there, so the
                        // 3 leaves the rest of that row outside the box.
                        without(g, {3}, row(1, {0, 1, 2}));
                        without(g, {3}, row(2, {0, 1, 2}));
                      },
                      HouseKind::box, 0, digits({3}), std::nullopt, 0, removing({3}, row(0, {3, 4, 5, 6, 7, 8}))},
        TechniqueCase{"box_line_reduction", Technique::boxLineReduction,
                      [](CandidateGrid& g) { without(g, {8}, row(4, {0, 1, 2, 6, 7, 8})); }, HouseKind::row, 4,
                      digits({8}), std::nullopt, 0, [] {
                        // merge() skips a cell that is already in the map, so the parts joined
                        // here and below must not share cells; otherwise the second part's digits
                        // would be lost.
                        Removals r = removing({8}, row(3, {3, 4, 5}));
                        r.merge(removing({8}, row(5, {3, 4, 5})));
                        return r;
                      }()},
        TechniqueCase{"naked_triple", Technique::nakedTriple,
                      [](CandidateGrid& g) {
                        // No cell holds all three digits, yet three cells share only 1, 2 and 3
                        // between them. Any two of them still span three digits, so no naked pair
                        // comes first.
                        only(g, {8, 0}, {1, 2});
                        only(g, {8, 3}, {2, 3});
                        only(g, {8, 6}, {1, 3});
                      },
                      HouseKind::row, 8, digits({1, 2, 3}), std::nullopt, 0,
                      removing({1, 2, 3}, row(8, {1, 2, 4, 5, 7, 8}))},
        TechniqueCase{"hidden_triple", Technique::hiddenTriple,
                      [](CandidateGrid& g) {
                        // Digits 5, 6 and 7 stay only on the diagonal of box 8. No two of those
                        // cells share a row or column, so the digits do not point along a line.
                        without(g, {5, 6, 7}, row(6, {7, 8}));
                        without(g, {5, 6, 7}, row(7, {6, 8}));
                        without(g, {5, 6, 7}, row(8, {6, 7}));
                      },
                      HouseKind::box, 8, digits({5, 6, 7}), std::nullopt, 0, [] {
                        Removals r = removing({1, 2, 3, 4, 8, 9}, row(6, {6}));
                        r.merge(removing({1, 2, 3, 4, 8, 9}, row(7, {7})));
                        r.merge(removing({1, 2, 3, 4, 8, 9}, row(8, {8})));
                        return r;
                      }()},
        TechniqueCase{"naked_quad", Technique::nakedQuad,
                      [](CandidateGrid& g) {
                        // The four pairs form a ring, 12, 23, 34 and 41. Any two cells span at
                        // least three digits and any three span four, so neither a pair nor a
                        // triple is hidden inside the quad.
                        only(g, {0, 5}, {1, 2});
                        only(g, {3, 5}, {2, 3});
                        only(g, {6, 5}, {3, 4});
                        only(g, {8, 5}, {1, 4});
                      },
                      HouseKind::column, 5, digits({1, 2, 3, 4}), std::nullopt, 0,
                      removing({1, 2, 3, 4}, column(5, {1, 2, 4, 5, 7}))},
        TechniqueCase{"hidden_quad", Technique::hiddenQuad,
                      [](CandidateGrid& g) { without(g, {1, 2, 3, 4}, row(2, {1, 3, 5, 6, 7})); }, HouseKind::row, 2,
                      digits({1, 2, 3, 4}), std::nullopt, 0, removing({5, 6, 7, 8, 9}, row(2, {0, 2, 4, 8}))},
        TechniqueCase{"x_wing", Technique::xWing,
                      [](CandidateGrid& g) {
                        // Rows 1 and 5 keep the 4 only in columns 2 and 7. Whichever way round the
                        // two 4s fall, both columns are served, so their other rows lose the 4.
                        // The step names the first of the rows as its house.
                        without(g, {4}, row(1, {0, 1, 3, 4, 5, 6, 8}));
                        without(g, {4}, row(5, {0, 1, 3, 4, 5, 6, 8}));
                      },
                      HouseKind::row, 1, digits({4}), std::nullopt, 0, [] {
                        Removals r = removing({4}, column(2, {0, 2, 3, 4, 6, 7, 8}));
                        r.merge(removing({4}, column(7, {0, 2, 3, 4, 6, 7, 8})));
                        return r;
                      }()},
        TechniqueCase{"xy_wing", Technique::xyWing,
                      [](CandidateGrid& g) {
                        // The pivot at (0,0) is 1 or 2. A 1 makes (0,5) a 3 and a 2 makes (5,0) a
                        // 3, so (5,5), which sees both, cannot be 3.
                        only(g, {0, 0}, {1, 2});
                        only(g, {0, 5}, {1, 3});
                        only(g, {5, 0}, {2, 3});
                      },
                      HouseKind::cell, at({0, 0}), digits({3}), std::nullopt, 0, removing({3}, {{5, 5}})},
        TechniqueCase{"swordfish", Technique::swordfish,
                      [](CandidateGrid& g) {
                        // The 9s stay in columns 1 and 4 of row 0, 4 and 7 of row 4, and 1 and 7
                        // of row 8. Three rows share three columns, but no two rows share the same
                        // pair, so there is no X-wing to find first.
                        without(g, {9}, row(0, {0, 2, 3, 5, 6, 7, 8}));
                        without(g, {9}, row(4, {0, 1, 2, 3, 5, 6, 8}));
                        without(g, {9}, row(8, {0, 2, 3, 4, 5, 6, 8}));
                      },
                      HouseKind::row, 0, digits({9}), std::nullopt, 0, [] {
                        Removals r = removing({9}, column(1, {1, 2, 3, 5, 6, 7}));
                        r.merge(removing({9}, column(4, {1, 2, 3, 5, 6, 7})));
                        r.merge(removing({9}, column(7, {1, 2, 3, 5, 6, 7})));
                        return r;
                      }()},
        TechniqueCase{"xyz_wing", Technique::xyzWing,
                      [](CandidateGrid& g) {
                        // The pivot may be 3 itself here, so a cell must see the pivot as well as
                        // both wings to lose the 3. Only (0,1) and (0,2) do: they share row 0 with
                        // the pivot and (0,4), and box 0 with (1,1).
                        only(g, {0, 0}, {1, 2, 3});
                        only(g, {0, 4}, {1, 3});
                        only(g, {1, 1}, {2, 3});
                      },
                      HouseKind::cell, at({0, 0}), digits({3}), std::nullopt, 0, removing({3}, row(0, {1, 2}))},
        // The 5s of row 0, column 4 and box 4 chain (0,0), (0,4), (4,4) and
        // (5,5) in two colours; (5,0) sees (0,0) and (5,5), one of each.
        TechniqueCase{"simple_colouring_sees_both_colours", Technique::simpleColouring,
                      [](CandidateGrid& g) {
                        // Each link of the chain is a house with just two 5s left, so exactly one
                        // end is true. The colours alternate, which puts (0,0) and (5,5) on
                        // opposite sides; one of them is a 5, and (5,0) sees both.
                        without(g, {5}, row(0, {1, 2, 3, 5, 6, 7, 8}));
                        without(g, {5}, column(4, {1, 2, 3, 5, 6, 7, 8}));
                        without(g, {5}, row(3, {3, 5}));
                        without(g, {5}, row(4, {3, 5}));
                        without(g, {5}, row(5, {3}));
                      },
                      HouseKind::cell, at({0, 0}), digits({5}), std::nullopt, 0, removing({5}, {{5, 0}})},
        // The chain (0,0), (0,4), (4,4), (4,1), (1,1) puts one colour twice in
        // box 0: that colour holds no 5.
        TechniqueCase{"simple_colouring_one_colour_twice_in_a_box", Technique::simpleColouring,
                      [](CandidateGrid& g) {
                        // Alternating along the chain gives (0,0), (4,4) and (1,1) the same
                        // colour. Two of them share box 0 and cannot both be 5, so the whole
                        // colour is false and all three cells lose the digit.
                        without(g, {5}, row(0, {1, 2, 3, 5, 6, 7, 8}));
                        without(g, {5}, column(4, {1, 2, 3, 5, 6, 7, 8}));
                        without(g, {5}, row(4, {0, 2, 3, 5, 6, 7, 8}));
                        without(g, {5}, column(1, {0, 2, 3, 5, 6, 7, 8}));
                      },
                      HouseKind::cell, at({0, 0}), digits({5}), std::nullopt, 0,
                      removing({5}, {{0, 0}, {4, 4}, {1, 1}})},
        TechniqueCase{"jellyfish", Technique::jellyfish,
                      [](CandidateGrid& g) {
                        // The 2s stay in columns 0 and 6, 3 and 6, 3 and 7, then 0 and 7 of the
                        // four rows. Any three rows still touch four columns, so only all four
                        // together make a fish.
                        without(g, {2}, row(0, {1, 2, 3, 4, 5, 7, 8}));
                        without(g, {2}, row(2, {0, 1, 2, 4, 5, 7, 8}));
                        without(g, {2}, row(4, {0, 1, 2, 4, 5, 6, 8}));
                        without(g, {2}, row(6, {1, 2, 3, 4, 5, 6, 8}));
                      },
                      HouseKind::row, 0, digits({2}), std::nullopt, 0, [] {
                        Removals r;
                        for (const int c : {0, 3, 6, 7}) r.merge(removing({2}, column(c, {1, 3, 5, 7, 8})));
                        return r;
                      }()}),
    testing_support::ByName{});

TEST(TechniqueFinders, FindNothingOnTheOpenBoard) {
  const CandidateGrid grid = openBoard();
  Step step;
  // Goes through every technique by its number, since easiestStep alone would not say which finder
  // sees a pattern that is not there.
  for (int t = 0; t < sudoku::kTechniqueCount; ++t) {
    EXPECT_FALSE(sudoku::findStep(static_cast<Technique>(t), grid, step)) << t;
  }
  EXPECT_FALSE(sudoku::easiestStep(grid, step));
}

TEST(TechniqueFinders, TryTheCellWithTheFewestCandidatesFirstInReadingOrder) {
  CandidateGrid grid = openBoard();
  // Two cells tie with two candidates each and a third has three. Row 0 is read before row 3, so
  // (0,8) wins the tie even though it was set second.
  only(grid, {3, 3}, {1, 2});
  only(grid, {0, 8}, {4, 5});
  only(grid, {6, 0}, {4, 5, 6});
  EXPECT_EQ(sudoku::trialCell(grid), at({0, 8}));
}

TEST(CandidateGrids, StartFromWhatTheHousesLeave) {
  // Zero means an empty square, so only the three digits set below take candidates away.
  sudoku::Digits shown{};
  shown[at({0, 0})] = 1;
  shown[at({4, 8})] = 2;
  shown[at({2, 2})] = 3;
  const CandidateGrid grid = sudoku::candidateGrid(shown);
  EXPECT_EQ(grid.candidates[at({0, 0})], 0);
  EXPECT_EQ(grid.candidates[at({0, 8})], digits({3, 4, 5, 6, 7, 8, 9}));  // row 0 has the 1, box 0 the 3
  EXPECT_EQ(grid.candidates[at({4, 0})], digits({3, 4, 5, 6, 7, 8, 9}));  // column 0 the 1, row 4 the 2
  // Box 0 holds both the 1 and the 3, so (1,1) loses the two of them through its box alone.
  EXPECT_EQ(grid.candidates[at({1, 1})], digits({2, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(sudoku::broken(grid));
}

TEST(CandidateGrids, BreakOnAClashAnEmptyCellOrADigitWithoutAPlace) {
  sudoku::Digits clash{};
  clash[at({0, 0})] = 4;
  // Both 4s stand in row 0 but in different boxes, so the row has to be checked to notice them.
  clash[at({0, 7})] = 4;
  EXPECT_TRUE(sudoku::broken(sudoku::candidateGrid(clash)));

  CandidateGrid grid = openBoard();
  // The square has neither a digit nor a candidate. A filled square has no candidates either, and
  // must not count as broken for that.
  grid.candidates[at({6, 6})] = 0;
  EXPECT_TRUE(sudoku::broken(grid));

  grid = openBoard();
  // Every cell still has eight candidates here; the grid is broken only because column 2 has no
  // place for a 9.
  without(grid, {9}, column(2, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(sudoku::broken(grid));
}

// Every placement is the solution's digit and no removal takes it out,
// through whole solves of every puzzle in the table.
TEST(TechniqueFinders, KeepTheSolutionAtEveryStepOfTheTablesPuzzles) {
  for (const auto& puzzle : sudoku_testing::kRatedPuzzles) {
    const sudoku::Digits givens = *sudoku::readPuzzleLine(puzzle.line).givens;
    // The reference solution comes from the completion search and not from the techniques, so the
    // two check each other.
    const sudoku::Digits solution = sudoku::completions(givens, 1).first;
    CandidateGrid grid = sudoku::candidateGrid(givens);
    Step step;
    while (!sudoku::filled(grid)) {
      // Where no technique applies, the solution's digit is placed in the trial cell instead of
      // guessing. The solve then never has to go back, and the techniques are tried again on the
      // board that follows.
      if (!sudoku::easiestStep(grid, step)) {
        const int cell = sudoku::trialCell(grid);
        sudoku::place(grid, cell, solution[cell]);
        continue;
      }
      if (step.places()) {
        // A failed assertion leaves the test at once, so the loop cannot carry on with a digit
        // that contradicts the solution.
        ASSERT_EQ(step.digit, solution[step.cell]) << puzzle.name;
      }
      for (int k = 0; k < step.removalCount; ++k) {
        const auto& removal = step.removals[k];
        // The solution's digit for the cell is turned into a one-bit mask. Any overlap with the
        // removed digits means the step threw away the right answer.
        ASSERT_EQ(removal.digits & digits({solution[removal.cell]}), 0)
            << puzzle.name << ": " << sudoku::techniqueName(step.technique) << " at " << int{removal.cell};
      }
      // Applied only after the checks, so a failure names the puzzle and step before the grid has
      // been changed by it.
      sudoku::apply(grid, step);
    }
    EXPECT_EQ(grid.digits, solution) << puzzle.name;
  }
}

}  // namespace
