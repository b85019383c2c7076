#pragma once

#include "sudoku/CandidateGrid.h"
#include "sudoku/Step.h"

// One finder per kind of technique. Each looks in a fixed order, boxes
// before rows before columns where houses count, and writes the first step
// it finds; false when it applies nowhere, and then the step holds nothing
// of use. A finder that rules out returns only a step that takes out at
// least one candidate. None changes the grid.
namespace sudoku {

bool findNakedSingle(const CandidateGrid& grid, Step& step);
bool findHiddenSingle(const CandidateGrid& grid, Step& step);
// Naked and hidden pairs, triples and quads: `size` 2, 3 or 4.
bool findNakedSubset(const CandidateGrid& grid, int size, Step& step);
bool findHiddenSubset(const CandidateGrid& grid, int size, Step& step);
bool findPointing(const CandidateGrid& grid, Step& step);
bool findBoxLineReduction(const CandidateGrid& grid, Step& step);
// X-wing, swordfish and jellyfish: `size` 2, 3 or 4 rows or columns.
bool findFish(const CandidateGrid& grid, int size, Step& step);
bool findXyWing(const CandidateGrid& grid, Step& step);
bool findXyzWing(const CandidateGrid& grid, Step& step);
bool findSimpleColouring(const CandidateGrid& grid, Step& step);

}  // namespace sudoku
