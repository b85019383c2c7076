// The line a saved board is kept in, and the history of moves beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/StateText.h"
#include "puzzle/UndoHistory.h"

namespace {

using puzzle::StateReader;
using puzzle::StateWriter;

TEST(StateText, EveryKindOfFieldReadsBackAsWritten) {
  // Spaces separate fields, commas separate list items, an equals sign ends a key and a percent
  // sign starts an escape, so each of these inside a word must be escaped on writing and restored
  // on reading.
  const std::vector<std::string> words{"ÑANDÚ", "a b", "x=y,z", "100%", "plain"};
  const std::string text = StateWriter("game", 3)
                               .integer("level", -4)
                               .integers("tiles", {3, 0, 12})
                               .integers("none", {})
                               .seconds("clock", 12.345678901)
                               .word("name", "Mots croisés = fun")
                               .words("words", words)
                               .text();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const std::optional<StateReader> reader = StateReader::read(text, "game", 3);
  ASSERT_TRUE(reader) << text;
  EXPECT_EQ(reader->integer("level", -10, 10), -4);
  // The bounds are inclusive: 12 passes at the upper bound, and three values pass with a count of
  // 3.
  EXPECT_EQ(reader->integers("tiles", 0, 12, 3), (std::vector<int>{3, 0, 12}));
  EXPECT_EQ(reader->integers("none", 0, 1, 0), std::vector<int>{});
  // Compared exactly, so the writer must put down enough digits for the very same double to come
  // back.
  EXPECT_EQ(reader->seconds("clock"), 12.345678901);
  EXPECT_EQ(reader->word("name", 100), "Mots croisés = fun");
  EXPECT_EQ(reader->words("words", 5, 20), words);
}

TEST(StateText, RefusesWhatItDidNotWrite) {
  // Most cases below spoil this one line in a single place. The far too long one is otherwise well
  // formed, so only its length can have it refused.
  const std::string good = StateWriter("game", 1).integer("n", 5).text();
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"another game", "other 1 n=5"},
      {"another version", "game 2 n=5"},
      {"no version", "game"},
      {"a field without a value's sign", "game 1 n5"},
      {"a field without a key", "game 1 =5"},
      {"a key twice", "game 1 n=5 n=6"},
      {"two spaces", "game 1  n=5"},
      {"far too long", good + " pad=" + std::string(StateReader::kMaxText, 'x')},
  };
  for (const auto& c : cases) EXPECT_FALSE(StateReader::read(c.text, "game", 1)) << c.why;
  EXPECT_TRUE(StateReader::read(good, "game", 1));
}

TEST(StateText, ValuesOutsideTheirRangeOrFormAreNotHandedOver) {
  // Each field here is a proper key and value, so the line as a whole is accepted. The faults lie
  // in the values and show only when a value is asked for as a certain kind and range.
  const std::optional<StateReader> reader = StateReader::read(
      "game 1 big=11 word=12a neg=-1 huge=99999999999 list=1,2,,3 long=1,2,3 bad=1,x clock=-1 nan=nan "
      "inf=inf forever=1e8 hexfloat=0x1p3 tab=%095 hex=%4 lower=%c3%a9 wide=abcdef",
      "game", 1);
  ASSERT_TRUE(reader);
  EXPECT_FALSE(reader->integer("big", 0, 10));
  EXPECT_FALSE(reader->integer("word", 0, 100));
  EXPECT_FALSE(reader->integer("neg", 0, 10));
  // Past what an int can hold: it must be refused, not wrapped round into the range.
  EXPECT_FALSE(reader->integer("huge", 0, 2147483647));
  EXPECT_FALSE(reader->integer("missing", 0, 10));
  EXPECT_FALSE(reader->integers("list", 0, 10, 10));
  EXPECT_FALSE(reader->integers("long", 0, 10, 2));
  EXPECT_FALSE(reader->integers("bad", 0, 10, 10));
  EXPECT_FALSE(reader->seconds("clock"));
  EXPECT_FALSE(reader->seconds("nan"));
  EXPECT_FALSE(reader->seconds("inf"));
  EXPECT_FALSE(reader->seconds("forever"));
  EXPECT_FALSE(reader->seconds("hexfloat"));
  // Unescaped, this is a tab and then a 5, which a number parser that skips leading white space
  // would take for 5.
  EXPECT_FALSE(reader->seconds("tab"));
  EXPECT_FALSE(reader->word("hex", 10));
  EXPECT_FALSE(reader->word("lower", 10)) << "only the writer's own capitals";
  EXPECT_FALSE(reader->word("wide", 5));
  EXPECT_EQ(reader->word("wide", 6), "abcdef");
}

TEST(UndoHistory, TakesBackAndMakesAgainInOrder) {
  puzzle::UndoHistory<int> history;
  EXPECT_FALSE(history.undo());
  EXPECT_FALSE(history.redo());
  for (const int move : {1, 2, 3}) history.record(move);
  EXPECT_EQ(history.undo(), 3);
  EXPECT_EQ(history.undo(), 2);
  // Redo gives back the move undone last, so 2 returns before 3.
  EXPECT_EQ(history.redo(), 2);
  EXPECT_TRUE(history.canRedo());
  history.record(4);
  EXPECT_FALSE(history.canRedo()) << "a new move ends what could be made again";
  EXPECT_EQ(history.done(), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(history.undo(), 4);
  EXPECT_EQ(history.undo(), 2);
  EXPECT_EQ(history.undo(), 1);
  EXPECT_FALSE(history.canUndo());
  // The undone moves stand in the order they were taken back, with the next one to redo at the
  // end.
  EXPECT_EQ(history.undone(), (std::vector<int>{4, 2, 1}));
}

TEST(UndoHistory, KeepsOnlyTheNewestMovesPastItsLimit) {
  using History = puzzle::UndoHistory<int>;
  History history;
  // Five moves too many: 0 to 4 are dropped from the old end, which leaves 5 at the front.
  const int made = static_cast<int>(History::kLimit) + 5;
  for (int move = 0; move < made; ++move) history.record(move);
  ASSERT_EQ(history.done().size(), History::kLimit);
  EXPECT_EQ(history.done().front(), 5);
  EXPECT_EQ(history.done().back(), made - 1);
  // Lists handed to the constructor are cut to the limit too, each on its own, so a restored
  // history cannot start out longer than a recorded one.
  const History restored(std::vector<int>(History::kLimit + 1, 7), std::vector<int>(History::kLimit + 2, 8));
  EXPECT_EQ(restored.done().size(), History::kLimit);
  EXPECT_EQ(restored.undone().size(), History::kLimit);
}

}  // namespace
