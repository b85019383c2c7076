#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wordsearch/wordData.h"

namespace wordsearch {

// A line that keeps the line template's own colour, not one drawn at random.
inline constexpr int kOwnColour = -1;

// A line the player drew from one letter cell to another, newest last.
struct Line {
  int start = 0;  // cell indexes
  int end = 0;
  int colour = kOwnColour;  // 0xRRGGBB, or kOwnColour
  friend bool operator==(const Line&, const Line&) = default;
};

// A level in play: which level it is, its grid of letters, its words with
// where they lie and whether they are found, the lines on the board and the
// play time.
struct WordSearchState {
  // Far more than a board of at most a hundred cells is ever drawn over; a
  // saved board stays short.
  static constexpr std::size_t kMostLines = 1000;

  int category = 0;
  int level = 0;
  int size = 0;                      // side of the square grid
  std::vector<std::string> letters;  // by cell index, one letter each (UTF-8)
  std::vector<wordData> allWordData;
  std::vector<Line> lines;
  double seconds = 0;
  friend bool operator==(const WordSearchState&, const WordSearchState&) = default;
};

// A line finished on the board.
struct DrawLine {
  int start = 0;
  int end = 0;
  int colour = kOwnColour;
};

// The newest line taken back; it names its two ends as drawn.
struct UndoLine {
  int start = 0;
  int end = 0;
};

// The words a line between two cells finds: those whose two end cells are
// the line's two ends, in either order. A line of one cell finds none.
std::vector<int> wordsJoinedBy(const WordSearchState& state, int start, int end);

// A line joins two different cells of the grid, while the level goes on and
// the board has room for it.
bool legal(const WordSearchState& state, const DrawLine& move);
// Only the newest line can be taken back, before the level is complete.
bool legal(const WordSearchState& state, const UndoLine& move);
// A drawn line marks the words it joins found, also those found already; a
// line taken back un-marks them, even when another line still lies on one.
// False, and nothing changes, when the move is not legal.
bool apply(WordSearchState& state, const DrawLine& move);
bool apply(WordSearchState& state, const UndoLine& move);

// Every word found by the lines drawn. A level without words is complete
// once it has a line, as its first line ends it.
bool complete(const WordSearchState& state);

// Play time runs until the level is complete, and stops short of what a
// saved board may hold.
void tick(WordSearchState& state, double seconds);

// Whether play can have led to this state: the letters fill the grid, each
// word reads along one of the eight directions from its first cell to its
// last, every found word has a line that finds it, and the level is not
// complete yet.
bool wellFormed(const WordSearchState& state);

}  // namespace wordsearch
