#pragma once

#include <string>
#include <string_view>

// The word search's stored progress.
namespace wordsearch::keys {

// 0: the screen shows the category list; n ≥ 1: it starts category n − 1 at once.
inline constexpr std::string_view category = "category";

// The index of the next level to play in a category.
inline std::string level(int categoryIndex) { return std::to_string(categoryIndex) + "Word Search Level"; }

}  // namespace wordsearch::keys
