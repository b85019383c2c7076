#pragma once

namespace sudoku {

// The ways a person finds a digit or rules candidates out, easiest first:
// the solver and the hints try them in this order. A trial comes last, for
// when nothing else applies.
enum class Technique {
  nakedSingle,
  hiddenSingle,
  nakedPair,
  hiddenPair,
  pointing,
  boxLineReduction,
  nakedTriple,
  hiddenTriple,
  nakedQuad,
  hiddenQuad,
  xWing,
  xyWing,
  swordfish,
  xyzWing,
  simpleColouring,
  jellyfish,
  guess,
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::guess) + 1;

}  // namespace sudoku
