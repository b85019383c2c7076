#pragma once

#include <array>
#include <ostream>

#include "sudoku/Rating.h"
#include "sudoku/Technique.h"

// Puzzles whose ratings are known, each with a technique its solve needs:
// at some point every easier one is stuck. Famous published grids, and
// puzzles the game's generator made. Rows in reading order, '.' for empty.
namespace sudoku_testing {

using sudoku::Difficulty;
using sudoku::Technique;

struct RatedPuzzle {
  const char* name;
  const char* line;
  Difficulty difficulty;
  Technique needs;
};
inline void PrintTo(const RatedPuzzle& puzzle, std::ostream* os) { *os << puzzle.name; }

inline constexpr std::array<RatedPuzzle, 19> kRatedPuzzles{{
    // The example grid of the encyclopaedia's sudoku article.
    {"encyclopaedia_example", "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
     Difficulty::easy, Technique::nakedSingle},
    // A puzzle of 17 givens, the fewest a sudoku with one solution can have.
    {"seventeen_givens", ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...",
     Difficulty::easy, Technique::hiddenSingle},
    {"hidden_singles", ".74....1....7..8.3.2.6.1.....5..36.............75..3..54..7....6.9.2...4...1...8.",
     Difficulty::easy, Technique::hiddenSingle},
    {"naked_pair", "4...18...3.1....7..7.....9..823............25...8..7.4....459..5.......3.46.3....",
     Difficulty::medium, Technique::nakedPair},
    {"hidden_pair", "....3.94...2.......5.4.1..6.....3.97..95.4...1......2.....2.7...13......8...7.1..",
     Difficulty::medium, Technique::hiddenPair},
    {"pointing", "7.....6....8..2...6....9.2..4.9....3.....89..1......5..7..9...1...1.......9.4.8.7",
     Difficulty::medium, Technique::pointing},
    {"box_line_reduction", "93..6......4....35...1...6.7..6....31...7.4....34..6.......5..4..9..75...82....1.",
     Difficulty::medium, Technique::boxLineReduction},
    {"naked_triple", ".8....2......14.7.53.7.....1......898............23..1.....5.34..81.......9.3.5..",
     Difficulty::hard, Technique::nakedTriple},
    {"hidden_triple", "2...8..5..4...3.....94....39.4...........52.7..1..29....726.5...5..7..........8.4",
     Difficulty::hard, Technique::hiddenTriple},
    {"x_wing", ".5.....8...3.67.9..4....3..8...7...5..53.9....6....8..4.1.........1.65.....2....7", Difficulty::expert,
     Technique::xWing},
    {"xy_wing", "..96..8.......4..51.3..9.....6..1...2.....96..3.7....8...57..8.6.....5.179..2....", Difficulty::expert,
     Technique::xyWing},
    {"swordfish", "......8.7.2.137...45.....2...4..........764....1..2.7.5..6....461....3......59..2",
     Difficulty::expert, Technique::swordfish},
    {"xyz_wing", "......23.57...4....9........24.....8...89..4.6.....5....8.....4..69.5....5..2.1.7",
     Difficulty::expert, Technique::xyzWing},
    {"simple_colouring", "5.6.1........9...28....6.7.6.....1.4..8.5..6..3..7.9...6.5....1...9..4.8..5..4...",
     Difficulty::expert, Technique::simpleColouring},
    {"jellyfish", "..1.4.........1.73.7.2....55.....48......2.....35.....6.7....3..1..87...3...5.8..",
     Difficulty::expert, Technique::jellyfish},
    {"singles_then_a_trial", ".......243.1.58.........58..7.1...3.6....3..92...65....2......6...61......69..1..",
     Difficulty::extreme, Technique::guess},
    // Published as the world's hardest sudoku in 2012.
    {"hardest_2012", "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
     Difficulty::extreme, Technique::guess},
    // "AI Escargot", published in 2006 as the hardest then.
    {"ai_escargot", "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
     Difficulty::extreme, Technique::guess},
    // "Easter Monster", a famous hard grid of 2007.
    {"easter_monster", "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
     Difficulty::extreme, Technique::guess},
}};

}  // namespace sudoku_testing
