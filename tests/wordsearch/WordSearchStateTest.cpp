// The level in play as a value: its moves, its outcome, its clock and the
// text that saves it, which refuses every board that play cannot make.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "puzzle/StateText.h"
#include "wordsearch/WordSearchState.h"
#include "wordsearch/WordSearchStateText.h"

namespace {

using wordsearch::DrawLine;
using wordsearch::kOwnColour;
using wordsearch::Line;
using wordsearch::UndoLine;
using wordsearch::WordSearchState;

// A 4 × 4 grid, row by row:
//   C A T S
//   O X E U
//   W Y Z N
//   É T É Q
// with CAT along the top row, COW down the first column, SUN down the last,
// AEN down a diagonal, ÉTÉ along the bottom row and the one-letter word Q in
// the last cell.
WordSearchState board() {
  // A cell's index is row × 4 + column, and a word is given as its text, found flag, first cell
  // and last cell. AEN runs over 1, 6 and 11, since one row down and one column right is a step of
  // 5. Category and level are not zero, so a value lost on the way through the text form would
  // show.
  WordSearchState state;
  state.category = 2;
  state.level = 3;
  state.size = 4;
  state.letters = {"C", "A", "T", "S", "O", "X", "E", "U", "W", "Y", "Z", "N", "É", "T", "É", "Q"};
  state.allWordData = {{"CAT", false, 0, 2},  {"COW", false, 0, 8},   {"SUN", false, 3, 11},
                       {"AEN", false, 1, 11}, {"ÉTÉ", false, 12, 14}, {"Q", false, 15, 15}};
  return state;
}

// Works on a copy, so the caller's board stays as it was. Nothing here checks that the word fits
// the grid; the text tests use that to build boards which must be refused.
WordSearchState withWord(WordSearchState state, wordsearch::wordData word) {
  state.allWordData.push_back(std::move(word));
  return state;
}

std::vector<bool> foundFlags(const WordSearchState& state) {
  std::vector<bool> flags;
  for (const auto& word : state.allWordData) flags.push_back(word.found);
  return flags;
}

WordSearchState drawn(WordSearchState state, const std::vector<std::pair<int, int>>& lines) {
  // Each line has to be legal at its turn, and a refused one is reported with its ends. The check
  // is an EXPECT because GoogleTest's fatal checks cannot be used in a function that returns a
  // value.
  for (const auto& [start, end] : lines) EXPECT_TRUE(apply(state, DrawLine{start, end})) << start << "-" << end;
  return state;
}

// Moves ------------------------------------------------------------------------------

TEST(WordSearchStateMoves, ALineMustJoinTwoCellsOfTheGridWhileTheLevelGoesOn) {
  struct Case {
    const char* what;
    DrawLine move;
    bool legal;
  };
  // Sixteen cells are numbered 0 to 15, so 16 is one past the end. A legal line need not be
  // straight: cell 1 is row 0, column 1, and cell 8 is row 2, column 0. Colours run from 0 to
  // 0xFFFFFF, with -1 below them for the template's colour, so 0x1000000 and -2 are the nearest
  // values outside.
  const std::vector<Case> cases{
      {"a word's two ends", {0, 2}, true},
      {"the same ends the other way", {2, 0}, true},
      {"two cells that end no word", {5, 10}, true},
      {"cells that are not in one line", {1, 8}, true},
      {"one cell", {6, 6}, false},
      {"a cell before the first", {-1, 2}, false},
      {"a cell past the last", {0, 16}, false},
      {"a colour of its own", {0, 2, 0xFFFFFF}, true},
      {"a colour past white", {0, 2, 0x1000000}, false},
      {"a colour below the template's", {0, 2, -2}, false},
  };
  for (const Case& c : cases) {
    WordSearchState state = board();
    EXPECT_EQ(legal(state, c.move), c.legal) << c.what;
    const WordSearchState before = state;
    EXPECT_EQ(apply(state, c.move), c.legal) << c.what;
    if (!c.legal) {
      EXPECT_EQ(state, before) << c.what << ": a refused move changes nothing";
    }
  }
}

TEST(WordSearchStateMoves, OnlyTheNewestLineIsTakenBackByItsEndsAsDrawn) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> lines;
    UndoLine move;
    bool legal;
  };
  // An undo names the line it expects to remove, and both ends must match in the order drawn: 5-10
  // is not taken back as 10-5. With no line drawn there is nothing to match, and the move is
  // refused.
  const std::vector<Case> cases{
      {"the newest", {{0, 2}, {5, 10}}, {5, 10}, true},
      {"an older one", {{0, 2}, {5, 10}}, {0, 2}, false},
      {"the newest named the other way", {{5, 10}}, {10, 5}, false},
      {"none drawn", {}, {0, 2}, false},
  };
  for (const Case& c : cases) {
    WordSearchState state = drawn(board(), c.lines);
    EXPECT_EQ(legal(state, c.move), c.legal) << c.what;
    const WordSearchState before = state;
    EXPECT_EQ(apply(state, c.move), c.legal) << c.what;
    if (c.legal) {
      EXPECT_EQ(state.lines.size(), before.lines.size() - 1) << c.what;
    } else {
      EXPECT_EQ(state, before) << c.what;
    }
  }
}

TEST(WordSearchStateMoves, ALineFindsTheWordsWhoseEndsItJoinsAndKeepsItsColour) {
  struct Case {
    const char* what;
    DrawLine line;
    std::vector<bool> found;
  };
  // Only the ends of a line count, in either order. 0-1 stops before the last letter of CAT, and
  // 1-13 starts on the A of AEN but ends on a T, so neither finds a word. 15-4 finds Q because
  // that word's first and last cell are both 15.
  const std::vector<Case> cases{
      {"from first to last letter", {0, 2}, {true, false, false, false, false, false}},
      {"from last to first", {8, 0}, {false, true, false, false, false, false}},
      {"up a diagonal", {11, 1}, {false, false, false, true, false, false}},
      {"two letters of a word only", {0, 1}, {false, false, false, false, false, false}},
      {"across a word's letters", {1, 13}, {false, false, false, false, false, false}},
      // A one-letter word lies between any line's end on it and the other end.
      {"from the one-letter word to anywhere", {15, 4}, {false, false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    WordSearchState state = board();
    ASSERT_TRUE(apply(state, c.line)) << c.what;
    EXPECT_EQ(foundFlags(state), c.found) << c.what;
    EXPECT_EQ(state.lines, (std::vector<Line>{{c.line.start, c.line.end, c.line.colour}})) << c.what;
  }
}

TEST(WordSearchStateMoves, ALineTakenBackUnmarksItsWordsEvenWithAnotherLineOnThem) {
  WordSearchState state = drawn(board(), {{0, 2}, {2, 0}});
  EXPECT_EQ(wordsJoinedBy(state, 2, 0), (std::vector<int>{0}));
  ASSERT_TRUE(apply(state, UndoLine{2, 0}));
  EXPECT_FALSE(state.allWordData[0].found) << "the older line on CAT does not find it again";
  EXPECT_EQ(state.lines, (std::vector<Line>{{0, 2, kOwnColour}}));
}

TEST(WordSearchStateMoves, AFoundWordFoundAgainStaysFound) {
  WordSearchState state = drawn(board(), {{0, 8}, {8, 0}});
  EXPECT_TRUE(state.allWordData[1].found);
  EXPECT_EQ(state.lines.size(), 2u);
}

TEST(WordSearchStateMoves, ABoardFullOfLinesTakesNoMoreUntilOneIsTakenBack) {
  WordSearchState state = board();
  // The list is filled directly, without moves. 5-10 joins the ends of no word, so the level is
  // still open and the limit alone causes the refusal; one undo makes room again.
  state.lines.assign(WordSearchState::kMostLines, Line{5, 10, kOwnColour});
  EXPECT_FALSE(legal(state, DrawLine{0, 2}));
  ASSERT_TRUE(apply(state, UndoLine{5, 10}));
  EXPECT_TRUE(apply(state, DrawLine{0, 2}));
}

// The outcome ----------------------------------------------------------------------------

TEST(WordSearchStateOutcome, TheLevelIsCompleteWhenEveryWordIsFoundAndThenTakesNoMove) {
  WordSearchState state = drawn(board(), {{0, 2}, {0, 8}, {3, 11}, {1, 11}, {12, 14}});
  EXPECT_FALSE(complete(state)) << "Q is still to find";
  ASSERT_TRUE(apply(state, DrawLine{15, 14}));
  EXPECT_TRUE(complete(state));
  EXPECT_FALSE(legal(state, DrawLine{5, 10}));
  // This names the newest line exactly as it was drawn, so nothing but the completed level can be
  // the reason for the refusal.
  EXPECT_FALSE(legal(state, UndoLine{15, 14})) << "a finished level is not undone";
}

TEST(WordSearchStateOutcome, ALevelWithoutWordsEndsAtItsFirstLine) {
  WordSearchState state = board();
  state.allWordData.clear();
  // With no words, "every word is found" would hold from the start. Completion therefore also
  // needs a drawn line, or the level would be over before play began.
  EXPECT_FALSE(complete(state));
  ASSERT_TRUE(apply(state, DrawLine{5, 10}));
  EXPECT_TRUE(complete(state));
}

// The clock ------------------------------------------------------------------------------

TEST(WordSearchStateClock, RunsUntilTheLevelIsCompleteAndStaysWithinWhatASaveHolds) {
  WordSearchState state = board();
  tick(state, 1.25);
  tick(state, 0.5);
  EXPECT_DOUBLE_EQ(state.seconds, 1.75);
  // NaN has to be caught as well: once added, it would leave the clock at NaN for good.
  for (const double odd : {-1.0, std::nan(""), 0.0}) tick(state, odd);
  EXPECT_DOUBLE_EQ(state.seconds, 1.75) << "no time runs backwards or from nothing";

  // One second below the limit plus five stops at the limit, not four seconds above it. The reader
  // refuses a clock beyond what it allows, so without this stop a very long game could be saved
  // but not read back.
  state.seconds = puzzle::StateReader::kMaxSeconds - 1;
  tick(state, 5);
  EXPECT_DOUBLE_EQ(state.seconds, puzzle::StateReader::kMaxSeconds);

  state = drawn(board(), {{0, 2}, {0, 8}, {3, 11}, {1, 11}, {12, 14}, {15, 14}});
  state.seconds = 30;
  tick(state, 2);
  EXPECT_DOUBLE_EQ(state.seconds, 30) << "the clock stops with the last word";
}

// The text form ----------------------------------------------------------------------------

WordSearchState played() {
  // These lines find CAT and ÉTÉ, so the text holds the found flags 1,0,0,0,1,0, and 0xFF8000
  // stands in it as 16744448. The damaged texts below rewrite these fields. The colour 0 is black,
  // a real colour and not the same as kOwnColour.
  WordSearchState state = board();
  EXPECT_TRUE(apply(state, DrawLine{2, 0, 0xFF8000}));
  EXPECT_TRUE(apply(state, DrawLine{5, 10, kOwnColour}));
  EXPECT_TRUE(apply(state, DrawLine{14, 12, 0}));
  state.seconds = 83.517;
  return state;
}

TEST(WordSearchStateText, ABoardInPlayReadsBackAsItWasWritten) {
  const std::vector<WordSearchState> boards{board(), played()};
  for (const WordSearchState& state : boards) {
    const std::string text = toText(state);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto back = wordsearch::wordSearchStateFromText(text);
    ASSERT_TRUE(back) << text;
    // Equality covers the clock too, so 83.517 must be written with enough digits to read back as
    // the same double.
    EXPECT_EQ(*back, state) << text;
  }
}

TEST(WordSearchStateText, LettersAndWordsThatLookLikeTheFormStillReadBack) {
  WordSearchState state;
  // In the text form a comma parts list entries, = follows a key, % begins an escape and a space
  // ends a field. As letters they must be escaped, or cells and words would split in the wrong
  // places. The two words are the two rows of this 2 × 2 grid.
  state.size = 2;
  state.letters = {",", "=", "%", " "};
  state.allWordData = {{",=", false, 0, 1}, {"% ", false, 2, 3}};
  ASSERT_TRUE(wellFormed(state));
  const auto back = wordsearch::wordSearchStateFromText(toText(state));
  ASSERT_TRUE(back) << toText(state);
  EXPECT_EQ(*back, state);
}

// The saved text with one field given another value.
std::string withField(const std::string& text, const std::string& key, const std::string& value) {
  // The leading space keeps a key from matching the tail of a longer one, and the field ends at
  // the next space or at the end of the text. The value goes in as it stands, so it must already
  // be escaped; "4 extra" adds a stray field that way.
  const std::size_t from = text.find(" " + key + "=");
  EXPECT_NE(from, std::string::npos) << key;
  const std::size_t end = text.find(' ', from + 1);
  return text.substr(0, from) + " " + key + "=" + value + (end == std::string::npos ? "" : text.substr(end));
}

std::string withoutField(const std::string& text, const std::string& key) {
  const std::size_t from = text.find(" " + key + "=");
  const std::size_t end = text.find(' ', from + 1);
  return text.substr(0, from) + (end == std::string::npos ? "" : text.substr(end));
}

TEST(WordSearchStateText, ADamagedOrForeignBoardIsRefused) {
  // This text has found words and lines, while fresh has neither. Cases that move words or letters
  // start from fresh, so they do not also upset the match between found flags and lines.
  const std::string good = toText(played());
  const std::string fresh = toText(board());
  ASSERT_TRUE(wordsearch::wordSearchStateFromText(good));
  ASSERT_TRUE(wordsearch::wordSearchStateFromText(fresh));
  struct Case {
    const char* what;
    std::string text;
  };
  std::string tooManyLines = "2,0,1";
  // One line is in the text already, so adding kMostLines more goes one over the limit.
  for (std::size_t i = 0; i < WordSearchState::kMostLines; ++i) tooManyLines += ",5,10,-1";
  // Built from legal moves and still refused, because a saved board must have something left to
  // play.
  const std::string allFound = toText(drawn(board(), {{0, 2}, {0, 8}, {3, 11}, {1, 11}, {12, 14}, {15, 14}}));
  // For the other version, "wordsearch " is eleven characters long, so searching from 11 finds the
  // space after the version number and keeps all the fields. SOX takes cells 3, 4 and 5, which
  // rise by one but cross from row 0 to row 1. CAT ending on cell 6 would go two columns across
  // and one row down, which is not a line a word can take. %C3%89 is É as escaped UTF-8 bytes.
  const std::vector<Case> cases{
      {"nothing", ""},
      {"another game's", "sliding 1 level=0 tiles=1,2,3,0 moves=0 seconds=0 done= undone="},
      {"another version", "wordsearch 2" + good.substr(good.find(' ', 11))},
      {"a field missing", withoutField(good, "found")},
      {"a field twice", good + " size=4"},
      {"a field the form does not have", withField(good, "size", "4 extra")},
      {"too long to be a board", good + " x=" + std::string(puzzle::StateReader::kMaxText, 'A')},
      {"no category", withField(good, "category", "-1")},
      {"a level below the first", withField(good, "level", "-3")},
      {"no grid", withField(good, "size", "0")},
      {"a grid larger than any level", withField(good, "size", "41")},
      {"fewer letters than cells", withField(good, "letters", "C,A,T,S,O,X,E,U,W,Y,Z,N,%C3%89,T,%C3%89")},
      {"more letters than cells", withField(good, "letters", "C,A,T,S,O,X,E,U,W,Y,Z,N,%C3%89,T,%C3%89,Q,Q")},
      {"a grid as large as its letters", withField(good, "size", "3")},
      {"two letters in a cell", withField(good, "letters", "C,A,T,S,O,XY,E,U,W,Y,Z,N,%C3%89,T,%C3%89,Q")},
      {"a word off the grid", withField(fresh, "starts", "0,0,3,1,12,16")},
      {"a word before the grid", withField(fresh, "ends", "2,8,11,11,14,-1")},
      {"a word that is not where its letters are",
       withField(fresh, "letters", "C,A,R,S,O,X,E,U,W,Y,Z,N,%C3%89,T,%C3%89,Q")},
      {"a word whose end is not in line with its start", withField(fresh, "ends", "6,8,11,11,14,15")},
      // S, E and Y stand down the diagonal from S, whose third cell is 9.
      {"a word whose end is off the line its letters take", toText(withWord(board(), {"SEY", false, 3, 5}))},
      {"a word longer than its two ends are apart", withField(fresh, "ends", "1,8,11,11,14,15")},
      // S, O and X follow each other as cell indexes, over the end of a row.
      {"a word that wraps to the next row", toText(withWord(board(), {"SOX", false, 3, 5}))},
      {"a word that is all of a row and one more", toText(withWord(board(), {"CATSO", false, 0, 4}))},
      {"an empty word", toText(withWord(board(), {"", false, 5, 5}))},
      {"fewer words than ends", withField(good, "words", "CAT,COW,SUN,AEN,%C3%89T%C3%89")},
      {"fewer ends than words", withField(good, "ends", "2,8,11,11,14")},
      {"found flags for fewer words", withField(good, "found", "1,0,0,0,1")},
      {"a found flag that is not a flag", withField(good, "found", "2,0,0,0,1,0")},
      {"a word found without a line", withField(good, "found", "1,1,0,0,1,0")},
      {"a word's line gone while it stays found", withField(good, "lines", "5,10,-1")},
      {"lines cut short", withField(good, "lines", "2,0,16744448,5,10")},
      {"a line of one cell", withField(good, "lines", "2,0,16744448,5,5,-1,14,12,0")},
      {"a line off the grid", withField(good, "lines", "2,0,16744448,5,16,-1,14,12,0")},
      {"a colour past white", withField(good, "lines", "2,0,16777216,5,10,-1,14,12,0")},
      {"more lines than a board keeps", withField(good, "lines", tooManyLines)},
      {"a clock below zero", withField(good, "seconds", "-1")},
      {"a clock that is not a number", withField(good, "seconds", "nan")},
      {"a clock beyond any play", withField(good, "seconds", "1e300")},
      {"a level already complete", allFound},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(wordsearch::wordSearchStateFromText(c.text)) << c.what << ": " << c.text.substr(0, 200);
  }
}

}  // namespace
