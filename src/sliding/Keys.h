#pragma once

#include <string_view>

namespace sliding::keys {

// The 0-based index of the picture being played.
inline constexpr std::string_view level = "Sliding Puzzle Level";
// How tiles move: 0 (or missing) drags them, 1 moves them on a tap.
inline constexpr std::string_view mode = "Sliding Puzzle Mode";

}  // namespace sliding::keys
