/*
 * Rates a puzzle by solving it with named techniques and taking the hardest one used. A search
 * first counts the completions, and the first of them, if there is one, is handed to the solver.
 * One table then turns the techniques flagged by the solve into the list, the difficulty and the
 * printed names.
 */
#include "sudoku/Rating.h"

#include <algorithm>
#include <array>

#include "sudoku/Completions.h"
#include "sudoku/LogicSolver.h"

namespace sudoku {

namespace {

struct TechniqueRow {
  Technique technique;
  std::string_view name;
  Difficulty difficulty;
};

// Singles alone make an easy puzzle; pairs and locked candidates a medium
// one; triples and quads a hard one; fish, wings and colouring an expert
// one; a puzzle that takes a trial is extreme.
constexpr std::array<TechniqueRow, kTechniqueCount> kTechniques{{
    {Technique::nakedSingle, "naked-single", Difficulty::easy},
    {Technique::hiddenSingle, "hidden-single", Difficulty::easy},
    {Technique::nakedPair, "naked-pair", Difficulty::medium},
    {Technique::hiddenPair, "hidden-pair", Difficulty::medium},
    {Technique::pointing, "pointing", Difficulty::medium},
    {Technique::boxLineReduction, "box-line-reduction", Difficulty::medium},
    {Technique::nakedTriple, "naked-triple", Difficulty::hard},
    {Technique::hiddenTriple, "hidden-triple", Difficulty::hard},
    {Technique::nakedQuad, "naked-quad", Difficulty::hard},
    {Technique::hiddenQuad, "hidden-quad", Difficulty::hard},
    {Technique::xWing, "x-wing", Difficulty::expert},
    {Technique::xyWing, "xy-wing", Difficulty::expert},
    {Technique::swordfish, "swordfish", Difficulty::expert},
    {Technique::xyzWing, "xyz-wing", Difficulty::expert},
    {Technique::simpleColouring, "simple-colouring", Difficulty::expert},
    {Technique::jellyfish, "jellyfish", Difficulty::expert},
    {Technique::guess, "guess", Difficulty::extreme},
}};

// Names are looked up by using the technique's value as the row index, so a row out of place would
// give a wrong name. This check makes that a compile error.
static_assert([] {
  for (int k = 0; k < kTechniqueCount; ++k) {
    if (kTechniques[k].technique != static_cast<Technique>(k)) return false;
  }
  return true;
}());

// Indexed by the value of Difficulty, so the words must keep the order of its enumerators.
constexpr std::array<std::string_view, 5> kDifficulties{"easy", "medium", "hard", "expert", "extreme"};

}  // namespace

Rating rate(const Digits& givens) {
  // A limit of two is enough to tell none, one and several apart without counting them all.
  const Completions found = completions(givens, 2);
  const Solve solve = solveLikeAPerson(givens, found.count > 0 ? std::optional(found.first) : std::nullopt);
  // A solve that used no technique keeps this start: easy, with an empty list.
  Rating rating{Difficulty::easy, {}, found.count};
  for (const TechniqueRow& row : kTechniques) {
    if (!solve.used[static_cast<int>(row.technique)]) continue;
    rating.techniques.push_back(row.technique);
    // Compares by enumerator order: naked-single, pointing and x-wing raise it from easy to medium
    // to expert.
    rating.difficulty = std::max(rating.difficulty, row.difficulty);
  }
  return rating;
}

std::string_view techniqueName(Technique technique) { return kTechniques[static_cast<int>(technique)].name; }

std::string_view difficultyName(Difficulty difficulty) { return kDifficulties[static_cast<int>(difficulty)]; }

}  // namespace sudoku
