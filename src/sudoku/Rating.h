#pragma once

#include <string_view>
#include <vector>

#include "sudoku/SudokuState.h"
#include "sudoku/Technique.h"

namespace sudoku {

enum class Difficulty { easy, medium, hard, expert, extreme };

struct Rating {
  Difficulty difficulty;              // from the hardest technique needed
  std::vector<Technique> techniques;  // every technique the solve used, easiest first, each once
  int solutions;                      // 0, 1, or 2 meaning two or more
};

// Givens by box-major index, 0 for an empty cell. A puzzle without a single
// solution is rated by how far the solve got.
Rating rate(const Digits& givens);

// Stable ASCII words, such as "naked-single" and "x-wing"; "easy" to "extreme".
std::string_view techniqueName(Technique technique);
std::string_view difficultyName(Difficulty difficulty);

}  // namespace sudoku
