#pragma once

#include <optional>
#include <vector>

#include "sudoku/CellSet.h"
#include "sudoku/ClueChecks.h"
#include "sudoku/ClueExchange.h"
#include "sudoku/ClueRemoval.h"
#include "sudoku/SolutionFill.h"
#include "sudoku/cell.h"

// Clue selection: cells are taken away one at a time, each removal kept only
// while the clues still have exactly one completion.
namespace sudoku {

enum class clueGenerator { simple = 0, efficient = 1, automatic = 2 };

// The screen's choice of where automatic turns from efficient to simple.
inline constexpr int kSimpleClueGeneratorMinClues = 30;

// Under automatic, limits below simpleMinClues use efficient, the others simple.
clueGenerator resolveAutomatic(clueGenerator type, int maxClues, int simpleMinClues);

int clues(const std::vector<cell>& cells);
// The clues in the cell's row, column and box; the cell itself counts in all three.
int surroundingClueCount(const std::vector<cell>& cells, int index);
// Takes the cell away and keeps it away when the clues have one completion.
// Returns whether the removal stands. The clues before the call complete
// only to the solution, as they do from a board of clues on.
bool checkForClue(std::vector<cell>& cells, int index);
// One pass: every cell a clue again, then each tried once in the strategy's
// order (simple: at random; efficient: the most surrounded clue first).
void generateClues(std::vector<cell>& cells, clueGenerator type, const IntDraw& draw);
// The puzzle as the player sees it: clues show their digit, the rest nothing.
void showPuzzle(std::vector<cell>& cells);

// Attempts until the clues are at most the limit, each leaving in the cells
// the newest puzzle found, every clue of it needed. Simple makes a pass over
// the same solution in random order every attempt. Efficient makes one pass,
// most surrounded clue first, then spends each attempt on a short slice of
// search near its puzzle for one with a clue fewer, two clues out and one in,
// moving among puzzles of as many clues when none is near, and draws a new
// solution when those moves run out. A limit that is not reached ends when
// the searching has taken maxSteps steps, or three times as many while the
// best is one clue above it, or after maxAttempts, with the puzzle of fewest
// clues found. Between attempts the cells are the selection's.
class ClueSelection {
 public:
  static constexpr int kMaxAttempts = 1000;
  // About 3 ms of searching on a desktop, for 20 to 21 clues at a limit of 17.
  static constexpr long kMaxSteps = 3000;
  // A slice near a puzzle, about 30 µs on a desktop: several fit in a frame
  // on a slow phone, as a pass does.
  static constexpr long kStepsPerAttempt = 20;

  ClueSelection(clueGenerator type, int maxClues, int maxAttempts = kMaxAttempts, long maxSteps = kMaxSteps);

  bool done(const std::vector<cell>& cells) const;
  void attempt(std::vector<cell>& cells, const IntDraw& draw);
  // Once done: puts back the best puzzle when the limit was not reached.
  // Returns whether the limit was reached.
  bool finish(std::vector<cell>& cells);

  int attempts() const { return attempts_; }
  // The limit it works to, whatever the slider says since it began.
  int limit() const { return maxClues_; }
  // The fewest clues of a puzzle found so far; 82 before the first.
  int clues() const { return bestClues_; }
  // The solutions its puzzles came from: the one it was given, and each drawn since.
  int solutions() const { return solutions_; }
  // The search steps taken so far, over every solution.
  long steps() const { return earlierSteps_ + (checks_ ? checks_->steps() : 0); }

 private:
  // A pass makes the first puzzle of a solution; an exchange finds one with a
  // clue fewer or a swap one with as many, and a pass over its clues tidies
  // it into one whose every clue is needed.
  enum class Phase { pass, exchange, tidy, newSolution };

  void startOn(const std::vector<cell>& cells);
  void pass(const IntDraw& draw);
  void searchNear(const IntDraw& draw);
  void exchange(const IntDraw& draw, long stepLimit);
  void tidy(const IntDraw& draw, long stepLimit);

  clueGenerator type_;
  int maxClues_;
  int maxAttempts_;
  long maxSteps_;
  int attempts_ = 0;
  int solutions_ = 0;
  Phase phase_ = Phase::pass;
  std::optional<ClueChecks> checks_;
  long earlierSteps_ = 0;            // of the solutions left behind
  CellSet puzzle_ = CellSet::all();  // the newest puzzle, shown in the cells
  ClueExchange near_;
  std::optional<ClueRemoval> tidying_;
  int swaps_ = 0;  // on this solution since its last clue fewer
  int bestClues_ = kCells + 1;
  std::vector<cell> best_;
};

}  // namespace sudoku
