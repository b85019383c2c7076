// A picture in play as a value: its moves, undo and redo, and the text it is saved in.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "sliding/SlidingState.h"

namespace {

using sliding::Board;
using sliding::SlidingMove;
using sliding::SlidingState;

// 1 2 3
// 4 5 6
// 7 _ 8   one slide from done: the 8 goes left.
SlidingState nearlyDone() { return {2, *Board::ofTiles({1, 2, 3, 4, 5, 6, 7, 0, 8}), 0, 0, {}}; }

// 1 _ 3
// 4 2 6
// 7 5 8
SlidingState threeFromDone() { return {0, *Board::ofTiles({1, 0, 3, 4, 2, 6, 7, 5, 8}), 0, 0, {}}; }

// The free slot is 1, in the middle of the top row, so its neighbours are 0, 2 and 4. Slot 3
// touches it only at a corner. Slot numbers outside the board have to be refused, not used as an
// index.
TEST(SlidingState, OnlyATileBesideTheFreeSlotMovesAndOnlyIntoIt) {
  const SlidingState state = threeFromDone();
  const struct {
    SlidingMove move;
    bool legal;
  } cases[] = {
      {{0, 1}, true},   {{2, 1}, true},  {{4, 1}, true},    // left, right and below the free slot
      {{3, 1}, false},  {{1, 0}, false},                    // not a neighbour; the free slot itself
      {{0, 2}, false},  {{4, 7}, false},                    // into a tile, not the free slot
      {{-1, 1}, false}, {{9, 1}, false}, {{0, 99}, false},  // off the board
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sliding::legal(state, c.move), c.legal) << c.move.from << " to " << c.move.to;
  }
  // Here the free slot is 3, the start of the second row, and 2 is the end of the first:
  // consecutive numbers, but not neighbours.
  SlidingState rowEnd{0, *Board::ofTiles({1, 2, 3, 0, 5, 6, 4, 7, 8}), 0, 0, {}};
  EXPECT_FALSE(sliding::legal(rowEnd, {2, 3})) << "the end of one row is not beside the start of the next";
}

// Keeps whole copies of earlier states, so undo and redo are compared by board as well as by
// count. The free slot goes from 1 to 4 to 7, and undo takes it back the same way, lowering the
// move count each time.
TEST(SlidingState, UndoAndRedoWalkTheMovesBackAndForth) {
  SlidingState state = threeFromDone();
  const SlidingState start = state;
  ASSERT_TRUE(sliding::apply(state, {4, 1}));
  const SlidingState afterOne = state;
  ASSERT_TRUE(sliding::apply(state, {7, 4}));
  EXPECT_EQ(state.moves, 2);
  EXPECT_FALSE(sliding::apply(state, {0, 1})) << "a refused move changes nothing";
  EXPECT_EQ(state.moves, 2);

  ASSERT_TRUE(sliding::undo(state));
  EXPECT_EQ(state.board, afterOne.board);
  EXPECT_EQ(state.moves, 1);
  ASSERT_TRUE(sliding::undo(state));
  EXPECT_EQ(state.board, start.board);
  EXPECT_EQ(state.moves, 0);
  // With no moves left to take back, undo reports false.
  EXPECT_FALSE(sliding::undo(state));
  ASSERT_TRUE(sliding::redo(state));
  EXPECT_EQ(state.board, afterOne.board);
  EXPECT_EQ(state.moves, 1);

  // The move from 7 to 4 is still waiting to be redone at this point. Sliding a different tile
  // into slot 4 has to drop it, since it would no longer fit the board.
  ASSERT_TRUE(sliding::apply(state, {3, 4}));
  EXPECT_FALSE(sliding::redo(state)) << "a new move ends what could be made again";
}

// After the last slide, slot 8 is free and the history holds one move, so both the undo and the
// slide from 5 to 8 would be possible on an unfinished board. They are refused because the picture
// is solved.
TEST(SlidingState, ADonePictureTakesNoMoreMovesAndNoUndo) {
  SlidingState state = nearlyDone();
  EXPECT_FALSE(sliding::solved(state));
  ASSERT_TRUE(sliding::apply(state, {8, 7}));
  EXPECT_TRUE(sliding::solved(state));
  EXPECT_FALSE(sliding::undo(state));
  EXPECT_FALSE(sliding::apply(state, {5, 8}));
  EXPECT_EQ(state.moves, 1);
}

TEST(SlidingState, ReadsBackFromItsTextWithItsHistory) {
  SlidingState state = threeFromDone();
  state.level = 7;
  state.seconds = 83.4567;
  // Three moves and one undo leave two moves to take back and one to make again, so both lists in
  // the text have something to carry.
  for (const SlidingMove move : {SlidingMove{4, 1}, SlidingMove{7, 4}, SlidingMove{6, 7}}) {
    ASSERT_TRUE(sliding::apply(state, move));
  }
  ASSERT_TRUE(sliding::undo(state));
  const std::string text = sliding::toText(state);
  const std::optional<SlidingState> back = sliding::slidingStateFromText(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(*back, state);
  // A state without any history writes both lists empty, and that has to read back as well.
  SlidingState fresh = threeFromDone();
  EXPECT_EQ(sliding::slidingStateFromText(sliding::toText(fresh)), fresh);
}

TEST(SlidingState, RefusesATextThatCannotHaveComeFromPlay) {
  // A well-formed ending shared by many cases, so that what is refused lies in the part before it.
  // It also has moves=3 with no remembered moves, which is allowed.
  const std::string tail = " moves=3 seconds=12.5 done= undone=";
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"another game", "sudoku 1 level=0 tiles=1,0,3,4,2,6,7,5,8" + tail},
      {"a later version", "sliding 2 level=0 tiles=1,0,3,4,2,6,7,5,8" + tail},
      {"no tiles", "sliding 1 level=0" + tail},
      {"not square", "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5" + tail},
      {"a tile twice", "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,5" + tail},
      {"a tile past the board", "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,9" + tail},
      {"two tiles swapped: never solvable", "sliding 1 level=0 tiles=2,1,3,4,5,6,7,8,0" + tail},
      {"already done", "sliding 1 level=0 tiles=1,2,3,4,5,6,7,8,0" + tail},
      {"a board too small to play", "sliding 1 level=0 tiles=0" + tail},
      {"a negative level", "sliding 1 level=-1 tiles=1,0,3,4,2,6,7,5,8" + tail},
      {"negative moves", "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,8 moves=-2 seconds=1 done= undone="},
      {"a clock gone wrong", "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,8 moves=3 seconds=nan done= undone="},
      {"half a move", "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,8 moves=3 seconds=1 done=4 undone="},
      {"a made move that does not lead here",
       "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,8 moves=3 seconds=1 done=0,5 undone="},
      {"an undone move that cannot be made again",
       "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,8 moves=3 seconds=1 done= undone=8,7"},
      {"more moves remembered than made",
       "sliding 1 level=0 tiles=1,2,3,4,0,6,7,5,8 moves=0 seconds=1 done=1,4 undone="},
      {"cut short", "sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,8 moves=3 seconds="},
  };
  for (const auto& c : cases) EXPECT_FALSE(sliding::slidingStateFromText(c.text)) << c.why << ": " << c.text;
  // The unspoiled text is accepted. Without this check a reader that refused everything would pass
  // the test.
  EXPECT_TRUE(sliding::slidingStateFromText("sliding 1 level=0 tiles=1,0,3,4,2,6,7,5,8" + tail));
}

// Walks at random from the solved board, with a fixed seed so that a failure can be repeated, and
// asks after every slide whether the board is still accepted.
TEST(SlidingState, EveryBoardThatPlayReachesIsABoardAndNoOther) {
  std::mt19937 random(5);
  // Even and odd widths follow different rules: on a board four wide an up or down move passes
  // three tiles and flips the parity of the inversions, while on one three wide it passes two and
  // keeps it.
  for (const int size : {2, 3, 4, 5}) {
    std::vector<int> tiles(static_cast<std::size_t>(size * size));
    // Leaves the last entry at 0, which puts the free slot bottom-right. The walk therefore starts
    // from the solved board.
    for (std::size_t i = 0; i + 1 < tiles.size(); ++i) tiles[i] = static_cast<int>(i) + 1;
    Board board = *Board::ofTiles(tiles);
    for (int step = 0; step < 200; ++step) {
      // Any tile beside the free slot slides into it.
      std::vector<int> movable;
      for (int slot = 0; slot < board.slots(); ++slot) {
        if (board.freeStep(slot)) movable.push_back(slot);
      }
      // The free slot has at least two neighbours on these sizes, so the list is not empty and the
      // remainder is defined.
      const int from = movable[random() % movable.size()];
      // The step is the distance in slot numbers to the free slot: for slot 5 with 8 free on a
      // board of three it is 3, giving 8.
      ASSERT_TRUE(board.move(from, from + *board.freeStep(from)));
      SCOPED_TRACE(::testing::Message() << "size " << size << ", step " << step);
      ASSERT_TRUE(Board::ofTiles(board.tiles()));
      // Two tiles swapped by hand can never be reached by sliding.
      std::vector<int> swapped = board.tiles();
      // Picks the first two real tiles and skips the free slot, because exchanging a tile with 0
      // could be an ordinary move. Swapping two tiles while the free slot stays put flips the
      // parity, which no series of slides can do at any size.
      const auto first = std::find_if(swapped.begin(), swapped.end(), [](int t) { return t != 0; });
      const auto second = std::find_if(first + 1, swapped.end(), [](int t) { return t != 0; });
      std::iter_swap(first, second);
      ASSERT_FALSE(Board::ofTiles(swapped));
    }
  }
}

}  // namespace
