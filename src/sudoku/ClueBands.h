#pragma once

#include <optional>
#include <string>
#include <string_view>

// Best times are kept per band of clue counts, since fewer clues make a
// slower puzzle: a time is compared only with puzzles of about as many.
namespace sudoku {

struct ClueBand {
  int fewest = 0;  // clues, both ends included
  int most = 0;
  std::string_view name;   // in the stored key
  std::string_view shown;  // on the screen
  friend bool operator==(const ClueBand&, const ClueBand&) = default;
};

const ClueBand& bandOf(int clues);

// A stored best at or below zero was never a result: any time betters it.
bool betters(std::optional<int> storedMilliseconds, int milliseconds);

// The play time in whole milliseconds, as stored.
int millisecondsOf(double seconds);

}  // namespace sudoku
