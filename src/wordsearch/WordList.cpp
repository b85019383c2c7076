/*
 * Splits a category's text into entries, then draws from that pool until enough words fit the grid
 * or none remain. Running out yields a message instead of a shorter list.
 */
#include "wordsearch/WordList.h"

#include "wordsearch/Utf8.h"

namespace wordsearch {

namespace {

// Every editor ends a file's last line; that end belongs to no word.
std::string_view withoutFinalLineEnd(std::string_view text) {
  // Tested before the lone LF, which would also match here and leave the CR on the last word.
  if (text.ends_with("\r\n")) return text.substr(0, text.size() - 2);
  if (text.ends_with('\n')) return text.substr(0, text.size() - 1);
  return text;
}

}  // namespace

std::vector<std::string> wordListEntries(std::string_view whole) {
  const std::string_view text = withoutFinalLineEnd(whole);
  std::vector<std::string> entries;
  std::size_t from = 0;
  // With "a  b", from runs 0, 2, 3: the empty piece at 2 is skipped, giving "a" and "b".
  while (from <= text.size()) {
    const std::size_t space = text.find(' ', from);
    const std::size_t to = space == std::string_view::npos ? text.size() : space;
    if (to > from) entries.emplace_back(text.substr(from, to - from));
    if (space == std::string_view::npos) break;
    from = space + 1;
  }
  return entries;
}

WordSelection selectWords(std::vector<std::string> pool, int numberOfWords, int size, bool includeWordsWithSameLength,
                          std::string_view categoryName, const IntDraw& draw) {
  const int longest = includeWordsWithSameLength ? size : size - 1;
  WordSelection selection;
  while (static_cast<int>(selection.words.size()) < numberOfWords) {
    // Words already taken are dropped too.
    if (pool.empty()) return {{}, notEnoughWordsMessage(categoryName, numberOfWords, longest)};
    // The result indexes the pool, so draw must stay below its second argument.
    const auto r = static_cast<std::size_t>(draw(0, static_cast<int>(pool.size())));
    if (letterCount(pool[r]) <= longest) selection.words.push_back(pool[r]);
    // Erasing rejected entries too shrinks the pool every round, so the loop ends.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(r));
  }
  return selection;
}

std::string notEnoughWordsMessage(std::string_view categoryName, int numberOfWords, int longestLength) {
  return "Not enough words in text file of category '" + std::string(categoryName) +
         "'. Please make sure to add at least " + std::to_string(numberOfWords) + " words with a maximum of " +
         std::to_string(longestLength) + " characters.";
}

}  // namespace wordsearch
