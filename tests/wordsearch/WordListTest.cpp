/*
 * Checks how a word-list text is split into entries, how a level's words are drawn from such
 * entries, and how UTF-8 text is cut into letters and upper-cased. Much of it is table-driven: a
 * row of a case struct goes through a TEST_P body and supplies the name of its test. The drawing
 * tests give selectWords a ScriptedDraw, whose fixed answers pick the pool indices and whose
 * record of asked ranges shows the pool shrinking. Where a rule must hold for many draws, a seeded
 * random engine takes its place. Word length is measured in letters, not bytes, so the drawing
 * tests lean on the letter counting tested further down.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CaseNames.h"
#include "ScriptedDraw.h"
#include "wordsearch/Utf8.h"
#include "wordsearch/WordList.h"

namespace {

using wordsearch::selectWords;
using wordsearch::wordListEntries;
using Words = std::vector<std::string>;
using Range = std::pair<int, int>;

using wordsearch_testing::ScriptedDraw;

// ---------------------------------------------------------------------------
// Splitting a word-list text.

struct EntriesCase {
  const char* name;
  std::string text;
  Words entries;
};
// GoogleTest finds PrintTo through argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const EntriesCase& c, std::ostream* os) { *os << c.name; }

class WordListEntries : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(WordListEntries, SplitAtSpacesOnlyAndKeepEntriesAsWritten) {
  EXPECT_EQ(wordListEntries(GetParam().text), GetParam().entries);
}

// The rows pin down an order: one final LF or CR LF is cut first, then the text is split at
// spaces. "CAT DOG \n" loses its line end, and the space left at the end yields no entry. "CAT
// DOG\n\n" loses just one line end, so the other stays in "DOG\n". A final CR without LF is no
// line end and stays too.
INSTANTIATE_TEST_SUITE_P(
    Texts, WordListEntries,
    ::testing::Values(EntriesCase{"spaces", "CAT DOG HORSE", {"CAT", "DOG", "HORSE"}},
                      EntriesCase{"line_break_stays_in_the_word", "CAT\nDOG HEN", {"CAT\nDOG", "HEN"}},
                      EntriesCase{"final_line_end_is_no_part_of_a_word", "CAT DOG\n", {"CAT", "DOG"}},
                      EntriesCase{"final_cr_lf_is_no_part_of_a_word", "CAT DOG\r\n", {"CAT", "DOG"}},
                      EntriesCase{"only_the_last_line_end_goes", "CAT DOG\n\n", {"CAT", "DOG\n"}},
                      EntriesCase{"a_lone_final_carriage_return_stays", "CAT DOG\r", {"CAT", "DOG\r"}},
                      EntriesCase{"a_final_line_end_after_a_space", "CAT DOG \n", {"CAT", "DOG"}},
                      EntriesCase{"only_a_line_end", "\r\n", {}},
                      EntriesCase{"tab_stays_in_the_word", "CAT\tDOG", {"CAT\tDOG"}},
                      EntriesCase{"carriage_return_stays", "CAT\r\nDOG", {"CAT\r\nDOG"}},
                      EntriesCase{"double_space_gives_no_empty_entry", "CAT  DOG", {"CAT", "DOG"}},
                      EntriesCase{"spaces_at_the_ends_give_no_empty_entry", " CAT DOG ", {"CAT", "DOG"}},
                      EntriesCase{"empty_text", "", {}},
                      EntriesCase{"only_spaces", "   ", {}},
                      EntriesCase{"case_and_accents_kept", "cat Éclair DoG", {"cat", "Éclair", "DoG"}},
                      EntriesCase{"same_word_twice_kept_twice", "CAT CAT", {"CAT", "CAT"}}),
    testing_support::ByName{});

// ---------------------------------------------------------------------------
// Drawing the level's words.

TEST(WordSelection, TakesEntriesInDrawOrderAndRemovesEachFromThePool) {
  // ONE TWO SIX TEN: index 2 is SIX, then in ONE TWO TEN index 0 is ONE,
  // then in TWO TEN index 1 is TEN.
  ScriptedDraw script({2, 0, 1});
  // Three words are wanted for size 6 with equal length not allowed. All four entries have three
  // letters, so none is rejected and the script alone decides the result.
  const auto selection = selectWords({"ONE", "TWO", "SIX", "TEN"}, 3, 6, false, "Numbers", script.draw());

  EXPECT_EQ(selection.words, (Words{"SIX", "ONE", "TEN"}));
  EXPECT_FALSE(selection.error);
  // The upper end of a range is exclusive and equals the entries left: 4, then 3, then 2. A pool
  // that kept drawn entries would ask for {0, 4} three times.
  EXPECT_EQ(script.asked, (std::vector<Range>{{0, 4}, {0, 3}, {0, 2}}));
}

TEST(WordSelection, RejectedEntriesLeaveThePoolWithoutCounting) {
  // Size 5, off: HORSE and SHEEP (5 letters) are drawn and dropped, the
  // three short words fill the level.
  ScriptedDraw script({0, 0, 0, 1, 0});
  // Index 0 takes HORSE, then SHEEP, then CAT. In the remaining EMU OWL index 1 is OWL, and the
  // last draw takes EMU. Five draws give three words.
  const auto selection =
      selectWords({"HORSE", "SHEEP", "CAT", "EMU", "OWL"}, 3, 5, false, "Animals", script.draw());

  EXPECT_EQ(selection.words, (Words{"CAT", "OWL", "EMU"}));
  EXPECT_FALSE(selection.error);
  // The range shrinks after a rejected draw just as after an accepted one. If rejected entries
  // stayed in the pool, a draw could keep hitting them and the selection might not end.
  EXPECT_EQ(script.asked, (std::vector<Range>{{0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}));
}

TEST(WordSelection, TheSameWordTwiceInTheTextIsDrawnTwice) {
  ScriptedDraw script({0, 0});
  // Removal goes by position, not by value: taking the first CAT leaves the second one in the pool
  // for the next draw.
  const auto selection = selectWords({"CAT", "CAT"}, 2, 6, false, "Animals", script.draw());
  EXPECT_EQ(selection.words, (Words{"CAT", "CAT"}));
}

struct LengthCase {
  const char* name;
  std::string word;
  int size;
  // When true, a word may have as many letters as size; when false, at most size - 1.
  bool includeWordsWithSameLength;
  bool accepted;
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class WordSelectionLength : public ::testing::TestWithParam<LengthCase> {};

// The pool holds a single entry and one word is wanted, so a rejected word empties the pool and
// shows up as an error. That is how the test tells acceptance from rejection, and why one scripted
// answer is enough for both.
TEST_P(WordSelectionLength, AcceptsByLetterCount) {
  const LengthCase& c = GetParam();
  ScriptedDraw script({0});
  const auto selection = selectWords({c.word}, 1, c.size, c.includeWordsWithSameLength, "Words", script.draw());
  if (c.accepted) {
    EXPECT_EQ(selection.words, Words{c.word});
    EXPECT_FALSE(selection.error);
  } else {
    EXPECT_TRUE(selection.words.empty());
    EXPECT_TRUE(selection.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, WordSelectionLength,
    ::testing::Values(LengthCase{"shorter_off", "HORSE", 6, false, true},
                      LengthCase{"same_length_off", "HORSE", 5, false, false},
                      LengthCase{"longer_off", "HORSES", 5, false, false},
                      LengthCase{"shorter_on", "HORSE", 6, true, true},
                      LengthCase{"same_length_on", "HORSE", 5, true, true},
                      LengthCase{"longer_on", "HORSES", 5, true, false},
                      // 6 letters in 7 bytes, 3 letters in 6 bytes: counted as letters.
                      LengthCase{"accented_letters_count_once_off", "ÉCLAIR", 7, false, true},
                      LengthCase{"accented_same_length_on", "ÉCLAIR", 6, true, true},
                      LengthCase{"two_byte_letters_count_once", "ÄÖÜ", 4, false, true}),
    testing_support::ByName{});

// Repeats the length rule with 200 seeded engines, so a failure names the seed that brings it
// back.
TEST(WordSelection, NeverDrawsAWordAsLongAsTheGridSideWhenOff) {
  // Four words each of 3, 4, 5 and 6 letters. With equal length off, twelve of them still fit size
  // 6, so the eight wanted can be found whatever the draw order.
  const Words pool = {"CAT",  "DOG",  "EMU",   "OWL",   "GOAT",  "BEAR",   "DEER",   "LION",
                      "MOUSE", "HORSE", "TIGER", "ZEBRA", "MONKEY", "RABBIT", "DONKEY", "TURTLE"};
  constexpr int kSize = 6;
  // Collects over all seeds whether a six-letter word came up with the setting on. The upper-limit
  // check alone would also pass if such words were still being rejected.
  bool sameLengthDrawnWhenOn = false;
  for (unsigned seed = 0; seed < 200; ++seed) {
    std::mt19937 engine(seed);
    const wordsearch::IntDraw draw = [&engine](int min, int max) {
      // uniform_int_distribution includes both ends while a draw excludes its max, hence the minus
      // one. Without it the index could be one past the end of the pool.
      return std::uniform_int_distribution<int>(min, max - 1)(engine);
    };
    const auto off = selectWords(pool, 8, kSize, false, "Animals", draw);
    ASSERT_FALSE(off.error) << "seed " << seed;
    for (const std::string& word : off.words) EXPECT_LT(wordsearch::letterCount(word), kSize) << word;

    const auto on = selectWords(pool, 8, kSize, true, "Animals", draw);
    ASSERT_FALSE(on.error) << "seed " << seed;
    for (const std::string& word : on.words) {
      EXPECT_LE(wordsearch::letterCount(word), kSize) << word;
      sameLengthDrawnWhenOn |= wordsearch::letterCount(word) == kSize;
    }
  }
  EXPECT_TRUE(sameLengthDrawnWhenOn);
}

TEST(WordSelection, NotEnoughWordsNamesCategoryCountAndLongestLength) {
  struct Case {
    bool includeWordsWithSameLength;
    const char* message;
  };
  // At size 7 the longest allowed word has 6 letters with the setting off and 7 with it on, and
  // the message has to name that limit rather than the size.
  const Case cases[] = {
      {false,
       "Not enough words in text file of category 'Wild Animals'. Please make sure to add at least 4 words with a "
       "maximum of 6 characters."},
      {true,
       "Not enough words in text file of category 'Wild Animals'. Please make sure to add at least 4 words with a "
       "maximum of 7 characters."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.includeWordsWithSameLength);
    ScriptedDraw script({0, 0, 0});
    // All three words are short enough under both settings, so the failure comes purely from the
    // count: three entries for four wanted words.
    const auto selection =
        selectWords({"CAT", "DOG", "EMU"}, 4, 7, c.includeWordsWithSameLength, "Wild Animals", script.draw());
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(selection.error);
    EXPECT_EQ(*selection.error, c.message);
    EXPECT_TRUE(selection.words.empty());
    // The pool ran out: no draw from an empty one.
    EXPECT_EQ(script.asked.size(), 3u);
  }
}

TEST(WordSelection, DropsTheWordsAcceptedSoFarWhenThePoolRunsOut) {
  ScriptedDraw script({0, 0, 0});
  // CAT and DOG are accepted, then HORSES is rejected, as six letters are too many at size 6 with
  // the setting off. The pool is empty with two of three words, and the caller gets an error and
  // no partial list.
  const auto selection = selectWords({"CAT", "DOG", "HORSES"}, 3, 6, false, "Animals", script.draw());
  EXPECT_TRUE(selection.words.empty());
  EXPECT_TRUE(selection.error);
}

TEST(WordSelection, AnEmptyPoolIsNotEnoughForOneWord) {
  ScriptedDraw script({});
  const auto selection = selectWords({}, 1, 6, false, "Animals", script.draw());
  ASSERT_TRUE(selection.error);
  EXPECT_EQ(*selection.error,
            "Not enough words in text file of category 'Animals'. Please make sure to add at least 1 words with a "
            "maximum of 5 characters.");
}

// The wanted count is met before any draw, so an empty pool is no error here, unlike in the test
// above where one word is wanted.
TEST(WordSelection, NoWordsWantedGivesNoneWithoutDrawing) {
  for (const Words& pool : {Words{"CAT", "DOG"}, Words{}}) {
    ScriptedDraw script({});
    const auto selection = selectWords(pool, 0, 6, false, "Animals", script.draw());
    EXPECT_TRUE(selection.words.empty());
    EXPECT_FALSE(selection.error);
    EXPECT_TRUE(script.asked.empty());
  }
}

// ---------------------------------------------------------------------------
// Letters of UTF-8 text.

struct LettersCase {
  const char* name;
  std::string text;
  Words letters;
};
void PrintTo(const LettersCase& c, std::ostream* os) { *os << c.name; }

class Utf8Letters : public ::testing::TestWithParam<LettersCase> {};

// Both functions run on the same text, so the count must agree with the list, for malformed input
// as well.
TEST_P(Utf8Letters, AreCodePointsAndStrayBytesStandForThemselves) {
  const LettersCase& c = GetParam();
  EXPECT_EQ(wordsearch::lettersOf(c.text), c.letters);
  EXPECT_EQ(wordsearch::letterCount(c.text), static_cast<int>(c.letters.size()));
}

// Literals such as "\xFF" "B" are split because a hex escape swallows all hex digits that follow,
// and B or A would become part of the number. In the malformed rows the sequence is not dropped or
// replaced: each of its bytes becomes a letter, so the cut sequence after A gives two more
// letters, three in all.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Letters,
    ::testing::Values(LettersCase{"ascii", "CAT", {"C", "A", "T"}},
                      LettersCase{"empty", "", {}},
                      LettersCase{"two_byte_letters", "ÉTÉ", {"É", "T", "É"}},
                      LettersCase{"three_byte_letters", "日本A", {"日", "本", "A"}},
                      LettersCase{"four_byte_letter", "A😀B", {"A", "😀", "B"}},
                      LettersCase{"stray_byte", "A\xFF" "B", {"A", "\xFF", "B"}},
                      LettersCase{"stray_continuation_byte", "\x80" "A", {"\x80", "A"}},
                      LettersCase{"lead_byte_without_continuation", "\xC3" "A", {"\xC3", "A"}},
                      LettersCase{"sequence_cut_at_the_end", "A\xE6\x97", {"A", "\xE6", "\x97"}},
                      LettersCase{"overlong_sequence", "\xE0\x80\x80", {"\xE0", "\x80", "\x80"}},
                      LettersCase{"surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
                      LettersCase{"overlong_four_bytes", "\xF0\x80\x80\x80", {"\xF0", "\x80", "\x80", "\x80"}},
                      LettersCase{"past_the_last_code_point", "\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}},
                      LettersCase{"last_code_point", "\xF4\x8F\xBF\xBF", {"\xF4\x8F\xBF\xBF"}}),
    testing_support::ByName{});

struct UpperCase {
  const char* name;
  std::string letter;
  std::string upper;
};
void PrintTo(const UpperCase& c, std::ostream* os) { *os << c.name; }

class Utf8UpperCase : public ::testing::TestWithParam<UpperCase> {};

TEST_P(Utf8UpperCase, OfOneLetter) { EXPECT_EQ(wordsearch::upperCased(GetParam().letter), GetParam().upper); }

// Several rows rule out a plain "subtract 32" on the code point. The division sign would turn into
// the multiplication sign, and ÿ has its capital outside the Latin-1 range. The dotless ı goes
// from two bytes to one, so the result may be shorter than the input. Cyrillic and Greek letters
// are expected back unchanged, although Unicode has capitals for them.
INSTANTIATE_TEST_SUITE_P(
    Letters, Utf8UpperCase,
    ::testing::Values(UpperCase{"ascii_a", "a", "A"}, UpperCase{"ascii_z", "z", "Z"},
                      UpperCase{"upper_stays", "Q", "Q"}, UpperCase{"digit_stays", "7", "7"},
                      UpperCase{"e_acute", "é", "É"}, UpperCase{"n_tilde", "ñ", "Ñ"},
                      UpperCase{"thorn", "þ", "Þ"}, UpperCase{"sharp_s_stays", "ß", "ß"},
                      UpperCase{"division_sign_stays", "÷", "÷"}, UpperCase{"y_diaeresis", "ÿ", "Ÿ"},
                      UpperCase{"a_macron", "ā", "Ā"}, UpperCase{"l_stroke", "ł", "Ł"},
                      UpperCase{"capital_l_stroke_stays", "Ł", "Ł"}, UpperCase{"z_caron", "ž", "Ž"},
                      UpperCase{"o_double_acute", "ő", "Ő"}, UpperCase{"dotless_i", "ı", "I"},
                      UpperCase{"cyrillic_stays", "ж", "ж"}, UpperCase{"greek_stays", "λ", "λ"},
                      UpperCase{"cjk_stays", "日", "日"},
                      // A byte that is no letter of UTF-8 stays the byte it was.
                      UpperCase{"stray_byte_stays", "\xE9", "\xE9"}),
    testing_support::ByName{});

}  // namespace
