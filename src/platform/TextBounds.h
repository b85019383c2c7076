#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The longest text an element shows, in bytes: far past any the game
// writes (a privacy paragraph is under 300), and short enough to lay out
// within a frame, whatever a damaged store or a script hands over.
inline constexpr std::size_t kLongestText = 2000;

// The text, or its start cut at a character's edge to at most kLongestText
// bytes with "…" after it.
std::string boundedText(std::string text);

}  // namespace platform
