/*
 * Checks that boundedText() leaves a text of at most kLongestText bytes as it is, and cuts a
 * longer one to its start and an ellipsis, the whole within that limit. The cut must not fall
 * inside a UTF-8 character. Elements hold their text in this bounded form, whether it is given
 * when the label is made or set later.
 */
#include <gtest/gtest.h>

#include <string>

#include "BlankScreen.h"
#include "CaseNames.h"
#include "platform/Design.h"
#include "platform/TextBounds.h"
#include "platform/ValidUtf8.h"

namespace {

using platform::kLongestText;

struct BoundCase {
  const char* name;
  std::string text;
  std::string shown;
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class Bounding : public ::testing::TestWithParam<BoundCase> {};

TEST_P(Bounding, ATextPastTheLimitShowsItsStartCutAtACharactersEdge) {
  const BoundCase& c = GetParam();
  const std::string shown = platform::boundedText(c.text);
  EXPECT_EQ(shown, c.shown);
  EXPECT_LE(shown.size(), kLongestText);
  // Invalid input may stay invalid; the rule is that cutting a valid text does not make it
  // invalid.
  EXPECT_TRUE(platform::isValidUtf8(shown) || !platform::isValidUtf8(c.text));
}

// Three bytes in UTF-8, which is why a cut text keeps at most kLongestText - 3 bytes of its own.
// Where the character's 2 or 3 bytes do not divide that number, the whole-number division in the
// cases drops the character that would be split, and the result ends a little short of the limit.
const std::string kEllipsis = "…";

std::string repeated(const std::string& unit, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += unit;
  return text;
}

// "ü" takes two bytes, "名" three: where the cut falls inside one, it goes before it.
INSTANTIATE_TEST_SUITE_P(
    Texts, Bounding,
    ::testing::Values(
        BoundCase{"empty", "", ""}, BoundCase{"short", "01:07.250", "01:07.250"},
        BoundCase{"at_the_limit", repeated("a", kLongestText), repeated("a", kLongestText)},
        BoundCase{"one_past", repeated("a", kLongestText + 1), repeated("a", kLongestText - 3) + kEllipsis},
        BoundCase{"two_byte_characters", repeated("ü", kLongestText), repeated("ü", (kLongestText - 3) / 2) + kEllipsis},
        BoundCase{"three_byte_characters", repeated("名", kLongestText), repeated("名", (kLongestText - 3) / 3) + kEllipsis},
        BoundCase{"ten_million_bytes", repeated("7", 10'000'000), repeated("7", kLongestText - 3) + kEllipsis}),
    testing_support::ByName{});

class BoundedElements : public testing_support::BlankScreenTest {};

TEST_F(BoundedElements, AnElementHoldsOnlyTheBoundedTextWhicheverWayItCame) {
  const std::string huge(1'000'000, 'z');
  const platform::Element set = platform::design::label(root(), "set", platform::RectTransform::at({0, 0}, {0, 0}, {100, 40}),
                                                        "short", 30, {0, 0, 0, 1});
  set.setText(huge);
  EXPECT_EQ(set.text(), platform::boundedText(huge));
  const platform::Element made = platform::design::label(root(), "made", platform::RectTransform::at({0, 0}, {0, 60}, {100, 40}),
                                                         huge, 30, {0, 0, 0, 1});
  EXPECT_EQ(made.text(), platform::boundedText(huge));
}

}  // namespace
