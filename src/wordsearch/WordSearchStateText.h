#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wordsearch/WordSearchState.h"

namespace wordsearch {

// The level in play as one line:
//   wordsearch 1 category=0 level=2 size=6 letters=C,A,T,... words=CAT,DOG
//   starts=0,7 ends=2,25 found=1,0 lines=0,2,16711680,... seconds=12.5
// where each line is its start cell, its end cell and its colour.
std::string toText(const WordSearchState& state);

// Nothing for a text this game did not write, or one whose board play cannot
// have made (see wellFormed).
std::optional<WordSearchState> wordSearchStateFromText(std::string_view text);

}  // namespace wordsearch
