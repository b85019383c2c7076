/*
 * Ties each technique to the search that looks for it, in one table kept in the enum's order. A
 * caller can run a single technique by its value, or walk the table from the easiest and stop at
 * the first that fits. When none does, the cell for a trial is picked here too, but not the digit
 * to try.
 */
#include "sudoku/Techniques.h"

#include <array>

#include "sudoku/Finders.h"

namespace sudoku {

namespace {

using Find = bool (*)(const CandidateGrid&, Step&);

struct Finder {
  Technique technique;
  Find find;
};

// Easiest first, as the enum orders them; no trial.
constexpr std::array<Finder, kTechniqueCount - 1> kFinders{{
    {Technique::nakedSingle, findNakedSingle},
    {Technique::hiddenSingle, findHiddenSingle},
    {Technique::nakedPair, [](const CandidateGrid& g, Step& s) { return findNakedSubset(g, 2, s); }},
    {Technique::hiddenPair, [](const CandidateGrid& g, Step& s) { return findHiddenSubset(g, 2, s); }},
    {Technique::pointing, findPointing},
    {Technique::boxLineReduction, findBoxLineReduction},
    {Technique::nakedTriple, [](const CandidateGrid& g, Step& s) { return findNakedSubset(g, 3, s); }},
    {Technique::hiddenTriple, [](const CandidateGrid& g, Step& s) { return findHiddenSubset(g, 3, s); }},
    {Technique::nakedQuad, [](const CandidateGrid& g, Step& s) { return findNakedSubset(g, 4, s); }},
    {Technique::hiddenQuad, [](const CandidateGrid& g, Step& s) { return findHiddenSubset(g, 4, s); }},
    {Technique::xWing, [](const CandidateGrid& g, Step& s) { return findFish(g, 2, s); }},
    {Technique::xyWing, findXyWing},
    {Technique::swordfish, [](const CandidateGrid& g, Step& s) { return findFish(g, 3, s); }},
    {Technique::xyzWing, findXyzWing},
    {Technique::simpleColouring, findSimpleColouring},
    {Technique::jellyfish, [](const CandidateGrid& g, Step& s) { return findFish(g, 4, s); }},
}};

// findStep uses the enum's value as an index, so a row out of place would run another technique's
// search; this stops such a table from compiling.
static_assert([] {
  for (int k = 0; k < static_cast<int>(kFinders.size()); ++k) {
    if (kFinders[k].technique != static_cast<Technique>(k)) return false;
  }
  return true;
}());

}  // namespace

bool findStep(Technique technique, const CandidateGrid& grid, Step& step) {
  // A trial has value 16, one past the last of the 16 rows.
  if (technique == Technique::guess) return false;
  return kFinders[static_cast<int>(technique)].find(grid, step);
}

bool easiestStep(const CandidateGrid& grid, Step& step) {
  for (const Finder& finder : kFinders) {
    if (finder.find(grid, step)) return true;
  }
  return false;
}

int trialCell(const CandidateGrid& grid) {
  int best = -1;
  // Above the nine candidates a cell can have, so the first empty cell replaces it.
  int fewest = 10;
  for (const int cell : readingOrder()) {
    const int count = sizeOf(grid.candidates[cell]);
    // Only a strictly smaller count wins, which keeps the earlier cell on a tie: counts 3, 2, 2
    // pick the second.
    if (grid.digits[cell] != 0 || count >= fewest) continue;
    best = cell;
    fewest = count;
  }
  return best;
}

}  // namespace sudoku
