#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordsearch/IntDraw.h"

namespace wordsearch {

// The entries of a word-list text, in text order: split at every space and
// at nothing else, so line breaks and tabs stay in the words they touch;
// only the end of the text's last line (LF or CR LF) is no part of a word.
// Entries are kept as written. An empty entry (two spaces in a row, a space
// at an end) is left out: no grid could hold it.
std::vector<std::string> wordListEntries(std::string_view text);

struct WordSelection {
  std::vector<std::string> words;     // in draw order
  std::optional<std::string> error;   // the not-enough-words message; words then empty
};

// Draws numberOfWords entries at random from the pool, each drawn entry
// leaving the pool; an entry is taken when shorter than the grid side, or as
// long as it when includeWordsWithSameLength is on. Lengths count letters.
WordSelection selectWords(std::vector<std::string> pool, int numberOfWords, int size, bool includeWordsWithSameLength,
                          std::string_view categoryName, const IntDraw& draw);

std::string notEnoughWordsMessage(std::string_view categoryName, int numberOfWords, int longestLength);

}  // namespace wordsearch
