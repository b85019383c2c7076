/*
 * Reads each category's word list from the test assets in each of six languages and checks it
 * twice. One test checks the raw text, entry by entry; the other puts the parsed entries through
 * word selection and puzzle generation for each level and seed. Both get their file from the same
 * parameter pair, a category index and a language code, so a failure names the list at fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

#include "wordsearch/Categories.h"
#include "wordsearch/PuzzleGenerator.h"
#include "wordsearch/WordList.h"

namespace {

namespace content = wordsearch::content;

constexpr std::string_view kLanguages[] = {"en", "es", "fr", "de", "it", "pt"};
constexpr int kSeeds = 200;

// An absent file gives nullopt and an empty one gives an empty string, so the tests can tell the
// two apart. Binary mode keeps line breaks as they are stored, where text mode could turn a
// carriage return and line feed into one character.
std::optional<std::string> wordListText(std::string_view key, std::string_view code) {
  std::ifstream file(std::string(ZELQUOR_TEST_ASSETS) + "/" + content::wordListName(key, code), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// One category's word list in one language.
class ShippedWordList : public ::testing::TestWithParam<std::tuple<std::size_t, std::string_view>> {
 protected:
  const content::ShippedCategory& category() const { return content::kCategories[std::get<0>(GetParam())]; }
  std::string_view code() const { return std::get<1>(GetParam()); }
};

TEST_P(ShippedWordList, HoldsDistinctUpperCaseWordsOfThreeToNineLetters) {
  const auto text = wordListText(category().key, code());
  ASSERT_TRUE(text) << content::wordListName(category().key, code()) << " is missing";
  ASSERT_FALSE(text->empty());

  // Split here at every space, so that an empty entry shows.
  std::set<std::string> seen;
  std::istringstream entries(*text);
  std::string word;
  while (std::getline(entries, word, ' ')) {
    EXPECT_TRUE(word.size() >= 3 && word.size() <= 9) << "'" << word << "' has " << word.size() << " characters";
    // The value is printed as a number because the byte may not be printable: a line feed left at
    // the end of the file shows as 10.
    for (const char c : word) EXPECT_TRUE(c >= 'A' && c <= 'Z') << "'" << word << "' holds " << int(c);
    EXPECT_TRUE(seen.insert(word).second) << word << " twice";
  }
  // getline gives no last empty entry after a closing space, so "CAT " passes the loop and has to
  // be caught here.
  EXPECT_NE(text->back(), ' ') << "an empty entry at the end";
}

TEST_P(ShippedWordList, EveryLevelGeneratesForEverySeed) {
  const auto text = wordListText(category().key, code());
  ASSERT_TRUE(text) << content::wordListName(category().key, code()) << " is missing";
  const auto pool = wordsearch::wordListEntries(*text);

  for (const wordsearch::wordPuzzle& level : content::levels()) {
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
      std::mt19937 engine(seed);
      const wordsearch::IntDraw draw = [&engine](int min, int max) {
        // IntDraw leaves out its maximum while the distribution includes it, hence the minus one:
        // a draw in (0, 4) gives 0 to 3. Selection and generator share one engine, so the seed
        // fixes both.
        return std::uniform_int_distribution<int>(min, max - 1)(engine);
      };
      const auto selection = wordsearch::selectWords(pool, level.numberOfWords, level.size,
                                                     content::kIncludeWordsWithSameLength, category().name.in(code()),
                                                     draw);
      ASSERT_FALSE(selection.error) << *selection.error;
      wordsearch::PuzzleGenerator generator(level.size, selection.words, content::kAllDirections,
                                            content::kTriesBeforeResetting, draw);
      EXPECT_TRUE(generator.generate()) << "size " << level.size << ", seed " << seed;
    }
  }
}

std::string caseName(const ::testing::TestParamInfo<ShippedWordList::ParamType>& info) {
  return std::string(content::kCategories[std::get<0>(info.param)].key) + "_" + std::string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Categories, ShippedWordList,
                         ::testing::Combine(::testing::Range<std::size_t>(0, content::kCategories.size()),
                                            ::testing::ValuesIn(kLanguages)),
                         caseName);

}  // namespace
