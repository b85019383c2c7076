#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wordsearch {

// A text as its letters: one code point per entry, as its UTF-8 bytes. A
// byte that starts no valid sequence stands for itself, so nothing is lost.
std::vector<std::string> lettersOf(std::string_view text);

int letterCount(std::string_view text);

// Upper case of one letter for the Latin alphabets (ASCII, Latin-1 and
// Latin Extended-A); any other letter as it is.
std::string upperCased(std::string_view letter);

}  // namespace wordsearch
