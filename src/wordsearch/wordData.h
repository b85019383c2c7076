#pragma once

#include <string>

namespace wordsearch {

// A word of the level and where the generator laid it. The screen keeps the
// word's check mark beside it.
struct wordData {
  std::string word;  // as written in the list
  bool found = false;
  int startPosition = 0;  // cell index of the first letter
  int endPosition = 0;    // cell index of the last letter
  friend bool operator==(const wordData&, const wordData&) = default;
};

}  // namespace wordsearch
