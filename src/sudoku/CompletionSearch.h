#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "sudoku/CellSet.h"

namespace sudoku {

// A depth-first search for the completions of some given digits. Every digit
// keeps, band by band, the cells where it stands or may still stand, so that
// one pass over a few words answers for a whole board: a cell left with one
// digit, or a unit left with one place for a digit, is filled before any
// guess, and a guess is made at a cell with the fewest digits left.
class CompletionSearch {
 public:
  using DigitCells = std::array<CellSet, 9>;  // [d - 1]: the cells of digit d

  CompletionSearch();

  // Places a given digit; false when its row, column or box already holds it.
  bool give(int index, int digit);
  // Takes one digit out of an empty cell's choices.
  void exclude(int index, int digit);
  // The digits a guess tries first, by index: a completion near them is found
  // before the others.
  void prefer(const std::array<std::uint8_t, kCells>& digits) { preferred_ = &digits; }

  // The completions of what was given, counted no further than limit.
  int count(int limit);

  // The first completion found, by digit.
  DigitCells found() const;
  // The steps searched so far: a measure of the work that no clock sways.
  long steps() const { return steps_; }

 private:
  // Three bands of three rows; in a band's word, bit 9 × row + column.
  using Bands = std::array<std::uint32_t, 3>;

  struct Board {
    std::array<Bands, 9> digit;  // cells where each digit stands or may stand
    Bands filled;                // cells that hold their digit

    void place(int d, int band, std::uint32_t bit);
    bool fillNakedSingles(bool& placed);
    bool fillHiddenSingles(int d, bool& placed);
    bool fillSingles();
    // The band and bit of an empty cell with the fewest digits left.
    std::pair<int, std::uint32_t> guessCell() const;
  };

  // Fills the board's singles in place.
  void search(Board& board, int limit);

  Board start_;
  const std::array<std::uint8_t, kCells>* preferred_ = nullptr;
  bool clash_ = false;
  int completions_ = 0;
  Board first_{};
  long steps_ = 0;
};

}  // namespace sudoku
