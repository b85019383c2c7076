/*
 * Checks how a text is made to fit its box, with BlockMeasure standing in for a real font so that
 * sizes can be worked out by hand. fitText() settles one text's size and wrapping, fittedAt()
 * brings a fitted text down to its group's size, and fitAll() fits a batch without fitting equal
 * texts twice. The last tests run the same measure through ElementTree::layout(), for groups, ink
 * and measuring again. The measure's call counter shows where work was saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <string>

#include "CaseNames.h"
#include "platform/Design.h"
#include "platform/ElementTree.h"
#include "platform/TextFit.h"

namespace {

using platform::Element;
using platform::FittedText;
using platform::RectTransform;
using platform::Text;
using platform::TextExtent;
using platform::Vec2;
namespace design = platform::design;

// Every character is half the font size wide and a line is the font size
// tall; a wrapping text breaks at its spaces only, filling each line. The
// ink is the laid-out text, centred in the box.
class BlockMeasure : public platform::TextMeasure {
 public:
  // Mutable because measure() is const; the tests compare counts to see which texts were fitted
  // afresh.
  mutable int calls = 0;

  TextExtent measure(const Text& text, float fontSize, Vec2 box, float) const override {
    ++calls;
    const float charWidth = fontSize / 2;
    int lines = 1;
    float widest = 0;
    if (!text.wrap) {
      widest = static_cast<float>(text.content.size()) * charWidth;
    } else {
      float line = 0;
      std::size_t start = 0;
      // With <= an empty text, or one that ends in a space, still has its last, empty word read.
      // For the last word find() gives npos, which min() turns into the text's end, and start then
      // moves past it and ends the loop.
      while (start <= text.content.size()) {
        const std::size_t end = std::min(text.content.find(' ', start), text.content.size());
        const float word = static_cast<float>(end - start) * charWidth;
        // The space counts only between two words of a line. "ABCDE FGHIJ" at 40 in a box 110 wide
        // takes 100, then 100 + 20 + 100 = 220, so the second word opens line two.
        const float joined = line > 0 ? line + charWidth + word : word;
        // The first word of a line stays there however wide it is, so a word is never split; one
        // wider than the box makes widest exceed it, and the text does not fit.
        if (line > 0 && joined > box.x) {
          ++lines;
          line = word;
        } else {
          line = joined;
        }
        widest = std::max(widest, line);
        start = end + 1;
      }
    }
    const float height = static_cast<float>(lines) * fontSize;
    // A text that exactly fills the box fits. The ink is relative to the box's corner, and an
    // overflowing text starts at a negative offset.
    return {widest <= box.x && height <= box.y, {(box.x - widest) / 2, (box.y - height) / 2, widest, height}};
  }
};

Text label(std::string content, float size, float smallest, bool wrap = false) {
  Text text;
  text.content = std::move(content);
  text.fontSize = size;
  text.minFontSize = smallest;
  text.wrap = wrap;
  return text;
}

// The fitting rule ----------------------------------------------------------------

struct FitCase {
  const char* name;
  Text text;
  Vec2 box;
  float size;
  bool wrap;
  bool fits;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class Fitting : public ::testing::TestWithParam<FitCase> {};

// Each step multiplies the size by 0.92, stopping at the smallest: from 48 with a smallest of 30,
// the sixth step would give 29.1, so 30 is used. Broken lines are kept only if they fit: at 36 two
// lines are 72 high, too much for 60, so that text stays on one line and does not fit. A text that
// wraps already shrinks as lines: 80, 73.6, then 67.7 high in a box of 70.
TEST_P(Fitting, ATextShrinksStepByStepThenBreaksBetweenWords) {
  const FitCase& c = GetParam();
  const FittedText fitted = platform::fitText(c.text, c.box, 1, BlockMeasure{});
  EXPECT_NEAR(fitted.fontSize, c.size, 1e-3);
  EXPECT_EQ(fitted.wrap, c.wrap);
  EXPECT_EQ(fitted.extent.fits, c.fits);
}

// "ABCDEFGHIJ" is 5 × size wide.
INSTANTIATE_TEST_SUITE_P(
    TextFit, Fitting,
    ::testing::Values(FitCase{"fits_at_its_own_size", label("ABCDEFGHIJ", 40, 20), {200, 50}, 40, false, true},
                      // 200 wide takes 40; from 48: 44.16, 40.63, 37.38.
                      FitCase{"shrinks_in_steps_until_it_fits", label("ABCDEFGHIJ", 48, 20), {200, 60}, 48 * 0.92f * 0.92f * 0.92f,
                              false, true},
                      FitCase{"stops_at_its_smallest_size", label("ABCDEFGHIJ", 48, 30), {100, 60}, 30, false, false},
                      FitCase{"without_a_smallest_size_it_keeps_its_own", label("ABCDEFGHIJ", 48, 0), {100, 60}, 48,
                              false, false},
                      // Two words of 5 at 40 are 100 each: one line needs 220, two lines fit 110 × 80.
                      FitCase{"a_label_that_cannot_fit_one_line_breaks_between_words",
                              label("ABCDE FGHIJ", 40, 36), {110, 90}, 40, true, true},
                      // One line would fit at 20, below the readable 24.
                      FitCase{"breaks_between_words_before_shrinking_below_readable",
                              label("ABCDE FGHIJ", 40, 10), {110, 90}, 40, true, true},
                      FitCase{"one_word_never_breaks", label("ABCDEFGHIJ", 40, 36), {110, 90}, 36, false, false},
                      FitCase{"broken_lines_that_still_do_not_fit_stay_on_one_line",
                              label("ABCDE FGHIJ", 40, 36), {110, 60}, 36, false, false},
                      FitCase{"a_wrapping_text_shrinks_as_lines", label("ABCDE FGHIJ", 40, 20, true), {110, 70},
                              40 * 0.92f * 0.92f, true, true}),
    testing_support::ByName{});

TEST(TextFit, AGroupsSizeShrinksATextThatFitsBiggerButNeverGrowsOne) {
  const BlockMeasure measure;
  const Text text = label("ABCDE", 40, 20);
  const FittedText own = platform::fitText(text, {300, 60}, 1, measure);
  // The text fits at its own 40, so the group's 30 brings it down, to 5 × 15 = 75 wide; asking for
  // 50 leaves it at 40.
  const FittedText smaller = platform::fittedAt(text, own, 30, {300, 60}, 1, measure);
  EXPECT_EQ(smaller.fontSize, 30);
  EXPECT_NEAR(smaller.extent.ink.width, 75, 1e-3) << "the ink is measured at the group's size";
  EXPECT_EQ(platform::fittedAt(text, own, 50, {300, 60}, 1, measure).fontSize, 40);
}

// A batch of texts -------------------------------------------------------------------

struct BatchCase {
  const char* name;
  std::function<void(platform::FitRequest&)> change;  // made to the second of two alike texts
  // True when the change has no bearing on the fit, so that the second text costs no measures of
  // its own.
  bool fittedOnce;
};
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class FittingABatch : public ::testing::TestWithParam<BatchCase> {};

// A text that shrinks, so that each fit takes several measures.
platform::FitRequest shrinkingDigit() { return {label("7 8", 60, 20), {40, 40}, 2}; }

TEST_P(FittingABatch, TextsAlikeInAllAFitDependsOnAreFittedOnceAndEachGetsItsOwnFit) {
  const BatchCase& c = GetParam();
  platform::FitRequest other = shrinkingDigit();
  c.change(other);
  // The changed text stands between the two alike ones, so the third has to be matched with the
  // first and not just with its neighbour.
  const std::vector<platform::FitRequest> requests{shrinkingDigit(), other, shrinkingDigit()};
  // The measures the first text takes, and those the other takes alone.
  const BlockMeasure first, second;
  platform::fitText(requests[0].text, requests[0].box, requests[0].pixelsPerUnit, first);
  platform::fitText(other.text, other.box, other.pixelsPerUnit, second);
  const BlockMeasure batch;
  const std::vector<FittedText> fitted = batch.fitAll(requests);
  // The third text adds nothing in either case, as it gets the first one's fit.
  EXPECT_EQ(batch.calls, first.calls + (c.fittedOnce ? 0 : second.calls));
  ASSERT_EQ(fitted.size(), requests.size());
  const BlockMeasure alone;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const FittedText expected = platform::fitText(requests[i].text, requests[i].box, requests[i].pixelsPerUnit, alone);
    EXPECT_EQ(fitted[i].fontSize, expected.fontSize) << i;
    EXPECT_EQ(fitted[i].wrap, expected.wrap) << i;
    EXPECT_EQ(fitted[i].extent.fits, expected.extent.fits) << i;
    EXPECT_EQ(fitted[i].extent.ink.width, expected.extent.ink.width) << i;
  }
}

// BlockMeasure ignores weight, alignment and pixels per unit, so those fits come out alike, yet
// they must be made apart, since another measure may depend on them. Colour and size group are no
// part of fitting a single text; a group's size is handed to fittedAt() separately.
INSTANTIATE_TEST_SUITE_P(
    Changes, FittingABatch,
    ::testing::Values(BatchCase{"nothing", [](platform::FitRequest&) {}, true},
                      BatchCase{"its_colour", [](platform::FitRequest& r) { r.text.color = {1, 0, 0, 1}; }, true},
                      BatchCase{"its_size_group", [](platform::FitRequest& r) { r.text.sizeGroup = "digits"; }, true},
                      BatchCase{"its_words", [](platform::FitRequest& r) { r.text.content = "7 9"; }, false},
                      BatchCase{"its_size", [](platform::FitRequest& r) { r.text.fontSize = 61; }, false},
                      BatchCase{"its_smallest_size", [](platform::FitRequest& r) { r.text.minFontSize = 30; }, false},
                      BatchCase{"its_weight", [](platform::FitRequest& r) { r.text.bold = true; }, false},
                      BatchCase{"its_wrapping", [](platform::FitRequest& r) { r.text.wrap = true; }, false},
                      BatchCase{"its_alignment",
                                [](platform::FitRequest& r) { r.text.horizontal = platform::HorizontalAlign::Left; }, false},
                      BatchCase{"its_box_width", [](platform::FitRequest& r) { r.box.x = 41; }, false},
                      BatchCase{"its_box_height", [](platform::FitRequest& r) { r.box.y = 39; }, false},
                      BatchCase{"its_pixels_per_unit", [](platform::FitRequest& r) { r.pixelsPerUnit = 3; }, false}),
    testing_support::ByName{});

// In the tree -----------------------------------------------------------------------

class FittingInTheTree : public ::testing::Test {
 protected:
  FittingInTheTree() { tree.setTextMeasure(&measure); }
  Element labelAt(const std::string& name, float y, const std::string& content, float width = 300) {
    Element e = design::label(tree.screenRoot(), name, RectTransform::at(design::kCenter, {0, y}, {width, 60}), content,
                              40, {0, 0, 0, 1});
    e.part<Text>()->minFontSize = 10;
    return e;
  }

  // Declared before the tree, which is given its address, so that it is destroyed after the tree.
  BlockMeasure measure;
  platform::ElementTree tree;
};

TEST_F(FittingInTheTree, TextsOfOneGroupShowAtTheSizeTheLongestNeeds) {
  Element shortOne = labelAt("short", 0, "ABCDE");
  Element longOne = labelAt("long", 100, "ABCDEFGHIJKLMNOP");  // 8 × size wide: fits 300 at 37.5 or less
  Element alone = labelAt("alone", 200, "ABC");
  shortOne.part<Text>()->sizeGroup = longOne.part<Text>()->sizeGroup = "row";
  tree.layout();
  // At 40 the long text is 320 wide; one step brings it to 36.8 and 294.4, and the short one,
  // which would fit at 40, follows.
  EXPECT_LT(longOne.shownFontSize(), 37.5f);
  EXPECT_EQ(shortOne.shownFontSize(), longOne.shownFontSize());
  EXPECT_EQ(alone.shownFontSize(), 40);

  longOne.setActive(false);
  tree.layout();
  EXPECT_EQ(shortOne.shownFontSize(), 40) << "a hidden member does not count";
}

TEST_F(FittingInTheTree, TheInkLiesInTheBoxOnTheCanvas) {
  Element e = labelAt("l", 0, "ABCD");  // 80 × 40 in a 300 × 60 box centred on (540, 960)
  tree.layout();
  // The measure gives the ink inside the box, at (110, 10); added to the box's lower-left corner
  // at (390, 930), this is (500, 940) on the canvas.
  const auto ink = e.textInk();
  ASSERT_TRUE(ink.has_value());
  EXPECT_NEAR(ink->x, 500, 1e-3);
  EXPECT_NEAR(ink->y, 940, 1e-3);
  EXPECT_NEAR(ink->width, 80, 1e-3);
  EXPECT_NEAR(ink->height, 40, 1e-3);
}

TEST_F(FittingInTheTree, ATextIsMeasuredAgainOnlyWhenItsLayoutOrBoxChanges) {
  Element e = labelAt("l", 0, "ABCD");
  tree.layout();
  const int first = measure.calls;
  tree.layout();
  e.setTextColor({1, 0, 0, 0.5f});
  tree.layout();
  EXPECT_EQ(measure.calls, first) << "a colour or a fade needs no new fit";
  e.setText("ABCDE");
  tree.layout();
  EXPECT_GT(measure.calls, first);
  const int second = measure.calls;
  // "ABCDE" fits either width, yet the new box alone is reason to measure again.
  e.setSize({400, 60});
  tree.layout();
  EXPECT_GT(measure.calls, second);
}

TEST(FittingWithoutAMeasure, TextsShowAtTheirOwnSizeAndHaveNoInk) {
  platform::ElementTree tree;
  Element e = design::label(tree.screenRoot(), "l", RectTransform::at(design::kCenter, {0, 0}, {10, 10}),
                            "far too long for its box", 40, {0, 0, 0, 1});
  // With no measure set, nothing can tell that the text is too wide, so layout() keeps 40 and
  // textInk() stays empty.
  tree.layout();
  EXPECT_EQ(e.shownFontSize(), 40);
  EXPECT_FALSE(e.textInk().has_value());
}

}  // namespace
