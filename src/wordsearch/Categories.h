#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "shell/Language.h"
#include "wordsearch/Directions.h"
#include "wordsearch/wordPuzzle.h"

// The categories the game ships: their names, word lists, looks and levels.
namespace wordsearch::content {

struct ShippedCategory {
  std::string_view key;  // names its word lists and its icon
  shell::Localized name;
  platform::Color tint;
};

extern const std::array<ShippedCategory, 8> kCategories;

// Every category plays these five levels, from 6 × 6 with 4 words to
// 10 × 10 with 10.
std::vector<wordPuzzle> levels();

inline constexpr DirectionFlags kAllDirections{true, true, true, true, true, true, true, true};
// Enough random places for a word that the shipped levels always generate.
inline constexpr int kTriesBeforeResetting = 100;
// Words as long as the grid side would often leave no room to cross.
inline constexpr bool kIncludeWordsWithSameLength = false;

// The word-list text of a category in a language, "wordsearch_animals_fr.txt";
// English for a code the game has no texts for.
std::string wordListName(std::string_view key, std::string_view languageCode);
std::string iconName(std::string_view key);

}  // namespace wordsearch::content
