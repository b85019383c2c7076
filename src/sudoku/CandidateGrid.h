#pragma once

#include <array>

#include "sudoku/Masks.h"
#include "sudoku/Step.h"
#include "sudoku/SudokuState.h"

namespace sudoku {

// A board as a person pencils it: the digits written, and for each empty
// cell the digits still possible there.
struct CandidateGrid {
  Digits digits{};
  std::array<Mask, kCells> candidates{};  // none in a filled cell
};

// Each empty cell starts with the digits its row, column and box leave.
CandidateGrid candidateGrid(const Digits& shown);

// Writes the digit and takes it out of the cell's peers.
void place(CandidateGrid& grid, int cell, int digit);
void apply(CandidateGrid& grid, const Step& step);

// Past help: a house with a digit twice or a digit with no place left, or an
// empty cell with no candidate.
bool broken(const CandidateGrid& grid);
bool filled(const CandidateGrid& grid);

}  // namespace sudoku
