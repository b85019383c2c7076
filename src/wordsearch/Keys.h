#pragma once

#include <string>
#include <string_view>

// The word search's stored progress, its board in play and its bests.
namespace wordsearch::keys {

// 0: the screen shows the category list; n ≥ 1: it starts category n − 1 at once.
inline constexpr std::string_view category = "category";

// The index of the next level to play in a category.
inline std::string level(int categoryIndex) { return std::to_string(categoryIndex) + "Word Search Level"; }

// The level in play when the app last ended, as its text; "" when none is.
inline constexpr std::string_view board = "Word Search Board";

// The shortest time in which a level of a category was finished, in milliseconds.
inline std::string bestTime(int categoryIndex) { return std::to_string(categoryIndex) + "Word Search Best Time"; }

}  // namespace wordsearch::keys
