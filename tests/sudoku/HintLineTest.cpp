/*
 * Checks the sentence hintLine builds for a hint in six languages, and the difficulty names. Hints
 * are made by hand through placing, so no board is solved here. The loops walk the techniques by
 * number, houseOf pairs each with a house, and patterned tells which lines must also carry a
 * second digit. A few English and German texts are pinned word for word; the other checks look at
 * digits, braces, length and distinctness.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "sudoku/Hint.h"
#include "sudoku/RatingTexts.h"

namespace {

using sudoku::Hint;
using sudoku::HintKind;
using sudoku::HouseKind;
using sudoku::Technique;

constexpr std::array<std::string_view, 6> kLanguages{"es", "fr", "de", "it", "pt", "en"};

// 7 is the digit to place and 4 the pattern's digit; they differ, so finding either character in a
// line tells which one was printed.
Hint placing(Technique technique, HouseKind house) { return {HintKind::placement, 0, 7, technique, house, 3, 4}; }

// The comparison with this list works both ways: a listed technique whose line lacks the 4 fails,
// and so does an unlisted one whose line shows it.
bool patterned(Technique technique) {
  return technique == Technique::pointing || technique == Technique::boxLineReduction ||
         technique == Technique::xWing || technique == Technique::swordfish || technique == Technique::jellyfish ||
         technique == Technique::simpleColouring;
}

// What each technique would find its placement through.
HouseKind houseOf(Technique technique) {
  switch (technique) {
    case Technique::nakedSingle:
    case Technique::xyWing:
    case Technique::xyzWing:
    case Technique::simpleColouring:
    case Technique::guess:
      return HouseKind::cell;
    case Technique::pointing:
      return HouseKind::box;
    // Naked pairs, X-wings and other techniques without a case land here, so a newly added one is
    // tested with a row.
    default:
      return HouseKind::row;
  }
}

TEST(HintLines, NameTheDigitAndThePatternsDigitInEveryLanguage) {
  for (const std::string_view language : kLanguages) {
    for (int t = 0; t < sudoku::kTechniqueCount; ++t) {
      const auto technique = static_cast<Technique>(t);
      const std::string line = sudoku::hintLine(placing(technique, houseOf(technique)), language);
      EXPECT_NE(line.find('7'), std::string::npos) << language << ": " << line;
      EXPECT_EQ(line.find_first_of("{}"), std::string::npos) << language << ": " << line;
      EXPECT_EQ(line.find('4') != std::string::npos, patterned(technique)) << language << ": " << line;
    }
    // 5 stands in no other field of this hint, so finding it means the entry's digit was printed.
    const std::string wrong =
        sudoku::hintLine({HintKind::wrongEntry, 0, 5, Technique::nakedSingle, HouseKind::cell, 0, 0}, language);
    EXPECT_NE(wrong.find('5'), std::string::npos) << language << ": " << wrong;
  }
}

TEST(HintLines, DifferByTechniqueAndByHouse) {
  for (const std::string_view language : kLanguages) {
    // Equal lines collapse in the set, so its size reaches the technique count only when no two
    // techniques share a line.
    std::set<std::string> lines;
    for (int t = 0; t < sudoku::kTechniqueCount; ++t) {
      const auto technique = static_cast<Technique>(t);
      lines.insert(sudoku::hintLine(placing(technique, houseOf(technique)), language));
    }
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(sudoku::kTechniqueCount)) << language;
    for (const Technique technique : {Technique::hiddenSingle, Technique::nakedPair, Technique::hiddenTriple}) {
      std::set<std::string> byHouse;
      for (const HouseKind house : {HouseKind::row, HouseKind::column, HouseKind::box}) {
        byHouse.insert(sudoku::hintLine(placing(technique, house), language));
      }
      EXPECT_EQ(byHouse.size(), 3u) << language;
    }
  }
}

TEST(HintLines, ReadShortInEnglish) {
  EXPECT_EQ(sudoku::hintLine(placing(Technique::nakedSingle, HouseKind::cell), "en"), "Only 7 fits in this cell");
  EXPECT_EQ(sudoku::hintLine(placing(Technique::hiddenSingle, HouseKind::row), "en"),
            "7 fits nowhere else in this row");
  EXPECT_EQ(sudoku::hintLine(placing(Technique::nakedPair, HouseKind::column), "en"),
            "A pair in this column forces 7 here");
  EXPECT_EQ(sudoku::hintLine(placing(Technique::xWing, HouseKind::row), "en"), "An X-wing on 4 leaves only 7 here");
  // xx is not among the languages above, and the English text is expected for it.
  EXPECT_EQ(sudoku::hintLine({HintKind::wrongEntry, 0, 5, Technique::nakedSingle, HouseKind::cell, 0, 0}, "xx"),
            "This 5 does not belong here");
  for (int t = 0; t < sudoku::kTechniqueCount; ++t) {
    for (const HouseKind house : {HouseKind::cell, HouseKind::row, HouseKind::column, HouseKind::box}) {
      EXPECT_LE(sudoku::hintLine(placing(static_cast<Technique>(t), house), "en").size(), 48u);
    }
  }
}

TEST(DifficultyTexts, AreDistinctInEveryLanguage) {
  // The texts are read by position, so the order of kLanguages matters here only for the failure
  // message.
  for (std::size_t l = 0; l < kLanguages.size(); ++l) {
    std::set<std::string_view> names;
    for (int d = 0; d < 5; ++d)
      names.insert(sudoku::texts::difficultyText(static_cast<sudoku::Difficulty>(d)).texts[l]);
    EXPECT_EQ(names.size(), 5u) << kLanguages[l];
    EXPECT_EQ(names.count(""), 0u);
  }
  EXPECT_EQ(sudoku::texts::difficultyText(sudoku::Difficulty::expert).in("en"), "Expert");
  EXPECT_EQ(sudoku::texts::difficultyText(sudoku::Difficulty::easy).in("de"), "Leicht");
}

}  // namespace
